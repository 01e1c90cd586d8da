#pragma once

// fnd::Observed<T>: one observed property of an fnd::Observable, holding its value. Every read
// through get() is seen by the view layer, which evaluates again exactly the views (or the
// layout and drawing) that read the property when it changes; set() stores a value and
// notifies when it really changed (`!(old == new)`: for doubles unequal, or either is NaN;
// types without == always notify). The cell's identity is handed out as it is made, so no two
// properties of any objects, living or gone, share one.
//
//   class Playback : public fnd::Observable {
//   public:
//       double volume() const { return volume_.get(); }
//       void setVolume(double volume) { volume_.set(volume); }
//   private:
//       fnd::Observed<double> volume_{*this, 1.0};
//   };
//
// Main actor only. A cell belongs to its owner for the owner's whole life: it is neither
// copied nor moved.

#include <utility>

#include "Platform/Foundation/Observable.h"

namespace fnd {

template <class T>
class Observed {
public:
    explicit Observed(Observable& owner, T initial = T())
        : owner_(owner), id_(Observable::makeObservedID()), value_(std::move(initial)) {}
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    // The value, noting the read for the view that makes it.
    const T& get() const {
        owner_.noteRead(id_);
        return value_;
    }

    // Stores `value`; notifies and returns true when it differs from before.
    template <class U>
    bool set(U&& value) {
        if (!Observable::storeChanging(value_, std::forward<U>(value))) return false;
        owner_.notifyChanged(id_);
        return true;
    }

    // Changes the value in place: `change(value)` answers whether it changed anything, and a
    // change is notified (for collections, where a copy to compare would cost more).
    template <class Change>
    bool modify(Change&& change) {
        if (!std::forward<Change>(change)(value_)) return false;
        owner_.notifyChanged(id_);
        return true;
    }

    // Notifies a change although the value compares equal (what it stands for changed).
    void notifyChanged() { owner_.notifyChanged(id_); }

    ObservedID id() const { return id_; }

private:
    Observable& owner_;
    ObservedID id_;
    T value_;
};

}  // namespace fnd
