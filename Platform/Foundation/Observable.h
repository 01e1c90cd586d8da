#pragma once

// fnd::Observable: the base of observable model classes (the studio model, stores, the toast
// centre, playbacks). A model keeps each property in an `fnd::Observed<T>` cell (see
// Observed.h): reading the cell tells the view layer who read it, and setting it notifies only
// when the value really changed, for that property alone, so the views that read something else
// are left alone. Models need no view code to be observable.
//
//   class ToastCenter : public fnd::Observable {
//   public:
//       const std::vector<Toast>& toasts() const { return toasts_.get(); }
//       void setToasts(std::vector<Toast> t) { toasts_.set(std::move(t)); }
//   private:
//       fnd::Observed<std::vector<Toast>> toasts_{*this};
//   };
//
// "Really changed" is `!(old == new)`; for doubles that means unequal, or either is NaN.
// Types without == always notify. An equal value is still stored (e.g. -0.0 over 0.0).
// Main actor only. Tests read `notificationCount()`.
//
// A change notified for the whole object (notifyChanged) rather than for a cell runs the
// process's change handler, which the view layer sets to evaluate every window again whole.

#include <concepts>
#include <cstdint>
#include <utility>

namespace fnd {

// A property's identity: handed out once per cell, never reused in the process.
using ObservedID = std::uint64_t;

class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    // How many change notifications this object has sent.
    std::uint64_t notificationCount() const { return notificationCount_; }

    // What every notification for the whole object runs after counting it (nothing until
    // set): the view layer sets it when it opens its first window.
    static void setChangeHandler(void (*handler)());
    // What a read of a property runs, and what a change of a property runs (nothing until
    // set): the view layer sets both with its change handler.
    using PropertyHandler = void (*)(ObservedID property);
    static void setPropertyHandlers(PropertyHandler read, PropertyHandler change);

    // A new property identity, for an observed value kept outside any Observable (a view's
    // state): never handed out before.
    static ObservedID makeObservedID();

protected:
    // Stores `value` into `storage`; notifies for the whole object and returns true when it
    // differs from before.
    template <class T, class U>
    bool setProperty(T& storage, U&& value) {
        if (!storeChanging(storage, std::forward<U>(value))) return false;
        notifyChanged();
        return true;
    }

    // Reports a change of the whole object.
    void notifyChanged();

private:
    template <class T>
    friend class Observed;

    // Stores `value`; whether it differs from what was stored.
    template <class T, class U>
    static bool storeChanging(T& storage, U&& value) {
        if constexpr (std::equality_comparable_with<T, U>) {
            const bool isSame = storage == value;
            storage = std::forward<U>(value);
            return !isSame;
        } else {
            storage = std::forward<U>(value);
            return true;
        }
    }

    void noteRead(ObservedID property) const;
    void notifyChanged(ObservedID property);

    std::uint64_t notificationCount_ = 0;
};

}  // namespace fnd
