#pragma once

// What the tests of the example screens share: a test host around a screen in light or dark
// appearance, measuring text with the application's fonts, the screenshots a person looks at
// (<build>/screenshots/examples/<name>-light.png and -dark.png), and a walk that acts on every
// control of a screen as a curious person would.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Environment.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/View.h"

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

// What a person changes on a screen, and what the screen shows of that change.
struct StateChange {
    std::function<void(ui::TestHost&)> act;
    std::function<std::string(ui::TestHost&)> read;
};

// Shows a screen from `make`, changes it, shows something else and then a screen made anew,
// which must read as the first did at the start; a second screen shown afterwards must too.
// Fails the current test otherwise. One host at a time, since hosts share the main actor.
void expectStartsAfresh(const std::function<ui::View()>& make, const StateChange& change,
                        const HostOptions& options = {});

// A screen as the independence check sees it: how to make one, a change a person makes to
// it, and whether a host shows its initial state.
struct IndependenceCase {
    const char* name;
    std::function<ui::View()> make;
    std::function<void(ui::TestHost&)> change;
    std::function<bool(ui::TestHost&)> isInitial;
};

// Shows two screens made alike, changes the first and expects the second unchanged; then
// removes the first and shows a new one, which must start from its initial state. Fails the
// current test otherwise.
void expectIndependent(const IndependenceCase& screen, const HostOptions& options = {});

struct WalkOptions {
    // Names the screen in failure messages.
    std::string name = "the screen";
    HostOptions host;
    // How far into what an act opens (a menu, a sheet, an expanded section) the walk goes.
    int depth = 2;
    // Virtual time an act's work (tasks, timers, animations) may take before the screen is
    // deemed stuck.
    std::chrono::duration<double> patience = std::chrono::seconds(30);
    // The screen animates for as long as it is shown (a spinner, a ticking clock) by design:
    // the walk then asks only that each act's evaluation ends, not that motion stops.
    bool movesForever = false;
    // Whether the window, right after each act and again once it rests, must show what it
    // shows when evaluated whole (see ui::TestHost::differenceFromWholeEvaluation).
    bool checksUpdates = true;
};

// Shows `screen`, then acts on every enabled control it finds in the accessibility tree, one at
// a time: presses buttons and toggles, steps adjustable elements up and down, and walks what an
// act opens (menus, sheets, popovers, revealed sections) before dismissing it; then types into
// each text field. After each act the virtual clock runs until the screen is still. Fails the
// current test, naming the control, when evaluation or layout throws, when the screen does not
// come to rest within `patience`, when a frame cannot be drawn through the Qt renderer, or when
// what the act left differs from the screen evaluated whole.
//
//   example_test::walk(PelyxCardExample{}, {.name = "card"});
//   example_test::walk(PelyxCardExample{}, {.name = "card, dark", .host = {.isDark = true}});
void walk(const ui::View& screen, const WalkOptions& options = {});

}  // namespace example_test
