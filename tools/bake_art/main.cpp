#include "bake_art/Bakery.h"
#include "bake_art/Files.h"
#include "bake_art/viewer/Flatten.h"
#include "bake_art/viewer/Posing.h"
#include "bake_art/viewer/View.h"
#include "bake_art/viewer/Workbench.h"
#include "platform/display/Clip.h"

#include <iostream>
#include <malloc.h>

namespace armavox {
namespace {
namespace fs = std::filesystem;

constexpr const char* usage = R"(usage:
  bake_art view FILE.svg OUT.png [--symbol NAME] [--region X Y W H] [--width PX] [--stage X Y WIDTH]
                                 [--boxes] [--silhouette] [--set PATH.FIELD=VALUE ...]
  bake_art tree FILE.svg
  bake_art flatten FILE.svg OUT.svg
  bake_art bake FILE.svg DATA_DIR
  bake_art index DATA_DIR)";

class Arguments {
public:
    Arguments(int count, char** words) : words_(words + 1, words + count) {}

    bool empty() const { return words_.empty(); }
    bool atValue() const { return !empty() && !words_.front().starts_with("--"); }
    double number() { return notation::number(word()); }

    std::string word() {
        if (empty())
            throw std::runtime_error(usage);
        std::string first = std::move(words_.front());
        words_.pop_front();
        return first;
    }

private:
    std::deque<std::string> words_;
};

PictureCache pictureCache() {
    const char* shared = std::getenv("ARMAVOX_BAKE_CACHE");
    return PictureCache(shared && *shared ? shared : ARMAVOX_OWN_BAKE_CACHE);
}

void readViewOption(const std::string& option, Arguments& arguments, ViewOptions& options) {
    if (option == "--region")
        options.region = Rect{arguments.number(), arguments.number(), arguments.number(), arguments.number()};
    else if (option == "--width")
        options.width = notation::count(arguments.word());
    else if (option == "--stage")
        options.stage = StagePlacement{{arguments.number(), arguments.number()}, arguments.number()};
    else if (option == "--boxes")
        options.boxes = true;
    else if (option == "--silhouette")
        options.silhouette = true;
    else if (option == "--set")
        while (arguments.atValue())
            options.settings.push_back(arguments.word());
    else
        throw std::runtime_error("unknown option " + option + "\n" + usage);
}

void view(Arguments& arguments) {
    Workbench workbench(arguments.word(), ARMAVOX_ART_DIR);
    const fs::path png = arguments.word();
    std::string symbol = workbench.symbolNames().front();
    ViewOptions options;
    while (!arguments.empty()) {
        if (const std::string option = arguments.word(); option == "--symbol")
            symbol = arguments.word();
        else
            readViewOption(option, arguments, options);
    }
    writeView(workbench.bake(symbol, pictureCache()), options, png);
}

void tree(Arguments& arguments) {
    Workbench workbench(arguments.word(), ARMAVOX_ART_DIR);
    for (const std::string& name : workbench.symbolNames())
        printTree(Clip(workbench.bake(name, pictureCache())), std::cout);
}

void flatten(Arguments& arguments) {
    const Workbench workbench(arguments.word(), ARMAVOX_ART_DIR);
    writeFile(arguments.word(), flattened(workbench));
}

void bake(Arguments& arguments) {
    const fs::path drawing = arguments.word();
    Bakery(ARMAVOX_ART_DIR, arguments.word()).bake(drawing, pictureCache());
}

void index(Arguments& arguments) {
    Bakery(ARMAVOX_ART_DIR, arguments.word()).index();
}

/// Every step of a filter takes a buffer as large as the picture and gives it back. Reusing that memory, instead of
/// asking the kernel each time, halves the time of a bake.
void keepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TOP_PAD, 64 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 1024 * megabyte);
}

void run(Arguments arguments) {
    const std::map<std::string, void (*)(Arguments&)> commands{
        {"view", view}, {"tree", tree}, {"flatten", flatten}, {"bake", bake}, {"index", index}};
    const auto command = commands.find(arguments.word());
    if (command == commands.end())
        throw std::runtime_error(usage);
    command->second(arguments);
}

} // namespace
} // namespace armavox

int main(int count, char** words) {
    armavox::keepFreedMemory();
    try {
        armavox::run({count, words});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
