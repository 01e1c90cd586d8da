/*
 * Prints the misuse to stderr, then aborts, so it never returns.
 */
#include "Platform/Foundation/Result.h"

#include <cstdio>
#include <cstdlib>

namespace fnd::detail {

void resultAccessFailed(const char* what) {
    std::fprintf(stderr, "fnd::Result: %s\n", what);
    std::abort();
}

}  // namespace fnd::detail
