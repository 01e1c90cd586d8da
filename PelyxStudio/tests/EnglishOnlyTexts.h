#pragma once

// Which texts a French screen of the studio must not show: those its tables translate, as they
// read in English, unless they are shown as written by design.

#include <set>
#include <string>

namespace studiotest {

// Texts the French tables translate, as they read in English. A text that reads the same in
// some French entry ("Menu", "Total") is left out: showing it proves nothing.
const std::set<std::string>& englishOnlyTexts();

// Texts that read the same in every interface language by design, and where ("" for any
// text, or anywhere): the values of inspector fields, variants and documents (the user's
// own texts, defaults included), labels the button group shows as written, the built-in
// theme's name, the documentation pages (written in English only), and the kit's own
// texts, which follow the system's language rather than the studio's. Component names
// ("Sheet" on PelyxSheet's card) are names, not texts.
bool isShownAsWritten(const std::string& text, const std::string& where);

}  // namespace studiotest
