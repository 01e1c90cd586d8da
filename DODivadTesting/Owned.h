#pragma once

// A value a test owns and binds a component to, as an application's model would be.
//
//   kit_test::Owned<bool> isOn(false);
//   auto host = kit_test::host(PelyxToggle("Wi-Fi", isOn.binding()));

#include <memory>

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Binding.h"

namespace kit_test {

// A value the test owns, read and written by a component through a binding, as an
// application's model would be: it lives in an observed property of its own, so a write
// evaluates again only the views that read it (as the studio's models do), and the window
// shows it on its next update. Copies share the value.
template <class T>
class Owned {
public:
    explicit Owned(T initial) : box_(std::make_shared<Box>(std::move(initial))) {}
    // The value; read during an evaluation, it is noted for the view evaluating.
    const T& get() const { return box_->value.get(); }
    void set(T value) const { box_->value.set(std::move(value)); }
    // How many times the binding wrote.
    int writes() const { return box_->writes; }
    ui::Binding<T> binding() const {
        return ui::Binding<T>([box = box_] { return box->value.get(); },
                              [box = box_](const T& next) {
                                  ++box->writes;
                                  box->value.set(next);
                              });
    }

private:
    struct Box : fnd::Observable {
        explicit Box(T initial) : value(*this, std::move(initial)) {}
        fnd::Observed<T> value;
        int writes = 0;
    };
    std::shared_ptr<Box> box_;
};

}  // namespace kit_test
