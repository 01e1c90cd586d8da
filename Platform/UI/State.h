#pragma once

// ui::State<T>: a value a view owns, kept with the view's identity across evaluations and
// dropped when the view goes away (or its `.id` changes). Made in a body with
// `cx.state<T>("name", initial)`; the initial value is used only the first time.
//
//   auto isOpen = cx.state<bool>("isOpen", false);
//   return ui::Button(isOpen.get() ? "Close" : "Open", [isOpen] { isOpen.set(!isOpen.get()); });
//
// Handles are cheap to copy and may be captured by actions; a write re-evaluates the window
// (animated when made inside `ui::withAnimation`). Writing after the view is gone is
// harmless. Main actor only.

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/UI/Binding.h"
#include "Platform/UI/detail/StateBox.h"

namespace ui {

template <class T>
class State {
public:
    explicit State(std::shared_ptr<detail::TypedStateBox<T>> box) : box_(std::move(box)) {}

    const T& get() const { return box_->value; }
    const T* operator->() const { return &box_->value; }
    const T& operator*() const { return box_->value; }

    // Stores `value`; re-evaluates when it differs (always, for types without ==).
    void set(T value) const {
        if constexpr (std::equality_comparable<T>) {
            if (box_->value == value) return;
        }
        box_->value = std::move(value);
        detail::stateDidChange(*box_);
    }

    // Changes the value in place and re-evaluates.
    template <class Edit>
    void update(Edit&& edit) const {
        std::forward<Edit>(edit)(box_->value);
        detail::stateDidChange(*box_);
    }

    Binding<T> binding() const {
        return Binding<T>(
            [box = box_] {
                detail::stateWasRead(*box);
                return box->value;
            },
            [state = *this](const T& value) { state.set(value); }, box_);
    }

private:
    std::shared_ptr<detail::TypedStateBox<T>> box_;
};

}  // namespace ui
