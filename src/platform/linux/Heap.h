#pragma once

namespace armavox {

/// Readies the heap for pictures, which come and go by tens of megabytes. Call it before any thread starts.
///
/// Left to itself, glibc lets every decoding thread hoard what it has freed, and keeps large blocks in the heap once
/// one has been freed, where the holes that they leave keep memory that nothing uses. This gives all threads one heap,
/// and every large block pages of its own, which go back when it is freed.
void prepareHeap();

/// Gives the system back the pages of what has been freed. The heap keeps them otherwise, for the next picture; call
/// it when a screen's pictures have gone, which the next screen may never need again.
void handBackFreedMemory();

} // namespace armavox
