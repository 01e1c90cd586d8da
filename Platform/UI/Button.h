#pragma once

// ui::Button: runs an action when clicked (press and release inside it), when activated with
// Space or Return while focused, by its keyboard shortcut, or by its accessibility action.
// Its look comes from the button style of the environment (`.buttonStyle(...)`); a style gets
// the label and whether the button is pressed. A disabled button runs nothing.
//
//   ui::Button("Save", [model] { model->save(); })
//   ui::Button(ui::Label("Close", "xmark"), onClose).buttonStyle(ui::PlainButtonStyle{})
//
//   struct PelyxCardButtonStyle : ui::ButtonStyle {
//       ui::View makeBody(ui::Context&, const ui::ButtonStyleConfiguration& c) const override {
//           return c.label.opacity(c.isPressed ? 0.72 : 1.0);
//       }
//   };

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

class Context;

enum class ButtonRole : std::uint8_t { destructive, cancel, close, confirm };

struct ButtonStyleConfiguration {
    View label;
    bool isPressed = false;
    std::optional<ButtonRole> role;
};

class ButtonStyle {
public:
    virtual ~ButtonStyle() = default;
    virtual View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const = 0;
};

// The label as it is, dimmed while pressed and while disabled: no chrome.
struct PlainButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

class Button : public View {
public:
    // A verbatim title.
    Button(std::string title, std::function<void()> action, std::optional<ButtonRole> role = std::nullopt);
    Button(const char* title, std::function<void()> action, std::optional<ButtonRole> role = std::nullopt)
        : Button(std::string(title), std::move(action), role) {}
    Button(const Text& title, std::function<void()> action, std::optional<ButtonRole> role = std::nullopt);
    Button(View label, std::function<void()> action, std::optional<ButtonRole> role = std::nullopt);
};

}  // namespace ui
