#include "drive/device/CallLog.h"

#include <stdexcept>

namespace armavox {
namespace {

constexpr std::string_view calls[] = {
    "torch.initialise",  "torch.release",        "torch.turnOn",      "torch.turnOff",           "ads.initialise",
    "ads.requestBanner", "ads.setBannerVisible", "ads.destroyBanner", "ads.preloadInterstitial", "ads.showInterstitial",
};

auto& entryOf(auto& entries, std::string_view call) {
    const auto found = entries.find(call);
    if (found == entries.end())
        throw std::invalid_argument("the device has no call " + std::string(call));
    return found->second;
}

} // namespace

CallLog::CallLog() {
    for (const std::string_view call : calls)
        entries_.try_emplace(call);
}

void CallLog::note(std::string_view call) {
    Entry& entry = entryOf(entries_, call);
    ++entry.count;
    if (entry.failing)
        throw std::runtime_error(std::string(call) + " failed");
}

int CallLog::count(std::string_view call) const {
    return entryOf(entries_, call).count;
}

void CallLog::setFailing(std::string_view call, bool failing) {
    entryOf(entries_, call).failing = failing;
}

} // namespace armavox
