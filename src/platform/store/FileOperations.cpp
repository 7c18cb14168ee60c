#include "platform/store/FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace armavox {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

void require(bool succeeded, const std::filesystem::path& path) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), path.string());
}

File open(const std::filesystem::path& path, const char* mode) {
    File file{std::fopen(path.c_str(), mode)};
    require(file != nullptr, path);
    return file;
}

} // namespace

bool FileOperations::exists(const Path& path) {
    return std::filesystem::exists(path);
}

std::string FileOperations::read(const Path& file) {
    std::string contents(std::filesystem::file_size(file), '\0');
    const File stream = open(file, "rb");
    require(std::fread(contents.data(), 1, contents.size(), stream.get()) == contents.size(), file);
    return contents;
}

void FileOperations::createFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
}

void FileOperations::write(const Path& file, std::string_view contents) {
    const File stream = open(file, "wb");
    require(std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size(), file);
    require(std::fflush(stream.get()) == 0, file);
}

void FileOperations::sync(const Path& path) {
    const File stream = open(path, "rb");
    require(fsync(fileno(stream.get())) == 0, path);
}

void FileOperations::rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

} // namespace armavox
