/*
 * Builds text run by run: the constructor goes through append(), which keeps empty runs out of the
 * list, so empty text leaves empty() true.
 */
#include "Platform/Foundation/AttributedString.h"

namespace fnd {

AttributedString::AttributedString(std::string text) {
    append(AttributedRun{std::move(text), InlinePresentation::none, std::nullopt, std::nullopt});
}

void AttributedString::append(AttributedRun run) {
    if (run.text.empty()) return;
    if (!runs_.empty()) {
        AttributedRun& last = runs_.back();
        // Block equality includes identity, so like-styled runs of two different blocks stay
        // apart.
        if (last.presentation == run.presentation && last.link == run.link && last.block == run.block) {
            last.text += run.text;
            return;
        }
    }
    runs_.push_back(std::move(run));
}

std::string AttributedString::characters() const {
    std::string text;
    for (const auto& run : runs_) text += run.text;
    return text;
}

}  // namespace fnd
