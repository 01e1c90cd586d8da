#pragma once

#include <optional>

#include "DODivadForms/PelyxTextInputKinds.h"

// How the platform should treat typing in a field: autocorrection, capitalisation, the
// keyboard kind and the content kind. Applied with PelyxTextInputModifier; the desktop
// honours autocorrection (input methods predict and complete only when it is enabled) and
// the content kind, and keeps capitalisation and keyboard for equality and for code shared
// with touch platforms.
struct PelyxTextInputConfiguration {
    bool autocorrectionDisabled = false;
    PelyxTextCapitalization capitalization = PelyxTextCapitalization::sentences;
    PelyxKeyboardKind keyboard = PelyxKeyboardKind::standard;
    std::optional<PelyxTextContentKind> contentKind;

    static PelyxTextInputConfiguration standard();
    static PelyxTextInputConfiguration email();
    static PelyxTextInputConfiguration username();
    static PelyxTextInputConfiguration url();
    static PelyxTextInputConfiguration number();
    static PelyxTextInputConfiguration name();

    friend bool operator==(const PelyxTextInputConfiguration&, const PelyxTextInputConfiguration&) = default;
};
