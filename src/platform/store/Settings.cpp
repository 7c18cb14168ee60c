#include "platform/store/Settings.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>

namespace armavox {
namespace {

using Json = nlohmann::json;

bool isInt(const Json& json) {
    using Limits = std::numeric_limits<int>;
    return json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max();
}

std::optional<SettingValue> valueOf(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (isInt(json))
        return json.get<int>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    return std::nullopt;
}

} // namespace

std::string toJson(const Settings& settings) {
    Json object = Json::object();
    for (const auto& [key, value] : settings)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

Settings settingsFromJson(std::string_view text) {
    const Json object = Json::parse(text);
    if (!object.is_object())
        throw std::runtime_error("the settings are not a JSON object");
    Settings settings;
    for (const auto& [key, json] : object.items())
        if (const auto value = valueOf(json))
            settings.emplace(key, *value);
    return settings;
}

} // namespace armavox
