/*
 * Draws a prominent floating button and attaches it to other content as an overlay. The factory
 * function packs the title, symbol and action into a closure; the modifier calls that closure
 * while the button is presented, then adds the inset, transition and placement. The button itself
 * knows nothing of its position or visibility.
 */
#include "DODivadComponents/PelyxFloatingButton.h"

#include "DODivadComponents/PelyxButtonChrome.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Transition.h"

ui::Alignment alignment(PelyxFloatingPosition position) {
    switch (position) {
        case PelyxFloatingPosition::bottomTrailing: return ui::Alignment::bottomTrailing;
        case PelyxFloatingPosition::bottomLeading: return ui::Alignment::bottomLeading;
        case PelyxFloatingPosition::bottomCenter: return ui::Alignment::bottom;
        case PelyxFloatingPosition::topTrailing: return ui::Alignment::topTrailing;
        case PelyxFloatingPosition::topLeading: return ui::Alignment::topLeading;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it gets
    // the modifier's default corner.
    return ui::Alignment::bottomTrailing;
}

ui::View PelyxFloatingButton::body(ui::Context&) const {
    // Label contrast and chrome must be given the same variant and role, since the label colour is
    // chosen for the fill the chrome tints with.
    constexpr auto variant = PelyxButtonVariant::prominent;
    const ui::View label = ui::Label(title, ui::Image::system(systemImage))
                               .labelStyle(isExtended ? ui::LabelStyle::titleAndIcon : ui::LabelStyle::iconOnly)
                               .modifier(pelyxButtonLabelContrast(variant, std::nullopt));
    return ui::Button(label, action)
        .buttonBorderShape(isExtended ? ui::ButtonBorderShape::capsule() : ui::ButtonBorderShape::circle())
        .modifier(pelyxButtonChrome(variant, std::nullopt, PelyxControlSize::large))
        .modifier(pelyxHitTarget())
        .help(title.plainText());
}

ui::View PelyxFloatingButtonModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::Transition transition =
        reduceMotion ? ui::Transition::opacity() : ui::Transition::opacity().combined(ui::Transition::scale());
    const double inset = theme.spacing().md;
    // The function is tested before it is called, so a modifier without a button shows nothing.
    // The padding belongs to the floating view and is what holds the button off the content's
    // edges.
    const ui::View floating =
        ui::when(isPresented && button, [&] { return button().padding(inset).transition(transition); });
    const ui::Alignment placement = alignment(position);
    // The stack stays in place while its child comes and goes, so the animation is attached to
    // something that outlasts the button.
    return content.overlay(
        ui::ZStack(placement, {floating}).animation(theme.animation(PelyxMotionSpeed::fast, reduceMotion), isPresented),
        placement);
}

PelyxFloatingButtonModifier pelyxFloatingButton(ui::Text title, std::string systemImage, std::function<void()> action,
                                                const PelyxFloatingButtonOptions& options) {
    PelyxFloatingButtonModifier modifier;
    modifier.position = options.position;
    modifier.isPresented = options.isPresented;
    modifier.button = [title = std::move(title), systemImage = std::move(systemImage), action = std::move(action),
                       isExtended = options.isExtended] {
        // The closure can run many times, so it copies its captures into each button instead of
        // moving them out.
        return PelyxFloatingButton{
            .title = title, .systemImage = systemImage, .isExtended = isExtended, .action = action};
    };
    return modifier;
}
