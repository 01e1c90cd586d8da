#pragma once

namespace ui {
class Context;
class EnvironmentValues;
}  // namespace ui

// The effective Reduce Transparency and Reduce Motion settings at a view's position: the
// kit's environment override of each setting when present, else the system's own flag. Each
// setting is resolved on its own, so overriding one never touches the other. Nothing is
// stored: read it in a body and it follows every change of the settings or the override.
//
//   const auto accessibility = PelyxAccessibility::resolve(cx);
//   if (accessibility.reduceTransparency) ...
struct PelyxAccessibility {
    struct Values {
        bool reduceTransparency = false;
        bool reduceMotion = false;

        friend bool operator==(const Values&, const Values&) = default;
    };

    static Values resolve(const ui::EnvironmentValues& environment);
    static Values resolve(const ui::Context& cx);
};
