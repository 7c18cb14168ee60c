#pragma once

#include "drive/simulation/TemporaryFolder.h"

#include <fstream>
#include <iterator>

namespace armavox {

/// A temporary folder in which a test writes and reads files.
class ScratchFolder : public TemporaryFolder {
public:
    void write(const std::filesystem::path& file, std::string_view contents) const {
        std::filesystem::create_directories((path() / file).parent_path());
        std::ofstream(path() / file, std::ios::binary) << contents;
    }

    std::string read(const std::filesystem::path& file) const {
        std::ifstream stream(path() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

} // namespace armavox
