#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadForms/PelyxSearchSuggestion.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// Installs the platform's own search field on a screen (in the bar of the navigation
// container it is shown in) and lists `suggestions` under it while it has focus, each row
// its title (with its symbol when it has one) completing the field with its completion.
// Every suggestion given is listed, in order: narrowing them to the query is the caller's
// (PelyxSearchSuggestion::matching). Return calls `onSubmit`.
//
//   list.modifier(pelyxSearchable(query, {.suggestions = PelyxSearchSuggestion::matching(query.get(), all, 5)}))
struct PelyxSearchableModifier : ui::ViewModifier<PelyxSearchableModifier> {
    struct Options {
        // When given, reads true while the field has focus; writing true focuses it.
        std::optional<ui::Binding<bool>> isPresented;
        // Absent: the kit text "pelyx.search".
        std::optional<ui::Text> prompt;
        std::vector<PelyxSearchSuggestion> suggestions;
        std::function<void()> onSubmit;
    };

    ui::Binding<std::string> text;
    Options options;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxSearchableModifier pelyxSearchable(ui::Binding<std::string> text, PelyxSearchableModifier::Options options = {});
