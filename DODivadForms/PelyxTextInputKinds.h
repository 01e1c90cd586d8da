#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/TextInputTraits.h"

// How a platform capitalises what is typed (touch keyboards; desktop input leaves it).
enum class PelyxTextCapitalization { never, words, sentences, characters };

template <>
struct PelyxRawEnumTraits<PelyxTextCapitalization> {
    static constexpr std::array<std::string_view, 4> rawValues{"never", "words", "sentences", "characters"};
};

// The keyboard a touch platform shows; on the desktop it tells input methods which
// characters the field expects (digits, an address, a URL).
enum class PelyxKeyboardKind { standard, asciiCapable, emailAddress, url, numberPad, decimalPad, phonePad };

template <>
struct PelyxRawEnumTraits<PelyxKeyboardKind> {
    static constexpr std::array<std::string_view, 7> rawValues{"standard",  "asciiCapable", "emailAddress", "url",
                                                               "numberPad", "decimalPad",   "phonePad"};
};

// What a field holds, for autofill and input methods: the platform's content types, with
// their names as raw values.
using PelyxTextContentKind = ui::TextContentType;

template <>
struct PelyxRawEnumTraits<ui::TextContentType> {
    static constexpr std::array<std::string_view, 13> rawValues{
        "name",       "givenName",         "familyName",      "emailAddress",    "username",
        "password",   "newPassword",       "oneTimeCode",     "telephoneNumber", "url",
        "postalCode", "fullStreetAddress", "organizationName"};
};
