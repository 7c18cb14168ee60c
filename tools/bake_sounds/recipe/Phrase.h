#pragma once

#include <optional>
#include <string>
#include <vector>

namespace armavox::synth {

/// Times are in sixteenth notes.
struct Note {
    int start = 0;
    int length = 0;
    /// In hertz; a drum stroke has none.
    std::optional<double> pitch;
    double gain = 0;
};

/// A line of music in four-four time, read word by word: `| mf D4:4 F4:3 G4:1 D3+A3:6 r:2 |`.
class Phrase {
public:
    void read(const std::string& word);
    const std::vector<Note>& notes() const { return notes_; }

private:
    void closeBar();
    void readNotes(const std::string& word);

    std::vector<Note> notes_;
    int position_ = 0;
    int barStart_ = 0;
    int length_ = 4;
    double gain_ = 0;
};

} // namespace armavox::synth
