#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/View.h"

// The index of the example screens: one entry per screen, in ascending order of identifier
// (compared byte by byte, so "pelyx-button" comes before "pelyx-button-group"), each naming
// the screen and making a new one on request. Nothing in the studio reads it. Main thread.
//
//   if (auto entry = PelyxExampleCatalog::entry("pelyx-compass"))
//       window.setRootView(entry->make());          // a compass screen in its initial state
namespace PelyxExampleCatalog {

struct Entry {
    // The screen's identifier, its component's identifier.
    std::string id;
    // The screen's type name without namespace ("PelyxCompassExample").
    std::string typeName;
    // A new screen, made with its default constructor; it shares nothing with earlier ones.
    std::function<ui::View()> make;
};

// Every entry, built on the first call (once, even when first called from two places) and
// the same list on every later call.
const std::vector<Entry>& entries();

// The entry whose identifier equals `id` exactly (letter case matters, nothing is trimmed),
// or none.
std::optional<Entry> entry(std::string_view id);

}  // namespace PelyxExampleCatalog
