#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxOTPField (designated initialisers at the call site).
struct PelyxOTPFieldOptions {
    // Below 2 gives one box.
    int length = 6;
    // Absent: the kit text "pelyx.verification_code".
    std::optional<ui::Text> label;
    bool hasError = false;
    std::function<void(const std::string&)> onComplete;
};

// The kit's one-time-code entry: a row of digit boxes showing a numeric code held by its
// owner, typed into an invisible field lying over the row (a click anywhere on the row
// focuses it).
//
//   PelyxOTPField(code, {.length = 6, .onComplete = [model](const std::string& code) { model->verify(code); }})
//
// The code is kept to ASCII digits, at most `length` of them (PelyxOTPSanitizer): a typed
// letter changes nothing, a pasted "123 456" or "12-34-56" keeps its digits, and a code the
// owner sets with other characters is rewritten to its digits. `onComplete` runs each time
// the code changes into a whole clean code (not for a code already complete when shown).
// Six- and eight-digit codes split into two halves. The boxes run left to right in every
// layout direction; the box being typed into shows a blinking caret (steady under Reduce
// Motion), and while unfocused a mark under the next box shows where typing continues. It
// speaks as one text field: its label, and "3 of 6 digits entered" as value.
class PelyxOTPField : public ui::Component<PelyxOTPField> {
public:
    using Options = PelyxOTPFieldOptions;

    explicit PelyxOTPField(ui::Binding<std::string> code, Options options = {});

    int length() const { return length_; }

    ui::View body(ui::Context& cx) const;

private:
    ui::Binding<std::string> code_;
    int length_;
    Options options_;
};
