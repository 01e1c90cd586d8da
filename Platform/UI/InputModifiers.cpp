/*
 * Wraps views in elements that take or steer input, and defines how the hit-testing, content-shape
 * and focus elements behave. Each modifier packs its options into a data struct and passes it to
 * wrap together with the content, which is why the struct's first member is left empty. While
 * updating, the focus elements register with the window or hand its focus state down to their
 * subtree. While drawing, elements report hit areas and focusable views to the render context, so
 * what they report depends on the state set by the elements around them.
 */
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

void HitTestingElement::draw(RenderContext& context) {
    const bool wasEnabled = context.isHitTestingEnabled;
    // Combined with the outer setting, so allowing hits inside a disabled subtree does not bring
    // them back. The old value is restored after the children, so views drawn next are not
    // affected.
    context.isHitTestingEnabled = wasEnabled && data().isEnabled;
    renderChildren(context);
    context.isHitTestingEnabled = wasEnabled;
}

void ContentShapeElement::draw(RenderContext& context) {
    // The shape takes input for the whole view, beneath what the content draws.
    const Rect bounds = effectiveFrame();
    // Added before the children are rendered, since the order of adding is what places the shape
    // beneath their own hit areas.
    context.addHitLeaf(*this, data().shape.path(bounds, environment().platform().layoutDirection));
    renderChildren(context);
}

FocusBindingElement::~FocusBindingElement() {
    // The window keeps plain pointers, so an element that registered has to take itself out before
    // it is gone. The window may already be absent here, unlike in update, which relies on having
    // one.
    if (isCounted_ && window()) std::erase(window()->focusBindings, this);
}

void FocusBindingElement::update(Evaluation& evaluation) {
    // update can run many times; the flag keeps the element in the window's list just once.
    if (!isCounted_) {
        window()->focusBindings.push_back(this);
        isCounted_ = true;
    }
    updateContent(evaluation, data().content);
}

void FocusableElement::update(Evaluation& evaluation) {
    // The subtree reads whether this view has focus (IsFocusedKey).
    const bool isFocused = window()->focused == this;
    // When the inherited value already agrees, the content takes the environment as it is and no
    // copy is needed. Otherwise a changed copy is passed down, also to switch focus off: an
    // unfocused view inside a focused one hands down false. Since focus is read here, a change
    // reaches the subtree only through another update.
    if (isFocused == environment().platform().isFocused) return updateContent(evaluation, data().content);
    EnvironmentValues inside = environment();
    inside.mutablePlatform().isFocused = isFocused;
    reconcileOnlyChild(data().content, inside, evaluation);
}

// Shared by draw and noteFocusables, so both apply the same test: a disabled view is left out even
// if marked focusable.
void FocusableElement::noteIfFocusable(RenderContext& context) {
    if (data().isFocusable && environment().platform().isEnabled) context.noteFocusable(*this);
}

void FocusableElement::draw(RenderContext& context) {
    // Noted ahead of the children, so an outer view comes before the focusable views inside it.
    noteIfFocusable(context);
    renderChildren(context);
}

// Reports this view just as draw does but renders nothing itself; the base class carries on from
// there.
void FocusableElement::noteFocusables(RenderContext& context) {
    noteIfFocusable(context);
    Element::noteFocusables(context);
}

namespace {
Gesture tapGesture(int count, std::function<void(Point, EventModifiers)> action) {
    return TapGesture(count).onEnded(std::move(action));
}
}  // namespace

View onTap(const View& content, int count, std::function<void(Point, EventModifiers)> action) {
    // Taps and long presses have the fixed priority 0; only gesture() lets the caller choose
    // another.
    return wrap<GestureElement>(content, GestureData{{}, tapGesture(count, std::move(action)), 0});
}

View onLongPress(const View& content, double minimumDuration, std::function<void()> action,
                 std::function<void(bool)> onPressingChanged) {
    // One gesture serves both callbacks: `action` runs when the press ends as a long press,
    // `onPressingChanged` on its changes.
    return wrap<GestureElement>(
        content,
        GestureData{
            {},
            LongPressGesture(minimumDuration).onEnded(std::move(action)).onChanged(std::move(onPressingChanged)),
            0});
}

View gesture(const View& content, const Gesture& gesture, int priority) {
    return wrap<GestureElement>(content, GestureData{{}, gesture, priority});
}

