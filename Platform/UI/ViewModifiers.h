#pragma once

// The modifiers every view offers: `ui::View`, primitives, shapes, colours and components
// all derive from `ui::ViewModifiers<Self>`, so `PelyxBadge{.text = "3"}.padding(4)` works
// like `ui::Text("3").padding(4)`. Every modifier returns a new `ui::View`; the receiver is
// not changed.
//
// Lengths are points. Where a modifier takes a closure, the closure runs on the main actor
// after the evaluation or the input event that triggers it, never during a body.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/UI/Alignment.h"
#include "Platform/UI/Angle.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Namespace.h"
#include "Platform/UI/TypeTag.h"
#include "Platform/UI/UnitPoint.h"
#include "Platform/UI/ViewTypes.h"

namespace fnd {
class Task;
}

namespace ui {

class View;
class Text;
class Font;
class Color;
class ShapeStyle;
class Shape;
class Animation;
class Transition;
class Transaction;
class Glass;
class Gesture;
class ButtonStyle;
class EnvironmentValues;
struct KeyboardShortcut;
struct KeyEquivalent;
struct KeyPress;
struct TextInputEvent;
struct AccessibilityTraits;
struct DragValue;
struct Presentation;
enum class FontWeight : std::uint8_t;
enum class FontDesign : std::uint8_t;
enum class DynamicTypeSize : std::uint8_t;
enum class KeyPressResult : std::uint8_t;
enum class GlassEffectTransition : std::uint8_t;
enum class PointerStyle : std::uint8_t;
enum class ImageScale : std::uint8_t;
enum class SymbolRenderingMode : std::uint8_t;
enum class SymbolEffect : std::uint8_t;
enum class SensoryFeedback : std::uint8_t;
template <class T>
class Binding;
template <class T>
class FocusState;
template <class Self>
struct ViewModifier;

// Limits of a flexible frame; unset members leave that limit to the content. An infinite
// maximum takes all the space offered.
//
//   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
struct FrameLimits {
    std::optional<double> minWidth;
    std::optional<double> idealWidth;
    std::optional<double> maxWidth;
    std::optional<double> minHeight;
    std::optional<double> idealHeight;
    std::optional<double> maxHeight;
    Alignment alignment = Alignment::center;
};

// The padding `.padding()` adds without a length.
inline constexpr double defaultPadding = 16;

namespace detail {
#include "Platform/UI/detail/ModifierFunctions.inc"

// ui::View, spelled so that it depends on Self: the modifiers' bodies are checked only when
// used, by which time View is complete.
template <class Self>
struct ViewFor {
    using type = ui::View;
};
}  // namespace detail

template <class Self>
class ViewModifiers {
public:
    // ui::View (spelled through Self; see detail::ViewFor).
    using View = typename detail::ViewFor<Self>::type;

    // --- Layout -----------------------------------------------------------------------------

    // Insets the view by `length` on every edge (negative lengths grow it).
    View padding(double length = defaultPadding) const { return detail::padding(view(), EdgeSet::all, length); }
    // Insets the given edges; without a length, by the default padding.
    View padding(EdgeSet edges, std::optional<double> length = std::nullopt) const {
        return detail::padding(view(), edges, length.value_or(defaultPadding));
    }
    View padding(const EdgeInsets& insets) const { return detail::paddingInsets(view(), insets); }

