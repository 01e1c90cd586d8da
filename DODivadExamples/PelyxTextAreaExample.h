#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's multi-line text area: notes with a placeholder and a helper, a bio held to 40
// characters with its counter, feedback counted without a limit and refused below 20
// characters, and an archived comment that cannot be edited.
class PelyxTextAreaExample : public ui::Component<PelyxTextAreaExample> {
public:
    static constexpr std::string_view id = "pelyx-text-area";

    // Empty notes, a 33-character bio and the feedback "Too short".
    PelyxTextAreaExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string notes_;
    std::string bio_;
    std::string feedback_;
};
