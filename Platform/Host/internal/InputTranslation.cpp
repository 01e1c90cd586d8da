/*
 * Stateless conversions from Qt's input events, and from the layer's cursor and text traits back
 * to Qt's values. A key event passes through several of them: keyOf finds the key, modifiersOf the
 * modifiers, typesText decides whether characters are attached, and KeyboardLayout adds the
 * character the key gives without shift. A result of nothing means the layer has no counterpart
 * for the event.
 */
#include "Platform/Host/internal/InputTranslation.h"

#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include "Platform/Host/internal/KeyboardLayout.h"

namespace host {

// Each flag is tested by itself, so combinations add up: Ctrl+Shift gives command and shift. Qt
// flags not listed here are dropped.
ui::EventModifiers InputTranslation::modifiersOf(Qt::KeyboardModifiers modifiers) {
    ui::EventModifiers result;
    if (modifiers & Qt::ShiftModifier) {
        result = result | ui::EventModifiers::shift;
    }
    if (modifiers & Qt::ControlModifier) {
        result = result | ui::EventModifiers::command;
    }
    if (modifiers & Qt::AltModifier) {
        result = result | ui::EventModifiers::option;
    }
    if (modifiers & Qt::MetaModifier) {
        result = result | ui::EventModifiers::control;
    }
    if (modifiers & Qt::KeypadModifier) {
        result = result | ui::EventModifiers::numericPad;
    }
    return result;
}

namespace {

struct NamedKey {
    int qtKey;
    ui::KeyEquivalent key;
};
// Several Qt codes may share one layer key, as Return and the keypad's Enter do. Backtab is what
// Qt reports for Shift+Tab; keyEventOf restores the shift.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Up, ui::KeyEquivalent::upArrow},
    {Qt::Key_Down, ui::KeyEquivalent::downArrow},
    {Qt::Key_Left, ui::KeyEquivalent::leftArrow},
    {Qt::Key_Right, ui::KeyEquivalent::rightArrow},
    {Qt::Key_Escape, ui::KeyEquivalent::escape},
    {Qt::Key_Backspace, ui::KeyEquivalent::delete_},
    {Qt::Key_Delete, ui::KeyEquivalent::deleteForward},
    {Qt::Key_Home, ui::KeyEquivalent::home},
    {Qt::Key_End, ui::KeyEquivalent::end},
    {Qt::Key_PageUp, ui::KeyEquivalent::pageUp},
    {Qt::Key_PageDown, ui::KeyEquivalent::pageDown},
    {Qt::Key_Clear, ui::KeyEquivalent::clear},
    {Qt::Key_Tab, ui::KeyEquivalent::tab},
    {Qt::Key_Backtab, ui::KeyEquivalent::tab},
    {Qt::Key_Space, ui::KeyEquivalent::space},
    {Qt::Key_Return, ui::KeyEquivalent::return_},
    {Qt::Key_Enter, ui::KeyEquivalent::return_},
};

}  // namespace

// Tries the named keys first, then the key code as a character, and last the typed text. The order
// matters for space, whose code 0x20 would also pass as a printable character.
std::optional<ui::KeyEquivalent> InputTranslation::keyOf(int qtKey, const QString& text) {
    for (const NamedKey& named : namedKeys) {
        if (named.qtKey == qtKey) {
            return named.key;
        }
    }
    // Qt's letter codes are consecutive, like the characters: Key_C is 2 past Key_A and gives 'c',
    // with or without shift.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return ui::KeyEquivalent{char32_t(U'a' + (qtKey - Qt::Key_A))};
    }
    // Qt names printable keys by their unshifted Latin-1 or Unicode character.
    if (qtKey >= 0x20 && qtKey < 0x01000000 && !QChar::isSurrogate(char32_t(qtKey))) {
        return ui::KeyEquivalent{char32_t(QChar::toLower(char32_t(qtKey)))};
    }
    // Codes from 0x01000000 up are Qt's special keys, so only their text can name them. Shift
    // alone has no text and ends in nothing; of a longer text only the first character counts.
    if (text.size() > 0 && !text.front().isNull() && text.front().isPrint()) {
        return ui::KeyEquivalent{text.toUcs4().front()};
    }
    return std::nullopt;
}

std::optional<ui::KeyEvent> InputTranslation::keyEventOf(const QKeyEvent& event) {
    const auto key = keyOf(event.key(), event.text());
    if (!key) {
        return std::nullopt;
    }
    ui::KeyEvent translated;
    // The release is tested first, so a release that Qt marks as auto-repeat is still an up and
    // not a repeat.
    translated.phase = event.type() == QEvent::KeyRelease ? ui::KeyEvent::Phase::up
                       : event.isAutoRepeat()             ? ui::KeyEvent::Phase::repeat
                                                          : ui::KeyEvent::Phase::down;
    translated.key = *key;
    translated.modifiers = modifiersOf(event.modifiers());
    // The key became a plain tab above; without the shift flag, moving backwards could not be told
    // from moving forwards.
    if (event.key() == Qt::Key_Backtab) {
        translated.modifiers = translated.modifiers | ui::EventModifiers::shift;
    }
    // Ctrl+C thus carries a key and modifiers but no characters.
    if (typesText(event)) {
        translated.characters = event.text().toStdString();
    }
    // X11 reports the layout group (the active layout) in bits 13 and 14 of the event state.
    const std::uint32_t group = (event.nativeModifiers() >> 13) & 3;
    // A state of 0x2000 gives group 1, the second layout. On a US layout Shift+1 has the key '!'
    // while this character is '1'. When the lookup finds nothing, unshiftedKey keeps its default.
    if (const auto unshifted = KeyboardLayout::current().unshiftedCharacter(event.nativeScanCode(), group)) {
        translated.unshiftedKey = ui::KeyEquivalent{*unshifted};
    }
    return translated;
}

