/*
 * Supplies ready-made typing configurations for common kinds of field. The values are positional,
 * in the order of the struct's members, so reordering those members means changing each
 * initialiser here.
 */
#include "DODivadForms/PelyxTextInputConfiguration.h"

using Kind = PelyxTextContentKind;

PelyxTextInputConfiguration PelyxTextInputConfiguration::standard() {
    // These equal the struct's member defaults, so the result compares equal to a
    // default-constructed configuration.
    return {false, PelyxTextCapitalization::sentences, PelyxKeyboardKind::standard, std::nullopt};
}

PelyxTextInputConfiguration PelyxTextInputConfiguration::email() {
    return {true, PelyxTextCapitalization::never, PelyxKeyboardKind::emailAddress, Kind::emailAddress};
}

PelyxTextInputConfiguration PelyxTextInputConfiguration::username() {
    return {true, PelyxTextCapitalization::never, PelyxKeyboardKind::asciiCapable, Kind::username};
}

PelyxTextInputConfiguration PelyxTextInputConfiguration::url() {
    return {true, PelyxTextCapitalization::never, PelyxKeyboardKind::url, Kind::url};
}

PelyxTextInputConfiguration PelyxTextInputConfiguration::number() {
    return {true, PelyxTextCapitalization::never, PelyxKeyboardKind::numberPad, std::nullopt};
}

PelyxTextInputConfiguration PelyxTextInputConfiguration::name() {
    // Names keep a capital for each word but turn autocorrection off, which could otherwise
    // replace an unusual name.
    return {true, PelyxTextCapitalization::words, PelyxKeyboardKind::standard, Kind::name};
}
