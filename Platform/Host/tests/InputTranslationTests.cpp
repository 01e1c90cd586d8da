/*
 * Pins down how Qt's input becomes the interface's own: modifiers, keys, phases and typed text,
 * scroll distances, cursor shapes and the hints given to input methods. The translation functions
 * are static and take plain Qt values, so the tests build their events by hand and open no window.
 * The last test covers keyboard layouts, which tell what a key types without shift.
 */
#include "Platform/Host/internal/InputTranslation.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "Platform/Host/internal/KeyboardLayout.h"
#include "Platform/Host/tests/HostTestSupport.h"

namespace {

using host::InputTranslation;

TEST(InputTranslation, MapsCtrlToCommandAndNamesKeys) {
    host::testing::ensureApplication();
    // Ctrl plays the part of command, which leaves the Meta key to stand for control.
    EXPECT_EQ(InputTranslation::modifiersOf(Qt::ControlModifier), ui::EventModifiers::command);
    EXPECT_EQ(InputTranslation::modifiersOf(Qt::AltModifier | Qt::ShiftModifier),
              ui::EventModifiers::option | ui::EventModifiers::shift);
    EXPECT_EQ(InputTranslation::modifiersOf(Qt::MetaModifier), ui::EventModifiers::control);
    struct Case {
        int qtKey;
        QString text;
        std::optional<ui::KeyEquivalent> key;
    };
    // Letters come out in lower case whatever was typed, accented ones included, so É gives é.
    // Return and Enter are one key, as are Tab and Backtab. Modifiers pressed alone and F5 give no
    // key at all.
    const Case cases[] = {
        {Qt::Key_A, "A", ui::KeyEquivalent{'a'}},
        {Qt::Key_S, "\x13", ui::KeyEquivalent{'s'}},  // Ctrl+S types a control character
        {Qt::Key_1, "1", ui::KeyEquivalent{'1'}},
        {Qt::Key_BracketRight, "]", ui::KeyEquivalent{']'}},
        {Qt::Key_Comma, ",", ui::KeyEquivalent{','}},
        {Qt::Key_Eacute, "\u00C9", ui::KeyEquivalent{U'\u00E9'}},
        {Qt::Key_Return, "\r", ui::KeyEquivalent::return_},
        {Qt::Key_Enter, "\r", ui::KeyEquivalent::return_},
        {Qt::Key_Escape, "\x1b", ui::KeyEquivalent::escape},
        {Qt::Key_Backspace, "\b", ui::KeyEquivalent::delete_},
        {Qt::Key_Delete, "", ui::KeyEquivalent::deleteForward},
        {Qt::Key_Backtab, "", ui::KeyEquivalent::tab},
        {Qt::Key_Left, "", ui::KeyEquivalent::leftArrow},
        {Qt::Key_PageDown, "", ui::KeyEquivalent::pageDown},
        {Qt::Key_Space, " ", ui::KeyEquivalent::space},
        {Qt::Key_Shift, "", std::nullopt},
        {Qt::Key_Control, "", std::nullopt},
        {Qt::Key_F5, "", std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(InputTranslation::keyOf(testCase.qtKey, testCase.text), testCase.key) << testCase.qtKey;
    }
}

TEST(InputTranslation, KeyEventsCarryTheirPhaseAndTypedTextOnlyWithoutCommandKeys) {
    host::testing::ensureApplication();
    // The key is the plain letter while the characters keep the capital, so shortcuts and typing
    // can each use the form they need.
    const QKeyEvent shiftedA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    const auto typed = InputTranslation::keyEventOf(shiftedA);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->key, ui::KeyEquivalent{'a'});
    EXPECT_EQ(typed->characters, "A");
    EXPECT_EQ(typed->phase, ui::KeyEvent::Phase::down);
    EXPECT_TRUE(InputTranslation::typesText(shiftedA));

    // With Ctrl held Qt delivers the control character 0x13 as text. It must not reach the
    // characters, or Ctrl+S would insert it into a field.
    const QKeyEvent save(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13");
    EXPECT_EQ(InputTranslation::keyEventOf(save)->modifiers, ui::EventModifiers::command);
    EXPECT_EQ(InputTranslation::keyEventOf(save)->characters, "");
    EXPECT_FALSE(InputTranslation::typesText(save));
    // Return carries "\r" as its text but still does not count as typing.
    EXPECT_FALSE(InputTranslation::typesText(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r")));
    EXPECT_TRUE(InputTranslation::typesText(QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier, "\u00E9")))
        << "Alt (AltGr) composes characters";

    // The last argument marks an auto-repeated press, which becomes its own phase and not another
    // down.
    const QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, "", true);
    EXPECT_EQ(InputTranslation::keyEventOf(repeated)->phase, ui::KeyEvent::Phase::repeat);
    const QKeyEvent released(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(InputTranslation::keyEventOf(released)->phase, ui::KeyEvent::Phase::up);
    // Backtab becomes an ordinary tab, so shift has to stay among the modifiers to tell backwards
    // from forwards.
    const QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(InputTranslation::keyEventOf(backtab)->modifiers, ui::EventModifiers::shift);
    // A modifier pressed alone has no key equivalent, so no event comes out.
    EXPECT_FALSE(InputTranslation::keyEventOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier)));
}

TEST(InputTranslation, ScrollsTrackpadPixelsAsTheyAreAndWheelNotchesByThreeLines) {
    host::testing::ensureApplication();
    // Both a pixel and an angle distance are given, and the pixels win: (3, -12) becomes (-3, 12),
    // with only the sign turned.
    const QWheelEvent trackpad({10, 20}, {10, 20}, QPoint(3, -12), QPoint(24, -96), Qt::NoButton, Qt::NoModifier,
                               Qt::ScrollUpdate, false);
    const ui::ScrollEvent fine = InputTranslation::scrollEventOf(trackpad);
    EXPECT_EQ(fine.location, (ui::Point{10, 20}));
    EXPECT_DOUBLE_EQ(fine.deltaX, -3);
    EXPECT_DOUBLE_EQ(fine.deltaY, 12) << "fingers moving up show content further down";
    // A wheel reports no pixels, just an angle, where 120 units are one notch. -120 is one notch
    // towards the user, and three lines of 13 each make 39 with the sign turned.
    const QWheelEvent notch({0, 0}, {0, 0}, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                            Qt::NoScrollPhase, false);
    const ui::ScrollEvent wheel = InputTranslation::scrollEventOf(notch);
    EXPECT_DOUBLE_EQ(wheel.deltaY, 39);
    EXPECT_EQ(wheel.modifiers, ui::EventModifiers::shift);
}

TEST(InputTranslation, ShowsCursorsByStyle) {
    EXPECT_EQ(InputTranslation::cursorOf(ui::PointerStyle::text), Qt::IBeamCursor);
    EXPECT_EQ(InputTranslation::cursorOf(ui::PointerStyle::automatic), Qt::ArrowCursor);
}

}  // namespace

