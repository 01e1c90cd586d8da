#include "Platform/Host/internal/WarmMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Platform/Foundation/HeapRetention.h"

#if defined(__GLIBC__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace host {
namespace {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

constexpr std::size_t pageSize = 4096;
// The heap is written in by steps, so the main thread's own calls on the address space (Qt
// loading its plugins) wait for one step at most.
constexpr std::size_t step = std::size_t(1) << 20;

// Grows the heap by a block of `bytes` given back at once (the trim threshold keeps it), and
// returns its pages: the block starts where the free top of the heap did, so they hold what the
// next requests will be given.
std::pair<char*, char*> growHeap(std::size_t bytes) {
    fnd::retainHeapMemory(bytes);
    char* const start = static_cast<char*>(sbrk(0));
    // Held in a volatile so the compiler cannot drop the pair of calls as doing nothing.
    void* volatile block = std::malloc(bytes);
    char* const end = static_cast<char*>(sbrk(0));
    char* const first = static_cast<char*>(block);
    std::free(block);
    if (start == reinterpret_cast<char*>(-1) || end <= start || first == nullptr || first >= end) {
        return {nullptr, nullptr};  // no heap to grow (glibc fell back to mapped memory)
    }
    return {reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(first) & ~(pageSize - 1)), end};
}

void writeIn(char* from, char* to) {
    // Huge pages where the kernel offers them: one fault and one page-table entry for 2 MiB
    // instead of 512, both here and for the main thread's first writes beyond what is written.
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) & ~(hugePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    for (char* at = from; at < to; at += step) {
        if (madvise(at, std::min(step, std::size_t(to - at)), MADV_POPULATE_WRITE) != 0) {
            return;  // an older kernel: the pages stay for the main thread to write in
        }
    }
}

#endif

}  // namespace

WarmMemory::WarmMemory(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    static bool isWarmed = false;
    if (isWarmed || bytes == 0) {
        return;
    }
    isWarmed = true;
    const auto [from, to] = growHeap(bytes);
    if (from != nullptr) {
        writer = std::thread(writeIn, from, to);
    }
#else
    (void)bytes;
#endif
}

WarmMemory::~WarmMemory() {
    if (writer.joinable()) {
        writer.join();
    }
}

}  // namespace host
