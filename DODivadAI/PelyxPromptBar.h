#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxPromptAttachment.h"
#include "DODivadAI/PelyxPromptInput.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The kit's multi-line message composer, on glass (or the opaque surface under Reduce
// Transparency): an optional strip of attachment chips, a text field that grows line by line,
// and a row with an optional attach button, the caller's accessory (a model picker) and a
// send button that becomes a stop button while a response is produced.
//
//   PelyxPromptBar{.text = draft.binding(),
//                  .onSend = [model](const std::string& prompt) { model->send(prompt); },
//                  .onStop = [model] { model->stop(); },
//                  .accessory = PelyxModelPicker{.models = models, .selection = chosen.binding()}}
//
// Contract (the rules are PelyxPromptInput's):
// - Return sends when sending is allowed (a draft with visible characters and no response in
//   progress) and is swallowed otherwise; Shift- or Option-Return inserts a line break in
//   place of the selection. Only the key's press acts, never its repeats while held. The send
//   button does the same as Return and is disabled when sending is not allowed.
// - Sending empties the draft and the selection first, then calls `onSend` with the trimmed
//   draft (a callback reading the draft sees it empty).
// - The stop button (also Escape) calls `onStop`.
// - The attach button shows only with `onAttach`; chips have a remove button only with
//   `onRemoveAttachment`. The bar never changes the attachments itself.
// - `lineLimit` is the field's least and most visible lines; it is raised to at least one
//   line (PelyxPromptInput::sanitizedLineLimit) when used. The default is 1 to 6.
// - Without a placeholder the field shows the kit's "Message" text.
struct PelyxPromptBar : ui::Component<PelyxPromptBar> {
    ui::Binding<std::string> text;
    // A key of the application's text table; absent for the kit's placeholder.
    std::optional<ui::LocalizedStringKey> placeholder;
    bool isResponding = false;
    std::vector<PelyxPromptAttachment> attachments;
    PelyxPromptInput::LineRange lineLimit{1, 6};
    // Receives the trimmed draft when the user sends. Main actor.
    std::function<void(const std::string&)> onSend;
    // The user asked to stop the response. Main actor.
    std::function<void()> onStop;
    // Present: the attach button shows and calls it. Main actor.
    std::function<void()> onAttach;
    // Present: every chip shows a remove button that calls it with its attachment. Main actor.
    std::function<void(const PelyxPromptAttachment&)> onRemoveAttachment;
    // The caller's view in the control row (empty for none).
    ui::View accessory;

    ui::View body(ui::Context& cx) const;
};
