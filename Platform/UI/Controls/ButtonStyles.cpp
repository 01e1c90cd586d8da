/*
 * Draws the button styles through one shared component. Each style's makeBody picks a ButtonLook
 * and hands it with the configuration to chromeFor; ButtonChrome then reads the control metrics,
 * palette, tint and border shape from the environment and builds the bezel. The automatic style
 * picks its look from the placement the button is in. Pressed state arrives with the
 * configuration, while hover is kept in a state slot of the chrome itself.
 */
#include "Platform/UI/Controls/ButtonStyles.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/AutomaticStyles.h"
#include "Platform/UI/Controls/internal/MenuPanel.h"
#include "Platform/UI/Glass.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using controls::ControlPlacement;
using controls::ControlPlacementKey;

struct ButtonBorderShapeKey {
    using Value = ButtonBorderShape;
    // Without a shape set above, the kind is automatic and bezelShape falls through to the look's
    // own outline.
    static Value defaultValue() { return {}; }
};

// The bezel's outline: the border shape set for the subtree, else the look's own.
Shape bezelShape(const ButtonBorderShape& border, double automaticRadius, bool isCapsuleByDefault) {
    switch (border.kind) {
        case ButtonBorderShape::Kind::capsule: return Capsule();
        case ButtonBorderShape::Kind::circle: return Circle();
        case ButtonBorderShape::Kind::roundedRectangle:
            // A radius of 0 or less means none was given: with an automatic radius of 6, a border
            // radius of 0 gives 6 and one of 10 gives 10.
            return RoundedRectangle(border.cornerRadius > 0 ? border.cornerRadius : automaticRadius,
                                    RoundedCornerStyle::continuous);
        case ButtonBorderShape::Kind::automatic: break;
    }
    // Both branches are wrapped in Shape because the conditional needs one common type.
    return isCapsuleByDefault ? Shape(Capsule())
                              : Shape(RoundedRectangle(automaticRadius, RoundedCornerStyle::continuous));
}

// A circular bezel is as wide as it is high.
struct SquareWhen : ViewModifier<SquareWhen> {
    // When false the content passes through untouched, so callers can apply the modifier
    // unconditionally in a chain.
    bool isSquare = false;
    View body(Context&, View content) const { return isSquare ? content.aspectRatio(1.0) : content; }
};

enum class ButtonLook : std::uint8_t {
    bordered,
    borderedProminent,
    borderless,
    glass,
    glassProminent,
    menuItem,
    toolbar
};

// The label a button shows: its own, or the platform's for a close or cancel role.
View resolvedLabel(const View& label, std::optional<ButtonRole> role, const EnvironmentValues& environment) {
    // A label given by the caller wins over the role's; the role only fills in an empty one. With
    // any other role an empty label stays empty.
    if (!label.isEmpty()) return label;
    if (role == ButtonRole::close)
        return Image::system("xmark").accessibilityLabel(controls::platformText("Close", environment));
    if (role == ButtonRole::cancel) return Text(controls::platformText("Cancel", environment));
    return label;
}

// The one place where every look is drawn. As a component it is evaluated with its own Context,
// which gives each button its own hover slot.
struct ButtonChrome : Component<ButtonChrome> {
    View label;
    bool isPressed = false;
    std::optional<ButtonRole> role;
    ButtonLook look = ButtonLook::bordered;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const auto& platform = environment.platform();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        const bool isDestructive = role == ButtonRole::destructive;
        // A destructive button is red unless a tint was set for it.
        const std::optional<Color>& explicitTint = platform.tint;
        // Order of choice: a tint from the environment, then red for a destructive role, then the
        // accent colour. A destructive button under a green tint is therefore green.
        const Color tint = explicitTint ? *explicitTint : isDestructive ? Color::red : Color::accentColor;
        // Used by the looks whose label is otherwise the palette's colour, so that only
        // destructive labels take the tint there.
        const Color destructiveLabel = explicitTint ? *explicitTint : Color::red;
        auto isHovered = cx.state<bool>("hovered", false);
        const ButtonBorderShape& border = environment.get<ButtonBorderShapeKey>();
        const bool isCircle = border.kind == ButtonBorderShape::Kind::circle;

        View text = resolvedLabel(label, role, environment);
        // A font set on the button (or above it) wins over the control size's font.
        if (!platform.font) text = text.font(controls::controlFont(platform.controlSize));
        // Under Reduce Transparency a disabled bezel stays solid and only its label dims.
        const bool keepsSolidBezel = platform.accessibilityReduceTransparency &&
                                     (look == ButtonLook::bordered || look == ButtonLook::borderedProminent);
        // Dims the label before the bezel is put behind it; the opacity at the end of this body is
        // then left at 1, or the label would be dimmed twice.
        if (keepsSolidBezel && !platform.isEnabled) text = text.opacity(controls::disabledOpacity);

