#include "FreshProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace armavox {
namespace {

void check(bool succeeded, const char* call) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), call);
}

int workAndReport(const std::function<void()>& work, std::span<const std::byte> result, int pipe) try {
    work();
    check(write(pipe, result.data(), result.size()) == std::ssize(result), "write");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}

bool readAll(int pipe, std::span<std::byte> into) {
    while (!into.empty()) {
        const ssize_t count = read(pipe, into.data(), into.size());
        if (count <= 0)
            return false;
        into = into.subspan(count);
    }
    return true;
}

} // namespace

void runInChild(const std::function<void()>& work, std::span<std::byte> result) {
    int ends[2];
    check(pipe(ends) == 0, "pipe");
    const auto [fromChild, toParent] = ends;
    std::cout.flush(); // or the child would inherit, and repeat, what is waiting there
    const pid_t child = fork();
    check(child >= 0, "fork");
    if (child == 0)
        std::_Exit(workAndReport(work, result, toParent));

    close(toParent);
    const bool reported = readAll(fromChild, result);
    close(fromChild);
    waitpid(child, nullptr, 0);
    if (!reported)
        throw std::runtime_error("a measurement failed");
}

} // namespace armavox
