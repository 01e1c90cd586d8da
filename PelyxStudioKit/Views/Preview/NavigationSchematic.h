#pragma once

// A drawn miniature of a window that uses one of the components that take over a window's
// navigation (tab bar, toolbar, sidebar, navigation bar, the search field in its system style),
// shown where a live preview of such a component would stand. Simple shapes in the colours of
// the environment's theme (text primary and secondary, primary, surface) stand for the page;
// the component's own parts sit on the kit's glass surface, so they turn opaque under Reduce
// Transparency. "pelyx-tab-bar", "pelyx-toolbar" and "pelyx-sidebar" have drawings of their
// own; every other id draws the navigation bar. Takes all the space offered; no texts or
// controls.

#include <string>

#include "Platform/UI/Component.h"

struct NavigationSchematic : ui::Component<NavigationSchematic> {
    std::string componentID;

    ui::View body(ui::Context& cx) const;

    bool operator==(const NavigationSchematic&) const = default;
};
