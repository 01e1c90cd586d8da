#pragma once

// A value a test owns and binds controls to, as a model would: writes through the binding
// notify, so the window shows them on its next update, and the test reads them back.

#include <memory>
#include <vector>

#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Binding.h"

namespace uitest {

template <class T>
class BoundValue final : public fnd::Observable {
public:
    explicit BoundValue(T initial = T()) : value_(std::move(initial)) {}

    const T& get() const { return value_; }
    void set(T value) {
        writes_.push_back(value);
        value_ = std::move(value);
        notifyChanged();
    }
    // Every value written, in order (through the binding or `set`).
    const std::vector<T>& writes() const { return writes_; }

    ui::Binding<T> binding() {
        return ui::Binding<T>([this] { return value_; }, [this](const T& value) { set(value); });
    }

private:
    T value_;
    std::vector<T> writes_;
};

}  // namespace uitest
