#pragma once

// Hosting the data components in a window of a given size and conditions, in English, in UTC.

#include "Platform/UI/Testing/TestHost.h"

#include <memory>

namespace data_test {

struct Conditions {
    ui::Size size{480, 360};
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
    std::string timeZone = "UTC";
    std::string locale = "en_US";
};

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions = {});

/// A value shared between a test and the binding it hands a component, counting writes.
template <class T>
struct Bound {
    std::shared_ptr<T> value;
    std::shared_ptr<int> writes = std::make_shared<int>(0);
    explicit Bound(T initial = T()) : value(std::make_shared<T>(std::move(initial))) {}
    ui::Binding<T> binding() const {
        return {[v = value] { return *v; },
                [v = value, w = writes](const T& next) {
                    *v = next;
                    ++*w;
                }};
    }
};

}  // namespace data_test
