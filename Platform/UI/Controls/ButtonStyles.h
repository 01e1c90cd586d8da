#pragma once

// The desktop's button styles, set for a subtree with `.buttonStyle(...)`:
//
//   ui::Button("Save", save).buttonStyle(ui::BorderedProminentButtonStyle{})
//   ui::Button(ui::Label("Run", "play.fill"), run).buttonStyle(ui::GlassProminentButtonStyle{}).controlSize(ui::ControlSize::large)
//
// - bordered: a raised bezel at the height of the control size (mini 16, small 20, regular 24,
//   large 30, extra large 36 points, growing with the text size);
// - bordered prominent: the bezel filled with the tint (red for destructive buttons without
//   a tint of their own);
// - borderless: the label alone in the tint, dimmed while pressed;
// - glass and glass prominent: the label on an interactive glass capsule, the prominent one
//   tinted;
// - plain (PlainButtonStyle in Button.h): the label as it is.
// Without a style, buttons are bordered in windows, rows in menus and borderless icons in
// toolbars. `.buttonBorderShape(...)` changes the outline of bordered and glass bezels (by
// default a rounded rectangle for bordered styles and a capsule for glass). Destructive buttons
// draw their label in red, or in the tint set on them; a disabled button (or one in a disabled
// subtree) is dimmed. A close-role button given an empty label shows the platform's
// close symbol, spoken "Close"; a cancel-role one shows "Cancel".

#include <cstdint>

#include "Platform/UI/Button.h"

namespace ui {

// The outline of a button's bezel.
struct ButtonBorderShape {
    enum class Kind : std::uint8_t { automatic, capsule, circle, roundedRectangle };
    Kind kind = Kind::automatic;
    double cornerRadius = 0;  // roundedRectangle; 0 takes the control size's radius

    static ButtonBorderShape automatic() { return {}; }
    static ButtonBorderShape capsule() { return {Kind::capsule, 0}; }
    static ButtonBorderShape circle() { return {Kind::circle, 0}; }
    static ButtonBorderShape roundedRectangle(double cornerRadius = 0) {
        return {Kind::roundedRectangle, cornerRadius};
    }
    friend bool operator==(const ButtonBorderShape&, const ButtonBorderShape&) = default;
};

View applyButtonBorderShape(const View& content, ButtonBorderShape shape);

struct BorderedButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

struct BorderedProminentButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

struct BorderlessButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

struct GlassButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

struct GlassProminentButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

// The style buttons take when none is set: bordered, or the look of the menu or toolbar
// they are in.
struct AutomaticButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

}  // namespace ui
