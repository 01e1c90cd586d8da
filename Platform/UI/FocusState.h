#pragma once

// ui::FocusState<T>: which of a view's focusable descendants has keyboard focus, as a value
// the view reads and writes. Made with `cx.focusState<Field>("focus")` and bound with
// `.focused(state, Field::name)`; FocusState<bool> (`cx.focusState("editing")`) binds one
// view with `.focused(state)`.
//
// Setting the state moves focus to the bound view after the next evaluation; focus moving
// by Tab or click writes the state (nullopt/false when focus leaves the bound views).

#include <optional>

#include "Platform/UI/State.h"
#include "Platform/UI/View.h"

namespace ui {

template <class T>
class FocusState {
public:
    explicit FocusState(State<std::optional<T>> state) : state_(std::move(state)) {}
    const std::optional<T>& get() const { return state_.get(); }
    void set(std::optional<T> value) const { state_.set(std::move(value)); }
    Binding<std::optional<T>> binding() const { return state_.binding(); }

private:
    State<std::optional<T>> state_;
};

template <>
class FocusState<bool> {
public:
    explicit FocusState(State<bool> state) : state_(std::move(state)) {}
    bool get() const { return state_.get(); }
    void set(bool value) const { state_.set(value); }
    Binding<bool> binding() const { return state_.binding(); }

private:
    State<bool> state_;
};

template <class Self>
template <class T>
auto ViewModifiers<Self>::focused(const FocusState<T>& state, T value) const -> View {
    return detail::focusBinding(
        view(), [state, value] { return state.get() == value; },
        [state, value](bool isFocused) {
            if (isFocused)
                state.set(value);
            else if (state.get() == value)
                state.set(std::nullopt);
        });
}

template <class Self>
auto ViewModifiers<Self>::focused(const FocusState<bool>& state) const -> View {
    return detail::focusBinding(
        view(), [state] { return state.get(); }, [state](bool isFocused) { state.set(isFocused); });
}

}  // namespace ui
