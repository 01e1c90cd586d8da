#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxTextArea (designated initialisers at the call site).
struct PelyxTextAreaOptions {
    std::optional<std::string> placeholder;
    std::optional<ui::Text> helper;
    std::optional<int> limit;
    // Absent: shown when a limit is set.
    std::optional<bool> showsCounter;
    // Points at the default text size.
    double minHeight = 96;
    std::optional<std::string> errorMessage;
};

// The kit's multi-line text editor: a label above, the editor on the field's surface and
// ring, a placeholder while empty, and a message row with the error or helper and a
// character counter.
//
//   PelyxTextArea(ui::Text::localized("Notes"), notes, {.placeholder = "Anything we should know?", .limit = 280})
//
// With a limit, every change is cut back to the first `limit` characters (user-perceived
// characters; a character is never split), so typing past it is undone and a paste is cut;
// a negative limit counts as 0. The counter ("12/280", numbers in the current locale) shows
// by default exactly when a limit is set, in the warning colour once nothing remains. The
// minimum height grows with the user's text size. An `errorMessage` (even "") puts the area
// in the error state. Unlike the single-line fields it has no rules, symbols or dimming.
class PelyxTextArea : public ui::Component<PelyxTextArea> {
public:
    using Options = PelyxTextAreaOptions;

    PelyxTextArea(ui::Text label, ui::Binding<std::string> text, Options options = {});

    ui::View body(ui::Context& cx) const;

private:
    ui::View counter(const std::string& text, const class ResolvedPelyxTheme& theme) const;

    ui::Text label_;
    ui::Binding<std::string> text_;
    Options options_;
};