        View chrome;
        switch (look) {
            case ButtonLook::bordered:
            case ButtonLook::borderedProminent: {
                const bool isProminent = look == ButtonLook::borderedProminent;
                const Shape shape = bezelShape(border, metrics.cornerRadius, false);
                // Pressed wins over hovered, which wins over the resting colour. The prominent
                // fill replaces this choice and has no hover colour.
                Color fill = isPressed ? palette.bezelPressed : isHovered.get() ? palette.bezelHovered : palette.bezel;
                if (isProminent) fill = isPressed ? controls::pressedTint(tint) : tint;
                const Color foreground = isProminent ? Color::white : isDestructive ? destructiveLabel : palette.label;
                // The minimum width equals the height, so a one-letter label gets a bezel at least
                // as wide as it is high. A circle drops the horizontal padding, since SquareWhen
                // already ties width to height. Fill, stroke and hit area share one shape, so
                // clicks outside the rounded corners miss.
                chrome = text.foregroundStyle(foreground)
                             .padding(EdgeSet::horizontal, isCircle ? 0 : metrics.horizontalPadding)
                             .frame({.minWidth = metrics.height, .minHeight = metrics.height})
                             .modifier(SquareWhen{.isSquare = isCircle})
                             .background(shape.fill(fill).shadow(palette.bezelShadow, 0.5, 0, 0.5))
                             .overlay(shape.strokeBorder(isProminent ? Color::clear : palette.bezelStroke, 1))
                             .contentShape(shape);
                break;
            }
            case ButtonLook::borderless:
                // There is no bezel to show the press, so the label itself fades to 0.55. The
                // rectangle makes the gaps between glyphs clickable too.
                chrome = text.foregroundStyle(tint).opacity(isPressed ? 0.55 : 1).contentShape(Rectangle());
                break;
            case ButtonLook::glass:
            case ButtonLook::glassProminent: {
                const bool isProminent = look == ButtonLook::glassProminent;
                // Only the prominent variant adds a tint to the glass; the plain one keeps it
                // clear of the button's colour.
                Glass glass = Glass::regular().interactive();
                if (isProminent) glass = glass.tint(tint);
                // Glass is 4 points larger than a bordered bezel in minimum size: a metrics height
                // of 24 gives 28. The press shows as a slight shrink. The shape is built with the
                // capsule default, and the hit area repeats it so both follow the same border
                // shape.
                chrome = text.foregroundStyle(isProminent     ? Color::white
                                              : isDestructive ? destructiveLabel
                                                              : palette.label)
                             .padding(EdgeSet::horizontal, isCircle ? 0 : metrics.horizontalPadding + 4)
                             .frame({.minWidth = metrics.height + 4, .minHeight = metrics.height + 4})
                             .modifier(SquareWhen{.isSquare = isCircle})
                             .scaleEffect(isPressed ? 0.97 : 1)
                             .glassEffect(glass, bezelShape(border, metrics.cornerRadius, true))
                             .contentShape(bezelShape(border, metrics.cornerRadius, true));
                break;
            }
            case ButtonLook::menuItem:
                // Pressed counts as highlighted as well, so the row stays lit during a press even
                // if hover is not reported.
                chrome = controls::menuRow(text, isHovered.get() || isPressed, isDestructive);
                break;
            case ButtonLook::toolbar: {
                // Toolbar buttons have a fixed radius and a minimum of 28 by 28 points,
                // independent of the control size and the border shape. The fill is clear at rest,
                // and a Label shows its icon only.
                const RoundedRectangle shape(6, RoundedCornerStyle::continuous);
                const Color fill = isPressed         ? palette.track
                                   : isHovered.get() ? palette.track.opacity(0.6)
                                                     : Color::clear;
                chrome = text.foregroundStyle(isDestructive ? destructiveLabel : palette.label)
                             .labelStyle(LabelStyle::iconOnly)
                             .padding(EdgeSet::horizontal, 6)
                             .frame({.minWidth = 28, .minHeight = 28})
                             .background(shape.fill(fill))
                             .contentShape(shape);
                break;
            }
        }
        // Dims the whole button when disabled, except where the solid bezel was kept and the label
        // alone has been dimmed. Hover is tracked for every look, though only the bordered, menu
        // and toolbar looks read it.
        return chrome.opacity(platform.isEnabled || keepsSolidBezel ? 1 : controls::disabledOpacity)
            .onHover([isHovered](bool hovering) { isHovered.set(hovering); });
    }
};

View chromeFor(const ButtonStyleConfiguration& configuration, ButtonLook look) {
    return ButtonChrome{
        .label = configuration.label, .isPressed = configuration.isPressed, .role = configuration.role, .look = look};
}

}  // namespace

// The named styles ignore their Context: ButtonChrome reads the environment when it is evaluated
// itself.
View BorderedButtonStyle::makeBody(Context&, const ButtonStyleConfiguration& configuration) const {
    return chromeFor(configuration, ButtonLook::bordered);
}

View BorderedProminentButtonStyle::makeBody(Context&, const ButtonStyleConfiguration& configuration) const {
    return chromeFor(configuration, ButtonLook::borderedProminent);
}

View BorderlessButtonStyle::makeBody(Context&, const ButtonStyleConfiguration& configuration) const {
    return chromeFor(configuration, ButtonLook::borderless);
}

View GlassButtonStyle::makeBody(Context&, const ButtonStyleConfiguration& configuration) const {
    return chromeFor(configuration, ButtonLook::glass);
}

View GlassProminentButtonStyle::makeBody(Context&, const ButtonStyleConfiguration& configuration) const {
    return chromeFor(configuration, ButtonLook::glassProminent);
}

View AutomaticButtonStyle::makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a placement is added. Content and form both end up bordered.
    switch (cx.environment().get<ControlPlacementKey>()) {
        case ControlPlacement::menu: return chromeFor(configuration, ButtonLook::menuItem);
        case ControlPlacement::toolbar: return chromeFor(configuration, ButtonLook::toolbar);
        case ControlPlacement::content:
        case ControlPlacement::form: break;
    }
    return chromeFor(configuration, ButtonLook::bordered);
}

View applyButtonBorderShape(const View& content, ButtonBorderShape shape) {
    // Stored in the environment for the whole subtree; the bordered and glass looks read it, the
    // others have no use for it.
    return content.environment<ButtonBorderShapeKey>(shape);
}

namespace controls {

std::shared_ptr<const ButtonStyle> automaticButtonStyle() {
    // One instance serves all callers, which works because the style has no fields; it is created
    // at the first call.
    static const auto style = std::make_shared<const AutomaticButtonStyle>();
    return style;
}

}  // namespace controls

}  // namespace ui
