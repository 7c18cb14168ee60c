#pragma once

#include <map>
#include <string>
#include <string_view>

namespace armavox {

/// Counts the app's calls into the fake torch and ad client, and makes the chosen ones fail. Calls have names such as
/// "torch.turnOn" and "ads.requestBanner"; an unknown name is an exception.
class CallLog {
public:
    CallLog();

    /// Counts the call, and then throws if it has been made to fail.
    void note(std::string_view call);
    int count(std::string_view call) const;
    void setFailing(std::string_view call, bool failing);

private:
    struct Entry {
        int count = 0;
        bool failing = false;
    };

    std::map<std::string_view, Entry> entries_;
};

} // namespace armavox