View onHover(const View& content, std::function<void(bool)> action) {
    // HoverData has a slot for each kind of callback. This fills the first and onContinuousHover
    // the second, leaving the other an empty function.
    return wrap<HoverElement>(content, HoverData{{}, std::move(action), {}});
}

View onContinuousHover(const View& content, std::function<void(HoverPhase)> action) {
    return wrap<HoverElement>(content, HoverData{{}, {}, std::move(action)});
}

View onButtonTriggered(const View& content, std::function<void()> action) {
    return wrap<ButtonTriggerElement>(content, ActionDataForInput{{}, std::move(action)});
}

View onSecondaryClick(const View& content, std::function<void(Point)> action) {
    return wrap<SecondaryClickElement>(content, SecondaryClickData{{}, std::move(action)});
}

View draggable(const View& content, std::string payload) {
    return wrap<DraggableElement>(content, DraggableData{{}, std::move(payload)});
}

View dropDestination(const View& content, std::function<bool(const std::vector<std::string>&, Point)> action,
                     std::function<void(bool)> isTargeted) {
    return wrap<DropDestinationElement>(content, DropDestinationData{{}, std::move(action), std::move(isTargeted)});
}

View pointerStyle(const View& content, PointerStyle style) {
    return wrap<PointerStyleElement>(content, PointerStyleData{{}, style});
}

View allowsHitTesting(const View& content, bool isEnabled) {
    return wrap<HitTestingElement>(content, HitTestingData{{}, isEnabled});
}

View contentShape(const View& content, const Shape& shape) {
    return wrap<ContentShapeElement>(content, ContentShapeData{{}, shape});
}

View focusable(const View& content, bool isFocusable) {
    return wrap<FocusableElement>(content, FocusableData{{}, isFocusable});
}

View focusBinding(const View& content, std::function<bool()> isBound, std::function<void(bool)> setBound) {
    return wrap<FocusBindingElement>(content, FocusBindingData{{}, std::move(isBound), std::move(setBound)});
}

View focusEffectDisabled(const View& content, bool isDisabled) {
    return wrap<FocusEffectElement>(content, FlagData{{}, isDisabled});
}

View focusSection(const View& content) { return wrap<FocusSectionElement>(content, FlagData{{}, true}); }

View focusScope(const View& content, Namespace scope) { return content; }

View onKeyPress(const View& content, const KeyEquivalent* key, std::function<KeyPressResult(const KeyPress&)> action) {
    // A null key is passed on as nullopt. The key is copied, so the pointer needs to be valid only
    // during this call.
    return wrap<KeyPressElement>(
        content, KeyPressData{{}, key ? std::optional<KeyEquivalent>(*key) : std::nullopt, std::move(action)});
}

View onSubmit(const View& content, std::function<void()> action) {
    // Submit, exit and delete share one element type and differ by Kind. Move commands have their
    // own, as their action takes a direction.
    return wrap<CommandElement>(content, CommandData{{}, CommandData::Kind::submit, std::move(action)});
}

View onExitCommand(const View& content, std::function<void()> action) {
    return wrap<CommandElement>(content, CommandData{{}, CommandData::Kind::exit, std::move(action)});
}

View onDeleteCommand(const View& content, std::function<void()> action) {
    return wrap<CommandElement>(content, CommandData{{}, CommandData::Kind::delete_, std::move(action)});
}

View onMoveCommand(const View& content, std::function<void(MoveCommandDirection)> action) {
    return wrap<MoveCommandElement>(content, MoveCommandData{{}, std::move(action)});
}

View keyboardShortcut(const View& content, const KeyboardShortcut* shortcut) {
    // Without a shortcut the content comes back unwrapped, so no element is added.
    if (!shortcut) return content;
    return wrap<ShortcutElement>(content, ShortcutData{{}, *shortcut});
}

View keyboardShortcutKey(const View& content, const KeyEquivalent& key,
                         const std::optional<EventModifiers>& modifiers) {
    // Command stands in only when no modifiers are given; an empty set passed explicitly is kept,
    // so the key can work alone.
    return wrap<ShortcutElement>(content,
                                 ShortcutData{{}, KeyboardShortcut{key, modifiers.value_or(EventModifiers::command)}});
}

View onTextInput(const View& content, std::function<bool(const TextInputEvent&)> action) {
    return wrap<TextInputElement>(content, TextInputData{{}, std::move(action)});
}

}  // namespace ui::detail
