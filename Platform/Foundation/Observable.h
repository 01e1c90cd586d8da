#pragma once

// fnd::Observable: the base of observable model classes (the studio model, stores, the toast
// centre, playbacks). A property setter stores through `setProperty`, which notifies only when
// the value really changed; any notification runs the process's change handler: the view layer
// installs one that schedules a re-evaluation of every window, so views that read the model
// show the change on the next frame. Models need no view code to be observable.
//
//   class ToastCenter : public fnd::Observable {
//   public:
//       const std::vector<Toast>& toasts() const { return toasts_; }
//       void setToasts(std::vector<Toast> t) { setProperty(toasts_, std::move(t)); }
//   private:
//       std::vector<Toast> toasts_;
//   };
//
// "Really changed" is `!(old == new)`; for doubles that means unequal, or either is NaN.
// Types without == always notify. An equal value is still stored (e.g. -0.0 over 0.0).
// Main actor only. Tests read `notificationCount()`.
//
// A model may also say which of its properties a change touches and which its getters read
// (numbers of its own choosing): its getters call `noteRead(property)` and its setters store
// through `setProperty(property, ...)`. The view layer then evaluates again only the views
// that read a changed property, rather than every window whole. A change notified without a
// property reaches every window as before.

#include <concepts>
#include <cstdint>
#include <utility>

namespace fnd {

class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    // How many change notifications this object has sent.
    std::uint64_t notificationCount() const { return notificationCount_; }

    // What every notification of any observable runs after counting it (nothing until set):
    // the view layer sets it when it opens its first window.
    static void setChangeHandler(void (*handler)());
    // What a read of a property runs, and what a change of a property runs in place of the
    // change handler (nothing until set): the view layer sets both with its change handler.
    using PropertyHandler = void (*)(const Observable& object, int property);
    static void setPropertyHandlers(PropertyHandler read, PropertyHandler change);

protected:
    // Stores `value` into `storage`; notifies and returns true when it differs from before.
    template <class T, class U>
    bool setProperty(T& storage, U&& value) {
        if (!store(storage, std::forward<U>(value))) return false;
        notifyChanged();
        return true;
    }

    // As above, for a change of `property` alone.
    template <class T, class U>
    bool setProperty(int property, T& storage, U&& value) {
        if (!store(storage, std::forward<U>(value))) return false;
        notifyChanged(property);
        return true;
    }

    // Reports a change made without setProperty (e.g. an in-place edit of a collection).
    void notifyChanged();
    void notifyChanged(int property);
    // Called by a getter of `property`, so whoever reads it hears of its changes.
    void noteRead(int property) const;

private:
    // Stores `value`; whether it differs from what was stored.
    template <class T, class U>
    static bool store(T& storage, U&& value) {
        if constexpr (std::equality_comparable_with<T, U>) {
            const bool isSame = storage == value;
            storage = std::forward<U>(value);
            return !isSame;
        } else {
            storage = std::forward<U>(value);
            return true;
        }
    }

    std::uint64_t notificationCount_ = 0;
};

}  // namespace fnd
