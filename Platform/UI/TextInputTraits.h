#pragma once

// ui::TextInputTraits: what the text fields below a view tell the system's input methods
// about their text, so that prediction, completion and autofill behave:
//
//   ui::TextField("Email", email)
//       .environment<ui::TextInputTraitsKey>({.autocorrectionDisabled = true,
//                                             .contentType = ui::TextContentType::emailAddress})
//
// A field with `autocorrectionDisabled` asks input methods not to predict, complete or
// capitalise; a secure field is always sensitive (whatever its environment says): its text
// is hidden from input methods, never predicted, completed or remembered. The focused field
// publishes its traits as a focused value (FocusedTextInputTraitsKey, read from
// WindowRoot::focusedValues) and the host hands them to the input method.

#include <cstdint>
#include <optional>

namespace ui {

// What a field holds, for autofill and input methods.
enum class TextContentType : std::uint8_t {
    name,
    givenName,
    familyName,
    emailAddress,
    username,
    password,
    newPassword,
    oneTimeCode,
    telephoneNumber,
    url,
    postalCode,
    fullStreetAddress,
    organizationName,
};

struct TextInputTraits {
    bool autocorrectionDisabled = false;
    std::optional<TextContentType> contentType;
    // The text is a secret (secure fields set it themselves).
    bool isSensitive = false;

    friend bool operator==(const TextInputTraits&, const TextInputTraits&) = default;
};

struct TextInputTraitsKey {
    using Value = TextInputTraits;
    static Value defaultValue() { return {}; }
};

// Whether the secure fields below draw their text instead of bullets (a "show password"
// button). Revealed, the text stays a secret: never copied, cut, composed, spoken or offered
// to input methods.
//
//   ui::SecureField("Password", password).environment<ui::SecureTextRevealedKey>(isRevealed)
struct SecureTextRevealedKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

// The traits of the text field that has focus, published by the field for the host.
struct FocusedTextInputTraitsKey {
    using Value = TextInputTraits;
};

}  // namespace ui
