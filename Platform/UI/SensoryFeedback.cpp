/*
 * Maps each feedback value to its name through a table.
 */
#include "Platform/UI/SensoryFeedback.h"

namespace ui {

std::string feedbackName(SensoryFeedback feedback) {
    // Indexed by the enum's value, so the entries must keep the enum's order: selection is 3 and
    // reads names[3].
    static const char* names[] = {"success", "warning", "error",     "selection",   "increase", "decrease",
                                  "start",   "stop",    "alignment", "levelChange", "impact"};
    return names[std::size_t(feedback)];
}

}  // namespace ui
