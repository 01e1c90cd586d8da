#pragma once

#include <string_view>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxRawEnum.h"

// Whether a secure field takes an existing password or a new one (for autofill and input
// methods).
enum class PelyxSecureContent { password, newPassword };

template <>
struct PelyxRawEnumTraits<PelyxSecureContent> {
    static constexpr std::array<std::string_view, 2> rawValues{"password", "newPassword"};
};

// The reveal button of a secure field. Revealing only switches how the text is drawn: the
// secret is still never copied, cut, spoken as a value or handed to input methods.
namespace PelyxSecureFieldReveal {

// "eye.slash" while revealed (pressing hides), else "eye".
std::string_view symbolName(bool isRevealed);
// The kit text key of the button's spoken label: hide while revealed, else show.
PelyxL10n::Key labelKey(bool isRevealed);
// Plain text is drawn only when revealing is allowed, asked for and the field is enabled.
bool showsPlainText(bool allowsReveal, bool isRevealed, bool isEnabled);

}  // namespace PelyxSecureFieldReveal
