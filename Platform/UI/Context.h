#pragma once

// ui::Context: what a body can see while it is evaluated: the environment at the view's
// position, the view's own state slots, focus state, namespaces, the current transaction and
// the window's services. A context is valid only during the body call it is given to; do
// not store it (capture State handles, bindings or values instead).

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Platform/UI/FocusState.h"
#include "Platform/UI/Namespace.h"
#include "Platform/UI/State.h"

namespace ui {

class Animation;
class EnvironmentValues;
class Transaction;
class WindowServices;

namespace detail {
class Element;
class Evaluation;
}  // namespace detail

class Context {
public:
    Context(detail::Element& element, detail::Evaluation& evaluation) : element_(element), evaluation_(evaluation) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const EnvironmentValues& environment() const;

    // The state slot `name` of this view: created with `initial` at the first evaluation of
    // this identity, the stored value afterwards. Names are per view; a name must keep its
    // type.
    template <class T>
    State<T> state(std::string_view name, T initial) {
        return State<T>(std::static_pointer_cast<detail::TypedStateBox<T>>(stateBox(
            name, typeTag<T>, [&initial] { return std::make_shared<detail::TypedStateBox<T>>(std::move(initial)); })));
    }
    // The same, computing the initial value only when the slot is created.
    template <class T, class Make>
    State<T> lazyState(std::string_view name, Make&& makeInitial) {
        return State<T>(std::static_pointer_cast<detail::TypedStateBox<T>>(stateBox(name, typeTag<T>, [&makeInitial] {
            return std::make_shared<detail::TypedStateBox<T>>(T(makeInitial()));
        })));
    }

    // Focus state for `.focused(state, value)` bindings (see FocusState.h).
    template <class T>
    FocusState<T> focusState(std::string_view name) {
        return FocusState<T>(state<std::optional<T>>(name, std::nullopt));
    }
    FocusState<bool> focusState(std::string_view name) { return FocusState<bool>(state<bool>(name, false)); }

    // A namespace owned by this view, stable while it lives (for glass ids and focus scopes).
    Namespace namespace_(std::string_view name);

    // The transaction of the changes being evaluated (its animation, if any).
    const Transaction& transaction() const;
    // The animation the changes being evaluated run with at this view: the transaction's, or
    // what an `.animation(_, value)` or `.transaction` above it makes of that; none for changes
    // made without one.
    std::optional<Animation> animation() const;
    // The services of the window the view is in: pasteboard, open URL, announcements, dialogs.
    WindowServices& services() const;

private:
    std::shared_ptr<detail::StateBox> stateBox(std::string_view name, const TypeTag& type,
                                               const std::function<std::shared_ptr<detail::StateBox>()>& make);

    detail::Element& element_;
    detail::Evaluation& evaluation_;
};

}  // namespace ui
