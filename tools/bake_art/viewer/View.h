#pragma once

#include "platform/display/Symbol.h"

#include <filesystem>

namespace armavox {

struct StagePlacement {
    Point origin;
    double width = 0; ///< of the symbol's box on the stage; negative to mirror it
};

struct ViewOptions {
    std::optional<Rect> region; ///< by default the stage if there is one, or else all that is drawn
    int width = 1600;
    std::optional<StagePlacement> stage;
    bool boxes = false;
    bool silhouette = false;
    std::vector<std::string> settings; ///< each PATH.FIELD=VALUE
};

void writeView(const Symbol& symbol, const ViewOptions& options, const std::filesystem::path& png);

} // namespace armavox
