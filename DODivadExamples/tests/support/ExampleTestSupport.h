#pragma once

// What the tests of the example screens share: a test host around a screen in light or dark
// appearance, measuring text with the application's fonts, and the screenshots a person looks
// at (<build>/screenshots/examples/<name>-light.png and -dark.png).

#include "Platform/UI/Environment.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/TestHost.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <string>

namespace example_test {

struct HostOptions {
    ui::Size size{900, 700};
    bool isDark = false;
    // Further settings of the window (text size, layout direction, Reduce Motion...).
    std::function<void(ui::EnvironmentValues&)> environment;
};

// A test host showing `screen` on the virtual clock, with the real fonts.
std::unique_ptr<ui::TestHost> host(const ui::View& screen, const HostOptions& options = {});

// Draws `screen` in light and in dark after `prepare` (if any) has acted on each host, and
// writes both pictures; fails the current test when a picture cannot be written.
void screenshots(const ui::View& screen, const std::string& name, const HostOptions& options = {},
                 const std::function<void(ui::TestHost&)>& prepare = {});

} // namespace example_test
