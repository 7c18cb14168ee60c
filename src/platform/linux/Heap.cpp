#include "platform/linux/Heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace armavox {
namespace {

/// Addresses only: a page takes memory once it is used.
constexpr std::size_t reserveBytes = 512 << 20;
/// A block this large or larger has pages of its own, handed back as soon as it is freed: pictures, the rows that
/// their decoders work in and the textures made of them come and go at every screen, at sizes that rarely repeat, and
/// in a heap they leave holes between what stays that the next picture's blocks do not fit. Measured at the
/// benchmark's window, the peak memory above a bare window was 174 MB with no block mapped, 145 MB with blocks of
/// 4 MB and more mapped, 125 MB from 1 MB and 110 MB from 256 KB, and no less from 128 KB.
constexpr int ownPagesFrom = 256 << 10;

/// Freed at once, it leaves the heap this much room above what it holds, so that the first screens' pictures come from
/// the heap's own pages, which it hands back only when told to. Its pages are of the system's smallest size: huge
/// pages, which the heap once asked for, kept some 10 MB more in memory at the peak, each held whole for a few small
/// blocks.
void reserveHeap() {
    // Through a volatile, so that the compiler keeps a block that nothing reads.
    void* volatile block = std::aligned_alloc(getpagesize(), reserveBytes);
    std::free(block);
}

} // namespace

void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // The reserve must come from the heap itself, not from pages of its own.
    mallopt(M_MMAP_MAX, 0);
    reserveHeap();
    mallopt(M_MMAP_MAX, 1 << 16);            // glibc's own default
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom); // fixed: glibc would otherwise raise it after each large block freed
}

void handBackFreedMemory() {
    malloc_trim(0);
}

} // namespace armavox
