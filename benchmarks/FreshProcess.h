#pragma once

#include <functional>
#include <span>
#include <type_traits>

namespace armavox {

/// Runs `work` in a child process, and copies back what it leaves in `result`. Throws if the child fails.
void runInChild(const std::function<void()>& work, std::span<std::byte> result);

/// Takes a measurement in a process of its own, so that it finds no display started, no picture loaded and no memory
/// left by the ones before it.
template <class Measurement>
auto inFreshProcess(const Measurement& measure) {
    std::invoke_result_t<Measurement> result{};
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    runInChild([&] { result = measure(); }, std::as_writable_bytes(std::span(&result, 1)));
    return result;
}

} // namespace armavox
