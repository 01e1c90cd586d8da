/*
 * Raises two glibc malloc thresholds with mallopt; the second is tried only if the first call
 * returned 1.
 */
#include "Platform/Foundation/HeapRetention.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fnd {

bool retainHeapMemory(std::size_t extraKept) {
#if defined(__GLIBC__)
    return mallopt(M_MMAP_THRESHOLD, int(largestHeapBlock)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, int(largestHeapBlock + extraKept)) == 1;
#else
    (void)extraKept;
    return false;
#endif
}

}  // namespace fnd
