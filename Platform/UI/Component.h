#pragma once

// Custom views and view modifiers.
//
// A component is a struct with its inputs as fields and a body evaluated with a context:
//
//   struct PelyxBadge : ui::Component<PelyxBadge> {
//       std::string text;
//       PelyxBadgeTone tone = PelyxBadgeTone::neutral;
//       ui::View body(ui::Context& cx) const;
//   };
//   ui::View v = PelyxBadge{.text = "New", .tone = PelyxBadgeTone::accent}.padding(4);
//
// A view modifier with logic receives its content:
//
//   struct PelyxHitTarget : ui::ViewModifier<PelyxHitTarget> {
//       ui::View body(ui::Context& cx, ui::View content) const;
//   };
//   view.modifier(PelyxHitTarget{})
//
// Bodies are pure functions of the fields, the environment and the view's state: they run
// whenever the window re-evaluates and must not change anything. When a component defines
// `operator==` (e.g. `= default`), an unchanged component in an unchanged environment with
// unchanged state may be skipped. A component without its own `operator==` is evaluated
// whenever its parent is.

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/UI/Context.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/View.h"
#include "Platform/UI/detail/ViewNode.h"

namespace ui {

namespace detail {

// What the comparison of two `Component` bases yields: it lets a component default its own
// `operator==` and, being no `bool`, tells components that declare one from those that do not.
struct BaseComparison {
    constexpr explicit operator bool() const { return true; }
};

// Whether a component declares its own `operator==` (member or hidden friend, defaulted or not).
template <class C>
concept DeclaresEquality = requires(const C& a, const C& b) {
    { a == b } -> std::same_as<bool>;
};

class ComponentNodeBase : public ViewNode {
public:
    std::unique_ptr<Element> makeElement() const override;
    virtual View evaluateBody(Context& cx) const = 0;
};

template <class C>
class ComponentNode final : public ComponentNodeBase {
public:
    explicit ComponentNode(const C& value) : value_(value) {}
    const TypeTag& type() const override { return typeTag<C>; }
    View evaluateBody(Context& cx) const override { return value_.body(cx); }
    bool isEquivalent(const ViewNode& other) const override {
        if constexpr (DeclaresEquality<C>) {
            return this == &other || value_ == static_cast<const ComponentNode&>(other).value_;
        } else {
            return this == &other;
        }
    }

private:
    C value_;
};

class ModifierNodeBase : public ViewNode {
public:
    explicit ModifierNodeBase(View content) : content_(std::move(content)) {}
    std::unique_ptr<Element> makeElement() const override;
    virtual View evaluateBody(Context& cx, const View& content) const = 0;
    const View& content() const { return content_; }

private:
    View content_;
};

template <class M>
class ModifierNode final : public ModifierNodeBase {
public:
    ModifierNode(M modifier, View content) : ModifierNodeBase(std::move(content)), modifier_(std::move(modifier)) {}
    const TypeTag& type() const override { return typeTag<M>; }
    View evaluateBody(Context& cx, const View& content) const override { return modifier_.body(cx, content); }

private:
    M modifier_;
};

// Applies `makeNode` to each member when `content` is a group, so a modifier on a group
// modifies every view in it.
View distribute(const View& content, const std::function<View(const View&)>& modify);

}  // namespace detail

template <class Self>
struct Component : ViewModifiers<Self> {
    operator View() const {
        return View(std::make_shared<const detail::ComponentNode<Self>>(static_cast<const Self&>(*this)));
    }
    // Lets components declare `bool operator==(const X&) const = default;`. Not a `bool`, so
    // only components that declare their own comparison are ever considered unchanged.
    friend constexpr detail::BaseComparison operator==(const Component&, const Component&) { return {}; }
};

template <class Self>
struct ViewModifier {
    friend constexpr detail::BaseComparison operator==(const ViewModifier&, const ViewModifier&) { return {}; }
};

template <class Self>
template <class M>
requires std::is_base_of_v<ViewModifier<M>, M>
auto ViewModifiers<Self>::modifier(M modifier) const -> View {
    return detail::distribute(view(), [modifier = std::move(modifier)](const View& content) {
        return View(std::make_shared<const detail::ModifierNode<M>>(modifier, content));
    });
}

}  // namespace ui
