/*
 * Words a difference as one sentence for a failure message.
 */
#include "Platform/UI/Testing/UpdateDifference.h"

#include <cstddef>

namespace ui {

std::string UpdateDifference::description() const {
    // Indexed by Kind, so it must keep the enumerators' order and count.
    static const char* kinds[] = {"layout", "drawing", "accessibility"};
    return std::string(kinds[std::size_t(kind)]) + " of " + where + ": " + what + " is " + updated +
           " after the update, " + whole + " when evaluated whole";
}

}  // namespace ui
