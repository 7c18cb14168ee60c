#include "platform/linux/Sysfs.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace armavox::sysfs {

std::vector<std::filesystem::path> devicesIn(const std::filesystem::path& folder) {
    std::error_code noSuchClass;
    std::vector<std::filesystem::path> devices(std::filesystem::directory_iterator(folder, noSuchClass), {});
    std::ranges::sort(devices);
    return devices;
}

std::vector<double> readNumbers(const std::filesystem::path& attribute) {
    std::ifstream stream(attribute);
    std::vector<double> numbers;
    for (double number = 0; stream >> number; stream.ignore())
        numbers.push_back(number);
    return numbers;
}

std::optional<double> readNumber(const std::filesystem::path& attribute) {
    const std::vector<double> numbers = readNumbers(attribute);
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

bool isWritable(const std::filesystem::path& attribute) {
    return access(attribute.c_str(), W_OK) == 0;
}

void write(const std::filesystem::path& attribute, int value) {
    if (!(std::ofstream(attribute) << value << std::flush))
        throw std::runtime_error("cannot write " + attribute.string());
}

} // namespace armavox::sysfs
