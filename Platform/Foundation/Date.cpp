/*
 * Reads the system's wall clock and converts it to a Date through the 1970-based factory.
 */
#include "Platform/Foundation/Date.h"

#include <chrono>

namespace fnd {

Date Date::now() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromTimeIntervalSince1970(std::chrono::duration<double>(sinceEpoch).count());
}

}  // namespace fnd
