/*
 * Builds pull-down menus, split buttons and context menus. Outside a parent menu, each is an
 * anchor view handed to presentingMenu with the items and a binding to an open flag kept in
 * component state. Clicks and accessibility actions set that flag to true. MenuBody picks the form
 * from the placement and from whether there is a primary action, while a context menu hangs from
 * an invisible view placed at the click.
 */
#include "Platform/UI/Controls/Menu.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/AutomaticStyles.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/internal/MenuPanel.h"
#include "Platform/UI/Controls/internal/StyleKeys.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

using controls::ControlPlacement;

const PresentationPlacement pullDown = PresentationPlacement::anchored(Edge::bottom, HorizontalAlignment::leading);

// Hidden from accessibility, so a button that shows nothing else needs a label of its own, as the
// split button's indicator does.
View chevronDown() {
    return Image::system("chevron.down").font(Font::system(8, FontWeight::bold)).accessibilityHidden(true);
}

// A borderless menu: the label alone, dimmed while pressed.
struct BorderlessMenuStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const bool isEnabled = cx.environment().platform().isEnabled;
        return configuration.label.foregroundStyle(controls::controlPalette(cx.environment()).label)
            .opacity(!isEnabled                ? controls::disabledOpacity
                     : configuration.isPressed ? 0.6
                                               : 1)
            .contentShape(Rectangle());
    }
};

// An empty primaryAction means a plain menu; indicatorLabel is used by the split button alone.
struct MenuBody : Component<MenuBody> {
    View label;
    View content;
    std::function<void()> primaryAction;
    std::string indicatorLabel;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        // Inside another menu this becomes a submenu, and the primary action and the menu style
        // and indicator settings have no effect.
        if (environment.get<controls::ControlPlacementKey>() == ControlPlacement::menu)
            return controls::submenu(label, content);
        auto isOpen = cx.state<bool>("open", false);
        auto open = [isOpen] { isOpen.set(true); };
        // Returns before the style and indicator keys are read, so a split button always shows its
        // chevron.
        if (primaryAction) return splitButton(cx, isOpen.binding(), open);

        const MenuStyle style = environment.get<controls::MenuStyleKey>();
        const Visibility indicator = environment.get<controls::MenuIndicatorKey>();
        // An explicit visible shows the chevron even on a borderless menu; automatic shows it for
        // every style but borderless.
        const bool showsIndicator = indicator == Visibility::visible ||
                                    (indicator == Visibility::automatic && style != MenuStyle::borderlessButton);
        View face = showsIndicator ? View(HStack(VerticalAlignment::center, 5, {label, chevronDown()})) : label;
        View button = Button(face, open);
        // For the other menu styles the button keeps the button style of the environment.
        if (style == MenuStyle::borderlessButton) button = button.buttonStyle(BorderlessMenuStyle{});
        View anchor =
            controls::accessibilityControl(button, AccessibilityRole::popUpButton, AccessibilityChildBehavior::combine)
                .accessibilityAction(open);
        return controls::presentingMenu(anchor, isOpen.binding(), content, pullDown);
    }

    // Both parts sit on one bezel of the environment's button style, split by a hairline.
    View splitButton(Context& cx, Binding<bool> isOpen, std::function<void()> open) const {
        const EnvironmentValues& environment = cx.environment();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        std::shared_ptr<const ButtonStyle> style = environment.platform().buttonStyle;
        // makeBody is called directly on the style below, so a missing one must be replaced by the
        // automatic style first.
        if (!style) style = controls::automaticButtonStyle();
        const bool isProminent = dynamic_cast<const BorderedProminentButtonStyle*>(style.get()) != nullptr ||
                                 dynamic_cast<const GlassProminentButtonStyle*>(style.get()) != nullptr;
        const Color separator =
            isProminent ? Color::white.opacity(0.45) : controls::controlPalette(environment).separator;
        // Both parts get this style in place of the environment's, or each would draw a second
        // bezel inside the shared one.
        controls::SplitPartStyle partStyle;
        partStyle.bezelStyle = style;
        View indicator = controls::accessibilityControl(Button(chevronDown(), open).buttonStyle(partStyle),
                                                        AccessibilityRole::popUpButton)
                             .accessibilityLabel(indicatorLabel)
                             .accessibilityAction(open);
        // Zero spacing makes the parts meet at the hairline, which takes 60% of the control
        // height: 18 for a height of 30.
        View parts = HStack(VerticalAlignment::center, 0,
                            {Button(label, primaryAction).buttonStyle(partStyle),
                             Rectangle().fill(separator).frame(1, metrics.height * 0.6), indicator});
        // The shared bezel is always drawn unpressed; the part under the pointer shows the press
        // by dimming itself.
        View split =
            style->makeBody(cx, ButtonStyleConfiguration{.label = parts, .isPressed = false, .role = std::nullopt});
        return controls::presentingMenu(split, isOpen, content, pullDown);
    }
};

