#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxSearchField (designated initialisers at the call site).
struct PelyxSearchFieldOptions {
    std::optional<ui::Text> prompt;
    bool showsCancel = false;
    std::function<void()> onSubmit;
    std::function<void()> onCancel;
};

// The kit's self-drawn search field: a magnifier, the text, a clear button while there is
// text, on a capsule with the kit's focus ring, and an optional Cancel button beside it
// while it has focus.
//
//   PelyxSearchField(query, {.showsCancel = true, .onSubmit = [=] { search(query.get()); }})
//
// Return calls `onSubmit` (the field changes neither text nor focus). Clearing empties the
// text and keeps (or takes) the focus. Cancel, and Escape whatever `showsCancel` says, empty
// the text, remove the focus and call `onCancel`, in that order. The placeholder is `prompt`,
// else the kit text "pelyx.search", which is also what the field always speaks as its label.
// Debouncing is the screen's: combine it with PelyxSearchDebouncer.
class PelyxSearchField : public ui::Component<PelyxSearchField> {
public:
    using Options = PelyxSearchFieldOptions;

    explicit PelyxSearchField(ui::Binding<std::string> text, Options options = {});

    ui::View body(ui::Context& cx) const;

private:
    ui::Binding<std::string> text_;
    Options options_;
};
