#include "Platform/Host/internal/WarmMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The warm-up works through glibc's allocator; AddressSanitizer puts its own in its place.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool hasGlibcAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool hasGlibcAllocator = false;
#else
constexpr bool hasGlibcAllocator = true;
#endif
#else
constexpr bool hasGlibcAllocator = true;
#endif

// How many of the pages under [block, block + bytes) are in memory already.
std::size_t residentPages(const void* block, std::size_t bytes) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::size_t length = reinterpret_cast<std::uintptr_t>(block) + bytes - start;
    std::vector<unsigned char> pages((length + page - 1) / page);
    if (::mincore(reinterpret_cast<void*>(start), length, pages.data()) != 0) {
        return 0;
    }
    std::size_t resident = 0;
    for (const unsigned char state : pages) {
        resident += state & 1;
    }
    return resident;
}

// Each case runs in a process of its own (the warm-up is once per process and changes how the
// allocator keeps large blocks): a frame-sized block asked for after the warm-up lies on pages
// written in ahead, so drawing the first frame into it writes no fresh page.
TEST(WarmMemoryDeathTest, AFrameAskedForAfterTheWarmUpLandsOnPagesWrittenIn) {
    if (!hasGlibcAllocator) GTEST_SKIP() << "AddressSanitizer's allocator stands in for glibc's";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr std::size_t frameBytes = std::size_t(1240) * 820 * 4;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    EXPECT_EXIT(
        {
            { host::WarmMemory warm(host::WarmMemory::forFirstFrames); }
            void* frame = std::malloc(frameBytes);
            const std::size_t resident = residentPages(frame, frameBytes);
            std::exit(resident * page >= frameBytes ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