// Opens a menu where the secondary click happened.
struct ContextMenuModifier : ViewModifier<ContextMenuModifier> {
    View items;

    View body(Context& cx, View content) const {
        auto isOpen = cx.state<bool>("open", false);
        // Holds the point of the last secondary click, or nullopt to leave the anchor at the
        // centre of the overlay.
        auto location = cx.state<std::optional<Point>>("location", std::nullopt);
        // The menu hangs from an invisible point where the click was (the centre when it was
        // opened by its accessibility action).
        PresentationPlacement placement = PresentationPlacement::anchored(Edge::bottom, HorizontalAlignment::leading);
        // No gap, so the menu starts right at the click.
        placement.spacing = 0;
        View menu = controls::presentingMenu(Color::clear.frame(1, 1), isOpen.binding(), items, placement);
        if (location.get()) menu = menu.position(location.get()->x, location.get()->y);
        // The anchor lies over the content, so it must not take clicks meant for what is below.
        menu = menu.allowsHitTesting(false);
        return detail::onSecondaryClick(content,
                                        [isOpen, location](Point at) {
                                            // The location is set before the flag, so the menu
                                            // does not open at the point of an earlier click.
                                            location.set(at);
                                            isOpen.set(true);
                                        })
            .overlay(menu)
            .accessibilityAction(controls::platformText("Show Menu", cx.environment()), [isOpen, location] {
                // Clears the point of an earlier click, which would otherwise place the menu there
                // again.
                location.set(std::nullopt);
                isOpen.set(true);
            });
    }
};

}  // namespace

namespace controls {

// Draws no bezel, since the split button puts one around both parts.
View SplitPartStyle::makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const {
    const controls::ControlMetrics metrics = controls::controlMetrics(cx.environment());
    // Half the usual padding goes on each side, so a metric of 12 gives 6 left and 6 right. The
    // content shape makes that padding clickable.
    return configuration.label.padding(EdgeSet::horizontal, metrics.horizontalPadding * 0.5)
        .frame({.minHeight = metrics.height})
        .opacity(configuration.isPressed ? 0.55 : 1)
        .contentShape(Rectangle());
}

}  // namespace controls

Menu::Menu(std::string title, View content) : Menu(View(Text(std::move(title))), std::move(content)) {}

// The null primary action selects the plain form in MenuBody.
Menu::Menu(View label, View content)
    : View(MenuBody{
          .label = std::move(label), .content = std::move(content), .primaryAction = nullptr, .indicatorLabel = {}}) {}

// With an empty primaryAction this too gives a plain menu, and indicatorLabel goes unused.
Menu::Menu(View label, View content, std::function<void()> primaryAction, std::string indicatorLabel)
    : View(MenuBody{.label = std::move(label),
                    .content = std::move(content),
                    .primaryAction = std::move(primaryAction),
                    .indicatorLabel = std::move(indicatorLabel)}) {}

View applyContextMenu(const View& content, View items) {
    return content.modifier(ContextMenuModifier{.items = std::move(items)});
}

}  // namespace ui