// Alt does not stop text, since only Ctrl and Meta are tested. A single control character rejects
// the whole text.
bool InputTranslation::typesText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar character : text) {
        // Characters beyond U+FFFF, such as most emoji, come as two surrogates, neither printable
        // by itself, so surrogates are let through.
        if (!character.isPrint() && !character.isSurrogate()) {
            return false;  // control characters: return, tab, escape, backspace
        }
    }
    return true;
}

// Uses the pixel delta when there is one and the wheel angle otherwise, never the sum of both.
ui::ScrollEvent InputTranslation::scrollEventOf(const QWheelEvent& event) {
    constexpr double pointsPerNotch = 3 * 13;
    constexpr double eighthsOfDegreePerNotch = 120;
    ui::ScrollEvent scroll;
    scroll.location = {event.position().x(), event.position().y()};
    scroll.modifiers = modifiersOf(event.modifiers());
    const QPoint pixels = event.pixelDelta();
    double dx = 0;
    double dy = 0;
    if (!pixels.isNull()) {
        dx = pixels.x();
        dy = pixels.y();
    } else {
        // Angles are in eighths of a degree, so a notch of 15 degrees is 120 and gives 39 points.
        // High-resolution wheels send fractions: 60 gives 19.5.
        dx = event.angleDelta().x() / eighthsOfDegreePerNotch * pointsPerNotch;
        dy = event.angleDelta().y() / eighthsOfDegreePerNotch * pointsPerNotch;
    }
    // Qt's deltas are positive when the wheel turns away from the user, which shows content
    // further up: the opposite sign of the layer's.
    // A system set to "natural" scrolling has already reversed them, as content should follow.
    scroll.deltaX = -dx;
    // One notch away from the user, +39 above, leaves here as -39.
    scroll.deltaY = -dy;
    return scroll;
}

// Begin and end steps carry no amount, only a phase and a location.
std::optional<InputTranslation::Pinch> InputTranslation::pinchOf(const QNativeGestureEvent& event) {
    Pinch pinch;
    pinch.event.location = {event.position().x(), event.position().y()};
    switch (event.gestureType()) {
        case Qt::BeginNativeGesture: pinch.phase = Pinch::Phase::began; break;
        case Qt::EndNativeGesture: pinch.phase = Pinch::Phase::ended; break;
        // The phase stays at its default, changed, for zoom and rotation steps. A zoom value of
        // 0.1 becomes a magnification of 0.1.
        case Qt::ZoomNativeGesture: pinch.event.magnification = event.value(); break;
        case Qt::RotateNativeGesture: pinch.event.rotation = event.value(); break;
        default: return std::nullopt;
    }
    return pinch;
}

Qt::CursorShape InputTranslation::cursorOf(ui::PointerStyle style) {
    switch (style) {
        case ui::PointerStyle::automatic:
        case ui::PointerStyle::arrow: return Qt::ArrowCursor;
        case ui::PointerStyle::pointingHand: return Qt::PointingHandCursor;
        case ui::PointerStyle::text: return Qt::IBeamCursor;
        case ui::PointerStyle::grab: return Qt::OpenHandCursor;
        case ui::PointerStyle::grabbing: return Qt::ClosedHandCursor;
        case ui::PointerStyle::resizeLeftRight: return Qt::SizeHorCursor;
        case ui::PointerStyle::resizeUpDown: return Qt::SizeVerCursor;
        // This shape points from top left to bottom right.
        case ui::PointerStyle::resizeDiagonal: return Qt::SizeFDiagCursor;
        case ui::PointerStyle::crosshair: return Qt::CrossCursor;
        case ui::PointerStyle::notAllowed: return Qt::ForbiddenCursor;
    }
    // Reached only by a value outside the listed styles.
    return Qt::ArrowCursor;
}

// Hints only accumulate, so traits combine: a sensitive one-time code is hidden and also limited
// to digits.
Qt::InputMethodHints InputTranslation::inputMethodHintsOf(const ui::TextInputTraits& traits) {
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (traits.isSensitive) {
        hints |= Qt::ImhSensitiveData | Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    }
    if (traits.autocorrectionDisabled) hints |= Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (traits.contentType) {
        switch (*traits.contentType) {
            case ui::TextContentType::oneTimeCode: hints |= Qt::ImhDigitsOnly; break;
            case ui::TextContentType::telephoneNumber: hints |= Qt::ImhDialableCharactersOnly; break;
            case ui::TextContentType::emailAddress: hints |= Qt::ImhEmailCharactersOnly; break;
            case ui::TextContentType::url: hints |= Qt::ImhUrlCharactersOnly; break;
            // A password content type does not hide the text by itself; that hint comes only from
            // isSensitive.
            case ui::TextContentType::password:
            case ui::TextContentType::newPassword: hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText; break;
            default: break;
        }
    }
    return hints;
}

}  // namespace host
