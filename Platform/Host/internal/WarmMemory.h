#pragma once

#include <cstddef>
#include <thread>

namespace host {

// Memory for the first frames, written in on another core while the program starts. The first
// write to a fresh page costs the kernel (and, on a virtual machine, the host) finding a page
// for it: tens of microseconds each where we measured, against well under one for a page
// written before. A window's first frame writes some 13 MiB of fresh memory at 1x (its views,
// its texts, the frame itself), which made most of a cold start's cost.
//
// The constructor grows the heap by `bytes` at once and a thread writes its pages in while the
// caller goes on; the allocator keeps blocks up to 32 MiB (frames and layers at 2x) in the heap
// and up to as much freed memory at its top, so frames land on pages already written rather
// than on fresh ones, the first frame and every later one alike. Where the kernel cannot write
// pages in ahead (before Linux 5.14) or the allocator is not glibc's, nothing is warmed and
// the allocator keeps its own ways. Only the first one made in a process warms anything.
// Main thread only.
class WarmMemory {
public:
    explicit WarmMemory(std::size_t bytes);
    // Waits for the thread, which ends within tens of milliseconds of the start.
    ~WarmMemory();
    WarmMemory(const WarmMemory&) = delete;
    WarmMemory& operator=(const WarmMemory&) = delete;

    // The memory a window's first frames need, with room for a second window or a 2x frame.
    static constexpr std::size_t forFirstFrames = std::size_t(24) << 20;

private:
    std::thread writer;
};

}  // namespace host
