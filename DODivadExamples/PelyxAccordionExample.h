#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's accordion as a short list of questions and answers, one of them in several
// scripts, with a switch between one open section at a time and any number, and a count of
// the open sections underneath.
class PelyxAccordionExample : public ui::Component<PelyxAccordionExample> {
public:
    static constexpr std::string_view id = "pelyx-accordion";

    // One section at a time, the delivery question open.
    PelyxAccordionExample();

    ui::View body(ui::Context& cx) const;

private:
    std::unordered_set<std::string> expanded_;
    bool singleMode_;
};
