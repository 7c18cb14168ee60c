#pragma once

#include "platform/store/SettingsFile.h"

#include <functional>

namespace armavox {

/// All that outlives a run. Trouble with the disk is never more than a debug line: the values live on in memory.
///
/// A read gives its fallback if the key is absent, holds something false-like (false, 0, an empty text), holds
/// another type, or holds a number that is not finite.
class SettingsStore {
public:
    using Value = SettingValue;
    using DebugOutput = std::function<void(std::string_view line)>;

    /// Opens `folder/name.json`. Nothing is written before the first flush.
    SettingsStore(const std::filesystem::path& folder, std::string_view name, DebugOutput debug,
                  std::unique_ptr<FileOperations> files = std::make_unique<FileOperations>());

    /// A real counts if it is whole and within range.
    int readInt(std::string_view key, int fallback) const;
    /// Integers count as numbers.
    double readNumber(std::string_view key, double fallback) const;
    bool readFlag(std::string_view key) const;
    std::string readText(std::string_view key, std::string_view fallback) const;
    /// The value as it was written, or null.
    const Value* find(std::string_view key) const;

    /// In memory until the next flush.
    void write(std::string_view key, Value value);
    void flush();
    /// Removes every key and flushes.
    void clear();

private:
    SettingsFile file_;
    DebugOutput debug_;
    Settings settings_;
};

} // namespace armavox
