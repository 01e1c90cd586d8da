#pragma once

#include <QCursor>
#include <QPointF>
#include <QString>
#include <optional>

#include "Platform/UI/Event.h"
#include "Platform/UI/TextInputTraits.h"

class QKeyEvent;
class QNativeGestureEvent;
class QWheelEvent;

namespace host {

// Translation of Qt's input into the view layer's events. Ctrl is the layer's command
// modifier (the primary shortcut key on Linux), Alt its option, the Super/Meta key its
// control; the keypad flag becomes numericPad.
class InputTranslation {
public:
    static ui::EventModifiers modifiersOf(Qt::KeyboardModifiers modifiers);

    // The key of a Qt key code and the text it typed: named keys (arrows, return, escape,
    // delete...) map to the layer's named keys, letters to their lower-case character, other
    // keys to the character they typed without shift. Nothing for bare modifier keys and
    // keys the layer has no name for.
    static std::optional<ui::KeyEquivalent> keyOf(int qtKey, const QString& text);

    // A key press or release; nothing for keys without a layer key.
    static std::optional<ui::KeyEvent> keyEventOf(const QKeyEvent& event);

    // Whether a key event's text should also arrive as typed text: printable characters
    // typed without the command or control modifiers.
    static bool typesText(const QKeyEvent& event);

    // A wheel or trackpad scroll in points, positive when content further down (or right)
    // should show. Trackpads report pixel deltas, taken as they are; wheels report angles,
    // 15 degrees a notch, scrolled three lines of 13 points a notch.
    static ui::ScrollEvent scrollEventOf(const QWheelEvent& event);

    // A step of a touchpad pinch or twist: its start, a change (a zoom's change of scale since
    // the last step, 0.1 for 10 % more, or a rotation in degrees, clockwise) and its end.
    struct Pinch {
        enum class Phase { began, changed, ended };
        Phase phase = Phase::changed;
        ui::MagnifyEvent event;
    };
    // Nothing for the gestures that are no pinch or twist (swipes, smart zoom, pans).
    static std::optional<Pinch> pinchOf(const QNativeGestureEvent& event);

    // The cursor shape for a pointer style (automatic is the arrow).
    static Qt::CursorShape cursorOf(ui::PointerStyle style);
    // What the input method is told about the focused text: a sensitive text is hidden and
    // never predicted or remembered; a field without autocorrection is neither predicted
    // nor capitalised; digits-only, dialable and URL content narrows the characters offered.
    static Qt::InputMethodHints inputMethodHintsOf(const ui::TextInputTraits& traits);
};

}  // namespace host
