#include "platform/linux/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace armavox {
namespace {

/// Addresses only: a page takes memory once it is used.
constexpr std::size_t reserveBytes = 512 << 20;

/// The advice outlasts the block, since the heap never shrinks.
void adviseHugePages() {
    const std::unique_ptr<void, void (*)(void*)> block(std::aligned_alloc(getpagesize(), reserveBytes), std::free);
    if (block)
        madvise(block.get(), reserveBytes, MADV_HUGEPAGE);
}

} // namespace

void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    adviseHugePages();
}

void handBackFreedMemory() {
    malloc_trim(0);
}

} // namespace armavox