    // A fixed frame: an axis given a length proposes exactly that to the view and takes it;
    // an axis left out follows the view. The view is placed in the frame by `alignment`.
    View frame(std::optional<double> width, std::optional<double> height,
               Alignment alignment = Alignment::center) const {
        return detail::fixedFrame(view(), width, height, alignment);
    }
    // A flexible frame between minimum and maximum sizes (see FrameLimits).
    View frame(const FrameLimits& limits) const { return detail::flexibleFrame(view(), limits); }
    // Proposes the view its ideal size on both axes (or the chosen ones) whatever is offered.
    View fixedSize(AxisSet axes = AxisSet::both()) const {
        return detail::fixedSize(view(), axes.horizontal, axes.vertical);
    }
    // Stacks give space to higher priorities first (default 0).
    View layoutPriority(double priority) const { return detail::layoutPriority(view(), priority); }
    // Constrains the view to a width/height ratio (nullopt: the view's own ideal ratio).
    View aspectRatio(std::optional<double> ratio = std::nullopt, ContentMode mode = ContentMode::fit) const {
        return detail::aspectRatio(view(), ratio, mode);
    }
    View aspectRatio(Size ratio, ContentMode mode = ContentMode::fit) const {
        return detail::aspectRatio(
            view(), ratio.height > 0 ? std::optional<double>(ratio.width / ratio.height) : std::nullopt, mode);
    }
    // Draws the view moved by (x, y) without changing its layout; x follows the layout
    // direction (positive is toward trailing).
    View offset(double x, double y = 0) const { return detail::offset(view(), x, y); }
    View offset(Size size) const { return detail::offset(view(), size.width, size.height); }
    // Places the view's centre at (x, y) in its parent's space, taking all space offered.
    View position(double x, double y) const { return detail::position(view(), x, y); }
    // Scales the drawing around `anchor` without changing layout.
    View scaleEffect(double scale, UnitPoint anchor = UnitPoint::center) const {
        return detail::scaleEffect(view(), scale, scale, anchor);
    }
    View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center) const {
        return detail::scaleEffect(view(), x, y, anchor);
    }
    View rotationEffect(Angle angle, UnitPoint anchor = UnitPoint::center) const {
        return detail::rotationEffect(view(), angle, anchor);
    }
    // Sets the view's value for an alignment guide, computed from its dimensions.
    View alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) const {
        return detail::alignmentGuide(view(), &guide.key(), true, std::move(value));
    }
    View alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) const {
        return detail::alignmentGuide(view(), &guide.key(), false, std::move(value));
    }
    // Drawing order among siblings of a ZStack or overlay (higher on top).
    View zIndex(double value) const { return detail::zIndex(view(), value); }
    // Names this view's coordinate space, for gestures and geometry readers.
    View coordinateSpace(std::string name) const { return detail::coordinateSpace(view(), std::move(name)); }
    // Places `content` beside the view at `edge`, shrinking the view's space by its size.
    View safeAreaInset(Edge edge, std::optional<double> spacing, const View& content) const {
        return detail::safeAreaInset(view(), edge, spacing, content);
    }
    // Desktop windows have no system safe area: kept for portability, does nothing.
    View ignoresSafeArea() const { return view(); }

    // --- Layers -----------------------------------------------------------------------------

    // Draws `content` behind the view, proposed the view's size and aligned in it.
    View background(const View& content, Alignment alignment = Alignment::center) const {
        return detail::background(view(), content, alignment);
    }
    // Fills the view's bounds (or `shape` in them) with a style behind the view.
    View background(const ShapeStyle& style) const { return detail::backgroundStyle(view(), &style, nullptr); }
    View background(const Color& color) const { return detail::backgroundColor(view(), color, nullptr); }
    View background(const ShapeStyle& style, const Shape& shape) const {
        return detail::backgroundStyle(view(), &style, &shape);
    }
    View background(const Color& color, const Shape& shape) const {
        return detail::backgroundColor(view(), color, &shape);
    }
    // Draws `content` over the view, proposed the view's size and aligned in it.
    View overlay(const View& content, Alignment alignment = Alignment::center) const {
        return detail::overlay(view(), content, alignment);
    }
    View overlay(const ShapeStyle& style, const Shape& shape) const {
        return detail::overlayStyle(view(), style, shape);
    }

    // --- Drawing ----------------------------------------------------------------------------

    View opacity(double value) const { return detail::opacity(view(), value); }
    // Keeps the view's space but draws nothing and takes no input.
    View hidden() const { return detail::hidden(view()); }
    View clipped() const { return detail::clipped(view()); }
    View clipShape(const Shape& shape) const { return detail::clipShape(view(), shape); }
    // Shows the view only where `mask` is opaque.
    View mask(const View& mask, Alignment alignment = Alignment::center) const {
        return detail::mask(view(), mask, alignment);
    }
    View shadow(const Color& color, double radius, double x = 0, double y = 0) const {
        return detail::shadow(view(), color, radius, x, y);
    }
    View blur(double radius) const { return detail::blur(view(), radius); }
    // 0 draws in greys, 1 unchanged, above 1 more vivid.
    View saturation(double amount) const { return detail::colorAdjustment(view(), amount, 0); }
    // Adds `amount` (-1...1) to the brightness of every colour.
    View brightness(double amount) const { return detail::colorAdjustment(view(), 1, amount); }
    // Draws the subtree into one layer before applying opacity and effects to it.
    View compositingGroup() const { return detail::compositingGroup(view()); }

    // --- Text and styles (environment for the subtree) ----------------------------------------

    View font(const Font& font) const { return detail::font(view(), font); }
    View fontWeight(FontWeight weight) const { return detail::fontWeight(view(), weight); }
    View fontDesign(FontDesign design) const { return detail::fontDesign(view(), design); }
    View bold(bool isActive = true) const { return detail::bold(view(), isActive); }
    View italic(bool isActive = true) const { return detail::italic(view(), isActive); }
    View monospacedDigit() const { return detail::monospacedDigit(view()); }
    View foregroundStyle(const ShapeStyle& style) const {
        return detail::foregroundStyle(view(), style, nullptr, nullptr);
    }
    View foregroundStyle(const ShapeStyle& primary, const ShapeStyle& secondary) const {
        return detail::foregroundStyle(view(), primary, &secondary, nullptr);
    }
    View foregroundStyle(const ShapeStyle& primary, const ShapeStyle& secondary, const ShapeStyle& tertiary) const {
        return detail::foregroundStyle(view(), primary, &secondary, &tertiary);
    }
    View foregroundColor(const Color& color) const { return detail::foregroundColor(view(), color); }
    // The tint of controls and of the `tint` shape style; nullptr-like `std::nullopt` clears
    // an inherited tint.
    View tint(const std::optional<Color>& color) const { return detail::tint(view(), color); }
    // At most `lines` lines (nullopt: no limit).
    View lineLimit(std::optional<int> lines) const {
        return detail::lineLimit(view(), LineLimit{std::nullopt, lines, false});
    }
    // Exactly `lines` lines of space when `reservesSpace`, at most `lines` otherwise.
    View lineLimit(int lines, bool reservesSpace) const {
        return detail::lineLimit(
            view(), LineLimit{reservesSpace ? std::optional<int>(lines) : std::nullopt, lines, reservesSpace});
    }
    // Between `minimum` and `maximum` lines.
    View lineLimit(const LineLimit& limit) const { return detail::lineLimit(view(), limit); }
    View multilineTextAlignment(TextAlignment alignment) const {
        return detail::multilineTextAlignment(view(), alignment);
    }
    View truncationMode(TruncationMode mode) const { return detail::truncationMode(view(), mode); }
    // Lets text shrink down to this fraction of its size before it truncates.
    View minimumScaleFactor(double factor) const { return detail::minimumScaleFactor(view(), factor); }
    View textCase(std::optional<TextCase> textCase) const { return detail::textCase(view(), textCase); }
    // Extra space between characters, in points.
    View tracking(double points) const { return detail::tracking(view(), points); }
    View kerning(double points) const { return detail::tracking(view(), points); }
    View lineSpacing(double points) const { return detail::lineSpacing(view(), points); }
    // Whether text in the subtree can be selected and copied.
    View textSelection(bool isEnabled) const { return detail::textSelection(view(), isEnabled); }
    View controlSize(ControlSize size) const { return detail::controlSize(view(), size); }
    View dynamicTypeSize(DynamicTypeSize size) const { return detail::dynamicTypeSize(view(), size); }
    // Draws text and images as placeholder shapes (loading states); nullopt shows them.
    View redacted(bool isPlaceholder = true) const { return detail::redacted(view(), isPlaceholder); }
    View imageScale(ImageScale scale) const { return detail::imageScale(view(), scale); }
    View symbolRenderingMode(SymbolRenderingMode mode) const { return detail::symbolRenderingMode(view(), mode); }
    // Animates symbol images in the subtree while `isActive`.
    View symbolEffect(SymbolEffect effect, bool isActive = true) const {
        return detail::symbolEffect(view(), effect, isActive);
    }
    // Disables the subtree: controls ignore input, look disabled and `isEnabled` is false.
    View disabled(bool isDisabled = true) const { return detail::disabled(view(), isDisabled); }
    View scrollIndicators(Visibility visibility) const { return detail::scrollIndicators(view(), visibility); }
    View scrollDisabled(bool isDisabled = true) const { return detail::scrollDisabled(view(), isDisabled); }

    // --- Environment --------------------------------------------------------------------------

    // Writes Key's value for this view and its subtree (defined in Environment.h).
    template <class Key>
    View environment(typename Key::Value value) const;
    // Changes Key's inherited value for the subtree.
    template <class Key>
    View transformEnvironment(std::function<void(typename Key::Value&)> transform) const;
    // Makes an observable object reachable by its type in the subtree:
    // `cx.environment().object<PelyxToastCenter>()`.
    template <class T>
    View environmentObject(std::shared_ptr<T> object) const;

    // --- Input ---------------------------------------------------------------------------------

    // Runs `action` after a click or tap with the given click count.
    View onTapGesture(std::function<void()> action) const {
        return detail::onTap(view(), 1, [a = std::move(action)](Point, EventModifiers) { a(); });
    }
    View onTapGesture(int count, std::function<void()> action) const {
        return detail::onTap(view(), count, [a = std::move(action)](Point, EventModifiers) { a(); });
    }
    // The same with the location of the tap in the view's own (unmirrored) coordinates.
    View onTapGesture(int count, std::function<void(Point)> action) const {
        return detail::onTap(view(), count, [a = std::move(action)](Point location, EventModifiers) { a(location); });
    }
    // The same with the modifier keys held when the click ended (Shift-click, Command-click).
    View onTapGesture(int count, std::function<void(Point, EventModifiers)> action) const {
        return detail::onTap(view(), count, std::move(action));
    }
    View onLongPressGesture(double minimumDuration, std::function<void()> action,
                            std::function<void(bool)> onPressingChanged = {}) const {
        return detail::onLongPress(view(), minimumDuration, std::move(action), std::move(onPressingChanged));
    }
    // Attaches a gesture (DragGesture, TapGesture, LongPressGesture); a child's gesture wins
    // over its ancestors' unless the ancestor uses highPriorityGesture.
    View gesture(const Gesture& gesture) const { return detail::gesture(view(), gesture, 0); }
    View simultaneousGesture(const Gesture& gesture) const { return detail::gesture(view(), gesture, 1); }
    View highPriorityGesture(const Gesture& gesture) const { return detail::gesture(view(), gesture, 2); }
    // Called with true when the pointer enters the view and false when it leaves.
    View onHover(std::function<void(bool)> action) const { return detail::onHover(view(), std::move(action)); }
    View onContinuousHover(std::function<void(HoverPhase)> action) const {
        return detail::onContinuousHover(view(), std::move(action));
    }
    View pointerStyle(PointerStyle style) const { return detail::pointerStyle(view(), style); }
    // The view can be dragged (within the window) carrying `payload`.
    View draggable(std::string payload) const { return detail::draggable(view(), std::move(payload)); }
    // Accepts dropped payloads: `action(payloads, location)` (location in the view's own
    // coordinates) returns whether it took them; `isTargeted` follows a drag over the view.
    View dropDestination(std::function<bool(const std::vector<std::string>&, Point)> action,
                         std::function<void(bool)> isTargeted = {}) const {
        return detail::dropDestination(view(), std::move(action), std::move(isTargeted));
    }
    // false: the view and its subtree take no pointer input; what lies beneath gets it.
    View allowsHitTesting(bool isEnabled) const { return detail::allowsHitTesting(view(), isEnabled); }
    // The shape that takes pointer input for this view (default: its drawn content).
    View contentShape(const Shape& shape) const { return detail::contentShape(view(), shape); }

    // --- Focus and keyboard ---------------------------------------------------------------------

    // Makes the view reachable by Tab and able to receive keys.
    View focusable(bool isFocusable = true) const { return detail::focusable(view(), isFocusable); }
    // Binds focus to a FocusState (defined in FocusState.h).
    template <class T>
    View focused(const FocusState<T>& state, T value) const;
    View focused(const FocusState<bool>& state) const;
    View focusEffectDisabled(bool isDisabled = true) const { return detail::focusEffectDisabled(view(), isDisabled); }
    // Groups focusable descendants so that arrow-free focus movement treats them as a unit.
    View focusSection() const { return detail::focusSection(view()); }
    View focusScope(Namespace scope) const { return detail::focusScope(view(), scope); }
    // Handles a key while the view or a descendant has focus; return `handled` to stop it.
    View onKeyPress(const KeyEquivalent& key, std::function<KeyPressResult()> action) const {
        return detail::onKeyPress(view(), &key, [a = std::move(action)](const KeyPress&) { return a(); });
    }
    View onKeyPress(std::function<KeyPressResult(const KeyPress&)> action) const {
        return detail::onKeyPress(view(), nullptr, std::move(action));
    }
    // Return in a focused text field (or a focused descendant) runs `action`.
    View onSubmit(std::function<void()> action) const { return detail::onSubmit(view(), std::move(action)); }
    // Arrow keys while the view or a descendant has focus.
    View onMoveCommand(std::function<void(MoveCommandDirection)> action) const {
        return detail::onMoveCommand(view(), std::move(action));
    }
    // Escape while the view or a descendant has focus.
    View onExitCommand(std::function<void()> action) const { return detail::onExitCommand(view(), std::move(action)); }
    // Delete/Backspace while the view or a descendant has focus.
    View onDeleteCommand(std::function<void()> action) const {
        return detail::onDeleteCommand(view(), std::move(action));
    }
    // Triggers the view's primary action (a button's) by a key combination anywhere in the
    // window.
    View keyboardShortcut(const KeyboardShortcut& shortcut) const {
        return detail::keyboardShortcut(view(), &shortcut);
    }
    View keyboardShortcut(const KeyEquivalent& key, const EventModifiers& modifiers) const {
        return detail::keyboardShortcutKey(view(), key, modifiers);
    }
    View keyboardShortcut(const KeyEquivalent& key) const {
        return detail::keyboardShortcutKey(view(), key, std::nullopt);
    }
    // Receives committed and composed (IME) text while the view has focus; for text controls.
    View onTextInput(std::function<bool(const TextInputEvent&)> action) const {
        return detail::onTextInput(view(), std::move(action));
    }

    // --- Accessibility ------------------------------------------------------------------------

    View accessibilityLabel(std::string label) const { return detail::accessibilityText(view(), 0, std::move(label)); }
    View accessibilityLabel(const char* label) const { return detail::accessibilityText(view(), 0, label); }
    View accessibilityLabel(const Text& label) const { return detail::accessibilityTextView(view(), 0, label); }
    View accessibilityValue(std::string value) const { return detail::accessibilityText(view(), 1, std::move(value)); }
    View accessibilityValue(const char* value) const { return detail::accessibilityText(view(), 1, value); }
    View accessibilityValue(const Text& value) const { return detail::accessibilityTextView(view(), 1, value); }
    View accessibilityHint(std::string hint) const { return detail::accessibilityText(view(), 2, std::move(hint)); }
    View accessibilityHint(const char* hint) const { return detail::accessibilityText(view(), 2, hint); }
    View accessibilityHint(const Text& hint) const { return detail::accessibilityTextView(view(), 2, hint); }
    // The identifier tests and automation find the element by.
    View accessibilityIdentifier(std::string identifier) const {
        return detail::accessibilityText(view(), 3, std::move(identifier));
    }
    View accessibilityAddTraits(const AccessibilityTraits& traits) const {
        return detail::accessibilityTraits(view(), traits, true);
    }
    View accessibilityRemoveTraits(const AccessibilityTraits& traits) const {
        return detail::accessibilityTraits(view(), traits, false);
    }
    View accessibilityHidden(bool isHidden = true) const { return detail::accessibilityHidden(view(), isHidden); }
    // Makes the view one accessibility element; its descendants are ignored, contained as
    // children, or combined into its label.
    View accessibilityElement(AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore) const {
        return detail::accessibilityElement(view(), children);
    }
    View accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) const {
        return detail::accessibilityAdjustableAction(view(), std::move(action));
    }
    // A named custom action (listed by assistive technologies and `TestHost`).
    View accessibilityAction(std::string name, std::function<void()> action) const {
        return detail::accessibilityAction(view(), std::move(name), std::move(action));
    }
    // The element's default action (what activating it does).
    View accessibilityAction(std::function<void()> action) const {
        return detail::accessibilityAction(view(), std::string(), std::move(action));
    }
    // Higher priorities are read first among siblings.
    View accessibilitySortPriority(double priority) const {
        return detail::accessibilitySortPriority(view(), priority);
    }
    // A tooltip shown on hover, also the accessibility hint.
    View help(std::string text) const { return detail::help(view(), std::move(text)); }

    // --- Identity and lifecycle ---------------------------------------------------------------

    // Gives the view an explicit identity: a new value makes it a new view with fresh state.
    View id(const AnyHashable& value) const { return detail::explicitId(view(), value); }
    // Runs after the first evaluation that shows the view (outer views before inner ones).
    View onAppear(std::function<void()> action) const { return detail::onAppear(view(), std::move(action)); }
    // Runs when the view is removed (inner views before outer ones).
    View onDisappear(std::function<void()> action) const { return detail::onDisappear(view(), std::move(action)); }
    // Starts a main-actor task when the view appears and cancels it when the view disappears.
    //   .task([center = center_]() -> fnd::Task { co_await fnd::sleep(1s); center->tick(); })
    // The closure is kept alive until the task ends; a cancelled task never resumes after
    // the view is gone.
    View task(std::function<fnd::Task()> body) const { return detail::task(view(), AnyHashable(), std::move(body)); }
    // The same, cancelled and restarted whenever `id` changes.
    View task(const AnyHashable& id, std::function<fnd::Task()> body) const {
        return detail::task(view(), id, std::move(body));
    }
    // Runs `action(old, new)` after an evaluation in which `value` changed (and once after the
    // first one when `initial`). Handlers run in declaration order.
    template <class T>
    View onChange(const T& value, std::type_identity_t<std::function<void(const T&, const T&)>> action,
                  bool initial = false) const {
        static_assert(std::equality_comparable<T>, "onChange needs a value with ==");
        auto box = std::make_shared<const T>(value);
        return detail::onChange(
            view(), &typeTag<T>, box,
            [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); },
            [action = std::move(action)](const void* oldValue, const void* newValue) {
                action(*static_cast<const T*>(oldValue), *static_cast<const T*>(newValue));
            },
            initial);
    }
    template <class T>
    View onChange(const T& value, std::type_identity_t<std::function<void()>> action, bool initial = false) const {
        return onChange<T>(
            value,
            std::function<void(const T&, const T&)>([action = std::move(action)](const T&, const T&) { action(); }),
            initial);
    }
    // Plays feedback after an evaluation in which `trigger` changed (not on the first one):
    // `choose(old, new)` says which, or nothing.
    View sensoryFeedback(
        const AnyHashable& trigger,
        std::function<std::optional<SensoryFeedback>(const AnyHashable&, const AnyHashable&)> choose) const {
        return detail::sensoryFeedback(view(), trigger, std::move(choose));
    }
    View sensoryFeedback(SensoryFeedback feedback, const AnyHashable& trigger) const {
        return detail::sensoryFeedback(view(), trigger, [feedback](const AnyHashable&, const AnyHashable&) {
            return std::optional<SensoryFeedback>(feedback);
        });
    }
    // Receives URLs opened with the application while the view is in a window.
    View onOpenURL(std::function<void(const std::string&)> action) const {
        return detail::onOpenURL(view(), std::move(action));
    }

    // --- Values flowing up ----------------------------------------------------------------------

    // Publishes a value for Key to ancestors; values of siblings combine with Key::reduce.
    // Key: `struct K { using Value = ...; static Value defaultValue(); static void reduce(Value&, Value next); }`.
    template <class Key>
    View preference(typename Key::Value value) const {
        using Value = typename Key::Value;
        return detail::preference(view(), &typeTag<Key>, std::make_shared<const Value>(std::move(value)),
                                  &preferenceOps<Key>());
    }
    // Runs after an evaluation in which the combined value of Key in the subtree changed.
    template <class Key>
    View onPreferenceChange(std::function<void(const typename Key::Value&)> action) const {
        using Value = typename Key::Value;
        return detail::onPreferenceChange(
            view(), &typeTag<Key>, &preferenceOps<Key>(),
            [action = std::move(action)](const void* value) { action(*static_cast<const Value*>(value)); });
    }
    // Publishes a value to the window's commands while the window has focus (scene) or while
    // this view has focus (plain). Key: `struct K { using Value = ...; }`.
    template <class Key>
    View focusedSceneValue(typename Key::Value value) const {
        return detail::focusedValue(view(), &typeTag<Key>,
                                    std::make_shared<const typename Key::Value>(std::move(value)), true);
    }
    template <class Key>
    View focusedValue(typename Key::Value value) const {
        return detail::focusedValue(view(), &typeTag<Key>,
                                    std::make_shared<const typename Key::Value>(std::move(value)), false);
    }

    // --- Animation ------------------------------------------------------------------------------

    // Animates changes in this subtree with `animation` whenever `value` changed since the
    // previous evaluation (nullopt: changes are not animated).
    template <class T>
    View animation(const std::optional<Animation>& animation, const T& value) const {
        static_assert(std::equality_comparable<T>, "animation(_, value) needs a value with ==");
        return detail::animation(
            view(), animation, &typeTag<T>, std::make_shared<const T>(value),
            [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); });
    }
    // How the view enters and leaves when it is inserted or removed under an animation.
    View transition(const Transition& transition) const { return detail::transition(view(), transition); }
    // Changes the transaction (animation) of changes in the subtree.
    View transaction(std::function<void(Transaction&)> transform) const {
        return detail::transaction(view(), std::move(transform));
    }

    // --- Glass ----------------------------------------------------------------------------------

    // Draws the view on glass in `shape` (by default a capsule): the backdrop blurred,
    // lifted and tinted, with a light rim.
    View glassEffect() const { return detail::glassEffect(view(), nullptr, nullptr); }
    View glassEffect(const Glass& glass) const { return detail::glassEffect(view(), &glass, nullptr); }
    View glassEffect(const Glass& glass, const Shape& shape) const {
        return detail::glassEffect(view(), &glass, &shape);
    }
    // Identity of this glass shape within `ns`, so containers morph it across changes.
    View glassEffectID(const AnyHashable& id, Namespace ns) const { return detail::glassEffectID(view(), id, ns); }
    View glassEffectTransition(GlassEffectTransition transition) const {
        return detail::glassEffectTransition(view(), transition);
    }

    // --- Styles and tags ------------------------------------------------------------------------

    // Draws buttons in the subtree with `style` (a ui::ButtonStyle).
    template <class S>
    View buttonStyle(S style) const {
        return detail::buttonStyle(view(),
                                   std::shared_ptr<const ButtonStyle>(std::make_shared<const S>(std::move(style))));
    }
    // The value a picker, tab view or list selection identifies this view by.
    View tag(const AnyHashable& value) const { return detail::tag(view(), value); }

    // Shows `make()` in a layer above the window's content while `isPresented` (see
    // Presentation.h); the base of sheets, popovers, alerts and menus.
    View presentation(bool isPresented, std::function<Presentation()> make) const {
        return detail::presentation(view(), isPresented, std::move(make));
    }

    // Applies a view modifier with its own body (see Component.h).
    template <class M>
    requires std::is_base_of_v<ViewModifier<M>, M> View modifier(M modifier)
    const;

    // The one extension point of this interface: the modifiers of the controls, containers,
    // navigation and presentations, kept in core's Extension/ folder. Each is a template that
    // forwards to a function the upper layer declares, found through the view argument, so
    // this class names none of their types and core includes none of their headers.
#include "Platform/UI/Extension/ContainerModifiers.inc"
#include "Platform/UI/Extension/ControlModifiers.inc"
#include "Platform/UI/Extension/NavigationModifiers.inc"
#include "Platform/UI/Extension/PresentationModifiers.inc"

protected:
    // This value as a view (a copy for View itself).
    View view() const { return View(static_cast<const Self&>(*this)); }

private:
    template <class Key>
    static const detail::PreferenceOps& preferenceOps() {
        using Value = typename Key::Value;
        static const detail::PreferenceOps ops{
            [] { return std::shared_ptr<const void>(std::make_shared<const Value>(Key::defaultValue())); },
            [](const void* accumulated, const void* next) {
                auto result = std::make_shared<Value>(*static_cast<const Value*>(accumulated));
                Key::reduce(*result, *static_cast<const Value*>(next));
                return std::shared_ptr<const void>(std::move(result));
            },
            [](const void* a, const void* b) {
                if constexpr (std::equality_comparable<Value>)
                    return *static_cast<const Value*>(a) == *static_cast<const Value*>(b);
                else
                    return false;
            }};
        return ops;
    }
};

}  // namespace ui
