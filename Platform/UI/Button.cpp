/*
 * Turns a label and an action into an element that draws, takes clicks and focus, and reports
 * itself to accessibility. update() asks the button style for a body and reconciles it as the only
 * child, so the look follows the style and the pressed state. Activation goes through trigger(),
 * which runs the action and then tells the enclosing trigger elements.
 */
#include "Platform/UI/Button.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

View PlainButtonStyle::makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const {
    // Disabled buttons dim like the bordered ones, so a plain icon button still looks unavailable.
    const bool isEnabled = cx.environment().platform().isEnabled;
    // Disabled wins over pressed: a disabled button shows 0.4 even while it is held down.
    return configuration.label.opacity(!isEnabled ? 0.4 : configuration.isPressed ? 0.75 : 1.0);
}

namespace detail {

namespace {
std::shared_ptr<const ButtonStyle>& installedButtonStyle() {
    static std::shared_ptr<const ButtonStyle> style;
    return style;
}
}  // namespace

std::shared_ptr<const ButtonStyle> automaticButtonStyle() {
    static const auto plain = std::make_shared<const PlainButtonStyle>();
    const auto& installed = installedButtonStyle();
    return installed ? installed : plain;
}

// Replaces the fallback for buttons whose environment names no style; passing null brings the
// plain style back.
void installAutomaticButtonStyle(std::shared_ptr<const ButtonStyle> style) {
    installedButtonStyle() = std::move(style);
}

void ButtonElement::update(Evaluation& evaluation) {
    const auto& style = environment().platform().buttonStyle;
    Context cx(*this, evaluation);
    const ButtonStyleConfiguration configuration{data().label, isPressed_, data().role};
    View body = (style ? style : automaticButtonStyle())->makeBody(cx, configuration);
    evaluation.statistics().bodiesEvaluated++;
    reconcileOnlyChild(body, environment(), evaluation);
}

void ButtonElement::draw(RenderContext& context) {
    if (isEnabled()) context.noteFocusable(*this);
    // The whole label rectangle takes clicks, not only what it draws.
    context.addHitLeaf(*this, Path(effectiveFrame()));
    renderChildren(context);
}

void ButtonElement::noteFocusables(RenderContext& context) {
    if (isEnabled()) context.noteFocusable(*this);
    Element::noteFocusables(context);
}

// Returns false, and tells no observer, when the button is disabled or has no action.
bool ButtonElement::trigger() {
    if (!isEnabled() || !data().action) return false;
    // Observers above (menus, alerts) learn after the action ran; the action may remove this
    // view, so they are gathered first.
    std::vector<std::function<void()>> observers;
    // Walks from the nearest ancestor outwards, so inner observers are called before outer ones.
    // The callbacks are copied, which keeps them callable even if their elements go away.
    for (Element* e = parent(); e; e = e->parent())
        if (auto* observer = elementAs<ButtonTriggerElement>(e); observer && observer->data().action)
            observers.push_back(observer->data().action);
    // A copy, because the action may destroy this element and its data while it is still running.
    // Nothing after this point may touch members.
    auto action = data().action;
    action();
    for (auto& observer : observers) observer();
    return true;
}

void ButtonElement::setPressed(bool isPressed) {
    // Repeated reports of the same state stop here and do not mark the element dirty again.
    if (isPressed_ == isPressed) return;
    isPressed_ = isPressed;
    markDirty();
}

namespace {
// Whether something in the label reads as selected (a chosen map pin, a checked swatch): the
// button then does, as it is the one element a person reaches.
bool showsSelection(const std::vector<AccessibilityNode>& nodes) {
    // Searches nested nodes too, so a selected mark deep inside the label still counts.
    for (const auto& node : nodes)
        if (node.traits.contains(AccessibilityTraits::isSelected) || showsSelection(node.children)) return true;
    return false;
}
}  // namespace

void ButtonElement::buildAccessibility(AccessibilityBuilder& builder) {
    // The label's nodes are collected rather than published, then merged into one leaf, so the
    // button appears as a single element with their combined label and value.
    const auto children = builder.collect([&] { buildChildrenAccessibility(builder); });
    AccessibilityNode node;
    node.role = AccessibilityRole::button;
    node.traits = AccessibilityTraits::isButton;
    if (showsSelection(children)) node.traits = node.traits | AccessibilityTraits::isSelected;
    node.label = combinedLabel(children);
    node.value = combinedValue(children);
    AccessibilityActions actions;
    if (isEnabled())
        actions.activate = [this, alive = lifetime().token()] {
            // The action can outlive the element, so the lifetime token is checked before this is
            // used. trigger() then tests again whether the button is enabled, as that may have
            // changed since the node was built.
            if (!alive.expired()) trigger();
        };
    node.hasDefaultAction = true;
    builder.addLeaf(*this, std::move(node), std::move(actions));
}

}  // namespace detail

Button::Button(std::string title, std::function<void()> action, std::optional<ButtonRole> role)
    : Button(View(Text(std::move(title))), std::move(action), role) {}

Button::Button(const Text& title, std::function<void()> action, std::optional<ButtonRole> role)
    : Button(View(title), std::move(action), role) {}

Button::Button(View label, std::function<void()> action, std::optional<ButtonRole> role)
    : View(detail::ButtonElement::make(detail::ButtonData{std::move(label), std::move(action), role})) {}

}  // namespace ui
