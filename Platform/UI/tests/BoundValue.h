#pragma once

// A value a test owns and binds controls to, as a model would: it lives in an observed
// property of its own, so a write through the binding evaluates again only the views that
// read it (as models' properties do), the window shows it on its next update, and the test
// reads it back.

#include <memory>
#include <vector>

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Binding.h"

namespace uitest {

template <class T>
class BoundValue final : public fnd::Observable {
public:
    explicit BoundValue(T initial = T()) : value_(*this, std::move(initial)) {}

    // The value; read during an evaluation, it is noted for the view evaluating.
    const T& get() const { return value_.get(); }
    // Stores `value` and notifies, equal or not: a test may write back what a control shows.
    void set(T value) {
        writes_.push_back(value);
        value_.modify([&value](T& stored) {
            stored = std::move(value);
            return true;
        });
    }
    // Every value written, in order (through the binding or `set`).
    const std::vector<T>& writes() const { return writes_; }

    ui::Binding<T> binding() {
        return ui::Binding<T>([this] { return value_.get(); }, [this](const T& value) { set(value); });
    }

private:
    fnd::Observed<T> value_;
    std::vector<T> writes_;
};

}  // namespace uitest
