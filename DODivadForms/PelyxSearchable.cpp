/*
 * Builds a search field around a screen by wrapping its content in layers, each taking the view
 * the one before returned. First comes the field, bound to the caller's text, then the suggestion
 * rows if there are some, and last the submit handler. The modifier keeps no state of its own: the
 * query, the focus flag and the suggestions come from the caller.
 */
#include "DODivadForms/PelyxSearchable.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/Searchable.h"
#include "Platform/UI/View.h"

namespace {

ui::View suggestionLabel(const PelyxSearchSuggestion& suggestion) {
    if (suggestion.systemImage) return ui::Label(suggestion.title, *suggestion.systemImage);
    return ui::Text(suggestion.title);
}

}  // namespace

ui::View PelyxSearchableModifier::body(ui::Context&, ui::View content) const {
    const std::string prompt = options.prompt ? options.prompt->plainText() : PelyxL10n::string(PelyxL10n::Key::search);
    ui::View searchable =
        options.isPresented
            ? ui::applySearchable(content, text, *options.isPresented, ui::SearchFieldPlacement::automatic, prompt)
            : ui::applySearchable(content, text, ui::SearchFieldPlacement::automatic, prompt);
    if (!options.suggestions.empty()) {
        std::vector<ui::View> rows;
        // The id names the row, so suggestions sharing an id would give two rows the same
        // identity.
        for (const PelyxSearchSuggestion& suggestion : options.suggestions)
            rows.push_back(
                ui::applySearchCompletion(suggestionLabel(suggestion), suggestion.completion).id(suggestion.id));
        searchable = ui::applySearchSuggestions(searchable, ui::Group(std::move(rows)));
    }
    // The field is drawn in the bar, outside the content: an `.onSubmit` here would answer the
    // content's own text fields and never the search.
    return ui::applySearchSubmit(searchable, [onSubmit = options.onSubmit] {
        // A caller may leave onSubmit empty, and calling an empty std::function throws.
        if (onSubmit) onSubmit();
    });
}

PelyxSearchableModifier pelyxSearchable(ui::Binding<std::string> text, PelyxSearchableModifier::Options options) {
    return {.text = std::move(text), .options = std::move(options)};
}
