#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace armavox::sysfs {

/// The devices of one class, in the order of their names. Empty if the kernel has no such class.
std::vector<std::filesystem::path> devicesIn(const std::filesystem::path& folder);

/// The numbers in an attribute, parted by blanks, commas or semicolons. Empty if it cannot be read.
std::vector<double> readNumbers(const std::filesystem::path& attribute);
std::optional<double> readNumber(const std::filesystem::path& attribute);

bool isWritable(const std::filesystem::path& attribute);
/// Throws if the driver refuses it.
void write(const std::filesystem::path& attribute, int value);

} // namespace armavox::sysfs
