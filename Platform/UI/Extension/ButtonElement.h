#pragma once

// A button: its style's body around the label, pressed while the pointer holds it down,
// activated by a click released inside, by Space or Return while focused, by its keyboard
// shortcut or by its accessibility action.

#include "Platform/UI/Button.h"
#include "Platform/UI/Extension/DataNode.h"

namespace ui::detail {

struct ButtonData {
    View label;
    std::function<void()> action;
    std::optional<ButtonRole> role;
};

class ButtonElement final : public DataElement<ButtonElement, ButtonData> {
public:
    ButtonElement() { countAsFocusable(); }
    void update(Evaluation& evaluation) override;
    void noteFocusables(RenderContext& context) override;
    bool isTransparent() const override { return true; }
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override { return "Button"; }

    bool isEnabled() const { return environment().platform().isEnabled; }
    // Runs the action if the button is enabled; true when it ran.
    bool trigger();
    void setPressed(bool isPressed);
    bool isPressed() const { return isPressed_; }

private:
    bool isPressed_ = false;
};

// The style of buttons when the environment names none: the one installed for the program, or
// the plain label when none is.
std::shared_ptr<const ButtonStyle> automaticButtonStyle();
// Installs the style of buttons that name none, for the whole program. The layers above core
// draw the desktop's chrome: a program linking the whole view layer (`ui`) gets the controls'
// look installed before main runs (Aggregate/), so core needs nothing from them.
void installAutomaticButtonStyle(std::shared_ptr<const ButtonStyle> style);

}  // namespace ui::detail
