#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// An example screen: a standalone view that shows one kit component at work, on the kit's
// public interface, with its own sample data and simulated behaviour.
//
//   struct PelyxBadgeExample : ui::Component<PelyxBadgeExample> {
//       static constexpr std::string_view id = "pelyx-badge";
//       PelyxBadgeExample();                        // the initial state
//       ui::View body(ui::Context& cx) const;
//   };
//   static_assert(PelyxExample<PelyxBadgeExample>);
//
// Every screen keeps to these rules:
// - `id` is the identifier of the component it shows ("pelyx-" and the component's name in
//   lower-case words joined by hyphens); the fifty screens use the fifty identifiers once each.
// - The default constructor sets the screen's initial state; the body seeds its state slots
//   (`cx.state`) from it, so a screen made anew starts again from there and two screens never
//   share what changes. Nothing is kept in files, preferences or the pasteboard.
// - Sample data that never changes is built once per process, on first use, and shared by
//   every instance of the screen.
// - Fixed texts (titles, headers, captions, button titles, labels, prompts, placeholders,
//   messages) are looked up by their English text (`ui::LocalizedStringKey`); count texts are
//   format keys with a "%lld" placeholder; sample data and texts put together at run time are
//   shown as they are.
// - Simulated work (delays, clocks, loaders, searches) sleeps in tasks on the main clock
//   (`fnd::sleep`) and stops when its task is cancelled.
// - A screen's helpers (sample data, actions, sub-views) stay private to its source file.
template <class Screen>
concept PelyxExample =
    std::default_initializable<Screen> && std::is_convertible_v<const Screen&, ui::View> && requires {
    { Screen::id } -> std::convertible_to<std::string_view>;
};