TEST(InputTranslation, TellsInputMethodsNotToPredictOrRememberSensitiveText) {
    const Qt::InputMethodHints secret = InputTranslation::inputMethodHintsOf({.isSensitive = true});
    EXPECT_TRUE(secret.testFlag(Qt::ImhSensitiveData));
    EXPECT_TRUE(secret.testFlag(Qt::ImhHiddenText));
    EXPECT_TRUE(secret.testFlag(Qt::ImhNoPredictiveText));

    // Compared as a whole, so that ordinary text fields get no hint whatever.
    const Qt::InputMethodHints plain = InputTranslation::inputMethodHintsOf({});
    EXPECT_EQ(plain, Qt::ImhNone);

    // A one-time code asks for digits, and with autocorrection off also for no prediction, but
    // neither makes the text count as sensitive.
    const Qt::InputMethodHints code = InputTranslation::inputMethodHintsOf(
        {.autocorrectionDisabled = true, .contentType = ui::TextContentType::oneTimeCode});
    EXPECT_TRUE(code.testFlag(Qt::ImhDigitsOnly));
    EXPECT_TRUE(code.testFlag(Qt::ImhNoPredictiveText));
    EXPECT_FALSE(code.testFlag(Qt::ImhSensitiveData));
}

namespace {

TEST(KeyboardLayout, NamesEachKeyByWhatItTypesWithoutShift) {
    // X keycodes are evdev codes plus 8: 19 is the key right of "9", 35 the key right of "[".
    const auto us = host::KeyboardLayout::named("us");
    const auto fr = host::KeyboardLayout::named("fr");
    // A layout that cannot be found by name comes back empty, and the lines below dereference
    // both.
    ASSERT_TRUE(us && fr);
    EXPECT_EQ(us->unshiftedCharacter(19), U'0');
    EXPECT_EQ(us->unshiftedCharacter(35), U']');
    // Keycode 38 is one physical key, which types "a" on the US layout and "q" on the French one.
    EXPECT_EQ(us->unshiftedCharacter(38), U'a');
    EXPECT_EQ(fr->unshiftedCharacter(19), U'\u00E0');  // à: the digits need shift on this layout
    EXPECT_EQ(fr->unshiftedCharacter(38), U'q');
    EXPECT_EQ(us->unshiftedCharacter(50), std::nullopt);  // shift itself types nothing
    // With the offset of 8, keycode 0 lies below the first key, so there is no character to name.
    EXPECT_EQ(us->unshiftedCharacter(0), std::nullopt);
}

}  // namespace
