#include "bake_sounds/recipe/Phrase.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace armavox::synth {
namespace {

constexpr int barLength = 16;

const std::map<std::string, double> dynamics{{"pp", -15}, {"p", -10}, {"mp", -6}, {"mf", -3}, {"f", 0}, {"ff", 3}};

double pitchOf(const std::string& name) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, form))
        throw std::invalid_argument("\"" + name + "\" is not a note");

    const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    const int aboveConcertA = semitone + accidental - 9 + 12 * (std::stoi(parts[3]) - 4);
    return 440 * std::exp2(aboveConcertA / 12.0);
}

} // namespace

void Phrase::read(const std::string& word) {
    if (word == "|")
        closeBar();
    else if (dynamics.contains(word))
        gain_ = dynamics.at(word);
    else
        readNotes(word);
}

void Phrase::closeBar() {
    const int filled = position_ - barStart_;
    if (filled != 0 && filled != barLength)
        throw std::invalid_argument("a bar holds " + std::to_string(filled) + " sixteenths, not 16");
    barStart_ = position_;
}

void Phrase::readNotes(const std::string& word) {
    static const std::regex form("([^:]+)(?::([1-9][0-9]?))?");
    std::smatch parts;
    if (!std::regex_match(word, parts, form))
        throw std::invalid_argument("\"" + word + "\" is not a note");
    if (parts[2].matched)
        length_ = std::stoi(parts[2]);

    std::istringstream chord(parts[1]);
    for (std::string name; std::getline(chord, name, '+');)
        if (name != "r")
            notes_.push_back({position_, length_, name == "x" ? std::nullopt : std::optional(pitchOf(name)), gain_});
    position_ += length_;
}

} // namespace armavox::synth
