#include "Platform/UI/Controls/Toggle.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/internal/StyleKeys.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using controls::ControlPlacement;

// Draws the toggle around its label with the pressed state of the button it is made of.
struct ToggleButtonStyle : ButtonStyle {
    ToggleButtonStyle(ToggleStyle style, bool isOn) : style(style), isOn(isOn) {}
    ToggleStyle style;
    bool isOn;

    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        if (style == ToggleStyle::button) {
            return isOn ? BorderedProminentButtonStyle{}.makeBody(cx, configuration)
                        : BorderedButtonStyle{}.makeBody(cx, configuration);
        }
        const EnvironmentValues& environment = cx.environment();
        const auto& platform = environment.platform();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        // Buttons inside the label keep their own look.
        View label = configuration.label.environment<ButtonStyleKey>(nullptr);
        if (!platform.font) label = label.font(controls::controlFont(platform.controlSize));
        label = label.foregroundStyle(controls::controlPalette(environment).label);
        const bool isSwitch = style == ToggleStyle::switch_;
        View indicator = isSwitch ? controls::switchIndicator(isOn, configuration.isPressed)
                                  : controls::checkboxIndicator(isOn, configuration.isPressed);
        View body;
        if (environment.get<controls::LabelsHiddenKey>()) {
            body = indicator.background(controls::spokenOnly(label));
        } else if (isSwitch) {
            const bool isInForm = environment.get<controls::ControlPlacementKey>() == ControlPlacement::form;
            body = HStack(VerticalAlignment::center, metrics.spacing,
                          {label, isInForm ? View(Spacer()) : View(), indicator});
        } else {
            body = HStack(VerticalAlignment::center, metrics.spacing, {indicator, label});
        }
        return body.contentShape(Rectangle()).opacity(platform.isEnabled ? 1 : controls::disabledOpacity);
    }
};

struct ToggleBody : Component<ToggleBody> {
    View label;
    Binding<bool> isOn;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const ControlPlacement placement = environment.get<controls::ControlPlacementKey>();
        const bool on = isOn.get();
        auto flip = [isOn = isOn] { isOn.set(!isOn.get()); };
        View control;
        if (placement == ControlPlacement::menu) {
            control = Button(controls::withMenuCheckmark(label, on), flip);
        } else {
            ToggleStyle style = environment.get<controls::ToggleStyleKey>();
            if (style == ToggleStyle::automatic)
                style = placement == ControlPlacement::form ? ToggleStyle::switch_ : ToggleStyle::checkbox;
            control = Button(label, flip).buttonStyle(ToggleButtonStyle(style, on));
        }
        AccessibilityTraits traits = AccessibilityTraits::isToggle;
        if (on) traits = traits | AccessibilityTraits::isSelected;
        return controls::accessibilityControl(control, AccessibilityRole::toggle, AccessibilityChildBehavior::combine)
            .accessibilityValue(on ? "on" : "off")
            .accessibilityAddTraits(traits)
            .accessibilityAction(flip);
    }
};

}  // namespace

Toggle::Toggle(std::string title, Binding<bool> isOn) : Toggle(View(Text(std::move(title))), std::move(isOn)) {}

Toggle::Toggle(const Text& title, Binding<bool> isOn) : Toggle(View(title), std::move(isOn)) {}

Toggle::Toggle(View label, Binding<bool> isOn) : View(ToggleBody{.label = std::move(label), .isOn = std::move(isOn)}) {}

}  // namespace ui
