#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's progress view in every form: a simulated upload the user advances, cancels and
// restarts, circles and rings of fixed shares, indeterminate bar and circle, and a step count.
class PelyxProgressExample : public ui::Component<PelyxProgressExample> {
public:
    static constexpr std::string_view id = "pelyx-progress";

    // 30 of the upload's 120 megabytes sent, not cancelled.
    PelyxProgressExample();

    ui::View body(ui::Context& cx) const;

private:
    double uploaded_;
    bool isCancelled_;
};
