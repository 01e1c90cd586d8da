#pragma once

// Hosting form controls as a person runs them: light or dark, the kit's Reduce Transparency
// and Reduce Motion overrides, right-to-left, text sizes, and a state the test owns.

#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Testing/TestHost.h"

#include <memory>
#include <optional>

namespace forms_test {

struct Conditions {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    std::optional<bool> reduceTransparency;
    std::optional<bool> reduceMotion;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
    bool isEnabled = true;
    ui::Size windowSize{420, 260};
};

/// `view` with the conditions' kit overrides and enabled flag applied.
ui::View placed(ui::View view, const Conditions& conditions);

/// A test host showing `view` (placed) in the conditions' window.
std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions = {});

/// Whether the window's frame draws `text` as one run (a field's text or placeholder, which
/// are drawn but not separate elements).
bool drawsText(ui::TestHost& host, const std::string& text);

/// A value the test owns, read and written by a control through a binding; a write
/// re-renders the window as a model's change would.
template <class T>
class Owned {
public:
    explicit Owned(T initial) : box_(std::make_shared<Box>(std::move(initial))) {}
    T get() const { return box_->value; }
    void set(T value) const { box_->store(std::move(value)); }
    int writes() const { return box_->writes; }
    ui::Binding<T> binding() const {
        return ui::Binding<T>([box = box_] { return box->value; },
                              [box = box_](const T& next) {
                                  ++box->writes;
                                  box->store(next);
                              });
    }

private:
    struct Box : fnd::Observable {
        explicit Box(T initial) : value(std::move(initial)) {}
        void store(T next) { setProperty(value, std::move(next)); }
        T value;
        int writes = 0;
    };
    std::shared_ptr<Box> box_;
};

}  // namespace forms_test
