#include "platform/store/SettingsStore.h"

#include <cmath>
#include <limits>

namespace armavox {

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::string_view name, DebugOutput debug,
                             std::unique_ptr<FileOperations> files)
    : file_(folder / (std::string(name) + ".json"), std::move(files)), debug_(std::move(debug)) {
    try {
        settings_ = file_.load();
    } catch (const std::exception& error) {
        debug_(std::string("could not read the settings: ") + error.what());
    }
}

int SettingsStore::readInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = readNumber(key, fallback);
    const bool isInt = number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
    return isInt ? static_cast<int>(number) : fallback;
}

double SettingsStore::readNumber(std::string_view key, double fallback) const {
    const Value* value = find(key);
    if (const auto* integer = std::get_if<int>(value); integer && *integer != 0)
        return *integer;
    if (const auto* real = std::get_if<double>(value); real && *real != 0 && std::isfinite(*real))
        return *real;
    return fallback;
}

bool SettingsStore::readFlag(std::string_view key) const {
    const auto* flag = std::get_if<bool>(find(key));
    return flag && *flag;
}

std::string SettingsStore::readText(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(find(key));
    return text && !text->empty() ? *text : std::string(fallback);
}

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? nullptr : &found->second;
}

void SettingsStore::write(std::string_view key, Value value) {
    settings_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::flush() {
    try {
        file_.save(settings_);
    } catch (const std::exception& error) {
        debug_(std::string("could not save the settings: ") + error.what());
    }
}

void SettingsStore::clear() {
    settings_.clear();
    flush();
}

} // namespace armavox
