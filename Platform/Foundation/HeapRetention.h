#pragma once

// fnd::retainHeapMemory: the memory allocator set up as the desktop application runs with it.
//
// The first write to a fresh page costs the kernel (and, on a virtual machine, the host)
// finding a page for it: tens of microseconds each where we measured, against well under one
// for a page written before. By default glibc's allocator maps large blocks of their own and
// hands the freed top of its heap back to the kernel, so a frame, a list or a sort that frees
// and remakes a few megabytes pays for every page again. Once this is called, blocks up to
// `largestHeapBlock` come from the heap and up to that much plus `extraKept` bytes of freed
// memory stay at its top for the next requests.
//
// The application calls it as it starts; benchmarks call it to measure under the allocator the
// studio runs with. Returns false, changing nothing, where the allocator is not glibc's. Call
// it on the main thread, before other threads allocate.

#include <cstddef>

namespace fnd {

// Images up to this size (frames and layers at 2x) come from the heap: glibc's own adaptive
// threshold reaches it after a while; this is its largest value on 64-bit systems.
inline constexpr std::size_t largestHeapBlock = std::size_t(32) << 20;

bool retainHeapMemory(std::size_t extraKept = 0);

}  // namespace fnd
