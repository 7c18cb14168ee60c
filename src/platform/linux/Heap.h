#pragma once

namespace armavox {

/// Readies the heap for pictures, which come and go by tens of megabytes. Call it before any thread starts.
///
/// Left to itself, glibc maps each one afresh, page by page, which takes longer than decoding it, and lets every
/// decoding thread hoard what it has freed. This gives all threads one heap, of huge pages where the system has them.
void prepareHeap();

/// Gives the system back the pages of what has been freed. The heap keeps them otherwise, for the next picture; call
/// it when a screen's pictures have gone, which the next screen may never need again.
void handBackFreedMemory();

} // namespace armavox
