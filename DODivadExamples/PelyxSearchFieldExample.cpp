/*
 * Lists eight drinks and searches them in two ways on one screen. The inline field changes its own
 * state, and body refilters its section while building. The window's field takes a longer path: a
 * changed query goes through DrinkSearch::schedule to the debouncer, which starts simulatedSearch,
 * and the answer is written to the results state that the second section draws. The debouncer and
 * the running search live together in one DrinkSearch kept in lazy state, so that rebuilding the
 * view does not restart them, and both are cancelled when the screen disappears.
 */
#include "DODivadExamples/PelyxSearchFieldExample.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxDebounceSleep.h"
#include "DODivadForms/PelyxSearchDebouncer.h"
#include "DODivadForms/PelyxSearchError.h"
#include "DODivadForms/PelyxSearchField.h"
#include "DODivadForms/PelyxSearchSuggestion.h"
#include "DODivadForms/PelyxSearchable.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/Result.h"
#include "Platform/Foundation/Task.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

// Checked at compile time, so a change that breaks what PelyxExample requires stops the build
// here.
static_assert(PelyxExample<PelyxSearchFieldExample>);

namespace {

using example_texts::key;

using namespace std::chrono_literals;

using Drinks = std::vector<std::string>;
using SearchAnswer = fnd::Result<Drinks, PelyxSearchError>;

// The last name's apostrophe is the typographic one (U+2019), so "d'orange" typed with the
// ASCII one finds nothing.
const Drinks& drinks() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The order is the order on the screen, and each name must be unique because debouncedRows
    // uses it as the row's identity.
    static const Drinks names{"Café crème",     "Cafetière italienne", "Thé vert",       "Théière en fonte",
                              "Chocolat chaud", "Citronnade",          "Eau pétillante", "Jus d\u2019orange"};
    return names;
}

const std::vector<PelyxSearchSuggestion>& suggestions() {
    // The last entry carries "chaud" beside its title: the words "Hot drinks" occur in no drink's
    // name, while "chaud" finds "Chocolat chaud".
    static const std::vector<PelyxSearchSuggestion> offered{
        PelyxSearchSuggestion("café", "clock"),
        PelyxSearchSuggestion("thé", "clock"),
        PelyxSearchSuggestion("Hot drinks", "cup.and.saucer", std::nullopt, "chaud"),
    };
    return offered;
}

// The inline filter: case and diacritics ignored in the user's language; the query is taken
// as typed, spaces included.
bool passesInlineFilter(const std::string& drink, const std::string& query) {
    if (query.empty()) return true;
    using fnd::FoldingOptions;
    // Both strings must be folded with the same options and locale, or equal letters could stop
    // matching. Width is ignored here but not in drinksMatching, so the two searches can differ on
    // full-width letters.
    const auto options =
        FoldingOptions::caseInsensitive | FoldingOptions::diacriticInsensitive | FoldingOptions::widthInsensitive;
    const fnd::Locale locale = fnd::Locale::current();
    return fnd::folded(drink, options, locale).find(fnd::folded(query, options, locale)) != std::string::npos;
}

// What the simulated search finds: the drinks whose folded name holds the folded query
// (case and diacritics ignored, no locale), in list order; an empty query finds them all.
Drinks drinksMatching(const std::string& query) {
    const auto options = fnd::FoldingOptions::caseInsensitive | fnd::FoldingOptions::diacriticInsensitive;
    const std::string wanted = fnd::folded(query, options);
    // Tests the folded text, not the typed one, so a query that folds away to nothing also gets
    // the whole list.
    if (wanted.empty()) return drinks();
    Drinks found;
    // "the" finds "Thé vert" and "Théière en fonte"; "cafe" finds "Café crème" and also "Cafetière
    // italienne", because a match may sit anywhere in the name.
    for (const std::string& drink : drinks())
        if (fnd::folded(drink, options).find(wanted) != std::string::npos) found.push_back(drink);
    return found;
}

// The simulated search's round trip; a cancelled one answers with the cancellation.
fnd::Task simulatedSearch(std::string query, std::function<void(SearchAnswer)> completed) {
    // The coroutine outlives the call that starts it, which is why the query and the callback are
    // taken by value: a reference could dangle during the sleep. Each path calls completed once,
    // so the debouncer gets an answer even after a cancellation.
    const bool answered = co_await fnd::trySleep(150ms);
    if (!answered) {
        completed(SearchAnswer(PelyxSearchError::cancellation()));
        co_return;
    }
    completed(SearchAnswer(drinksMatching(query)));
}

// The debounced search of one screen: the debouncer and the simulated search it started last,
// which a newer search, leaving the screen or the screen's end cancel.
struct DrinkSearch {
    // With the search's own 150 ms, an answer comes about 400 ms after the last keystroke.
    std::shared_ptr<PelyxSearchDebouncer> debouncer = PelyxSearchDebouncer::make(250ms, PelyxDebounceSleep::waiting);
    fnd::ScopedTask running;

    static void schedule(const std::shared_ptr<DrinkSearch>& self, const std::string& query,
                         std::function<void(Drinks)> apply) {
        // The closure given to the debouncer holds a weak pointer because DrinkSearch owns the
        // debouncer: a strong one could close a cycle and keep both alive after the screen has
        // gone. The function is static so that it receives the shared owner from which the weak
        // pointer is made.
        const std::weak_ptr<DrinkSearch> weak = self;
        // The last handler ignores errors, so a cancelled search leaves the previous results on
        // the screen.
        self->debouncer->schedule<Drinks>(
            query,
            [weak](const std::string& q, std::function<void(SearchAnswer)> completed) {
                // Storing the new task in running replaces the previous search. If the owner has
                // gone, the request is still answered, as cancelled.
                if (const auto search = weak.lock())
                    search->running = simulatedSearch(q, std::move(completed));
                else
                    completed(SearchAnswer(PelyxSearchError::cancellation()));
            },
            std::move(apply), [](const PelyxSearchError&) {});
    }

    void cancel() {
        // The waiting query is dropped first, so it cannot start another search once the running
        // one has been stopped.
        debouncer->cancel();
        running.cancel();
    }
};

ui::View debouncedHeader(bool isPending) {
    std::vector<ui::View> parts{key("Debounced results")};
    if (isPending) parts.push_back(ui::ProgressView().controlSize(ui::ControlSize::small));
    return ui::HStack(ui::VerticalAlignment::center, std::nullopt, std::move(parts));
}

ui::View debouncedRows(const Drinks& results) {
    if (results.empty()) return ui::View(key("No results")).foregroundStyle(ui::ShapeStyle::secondary);
    return ui::ForEach(
        results, [](const std::string& drink) { return drink; },
        [](const std::string& drink) { return ui::View(ui::Text(drink)); });
}

}  // namespace

// The results start full because searches are scheduled only when the query changes.
PelyxSearchFieldExample::PelyxSearchFieldExample() : query_(), inlineQuery_(), results_(drinks()) {}

ui::View PelyxSearchFieldExample::body(ui::Context& cx) const {
    const auto query = cx.state("query", query_);
    const auto inlineQuery = cx.state("inlineQuery", inlineQuery_);
    const auto results = cx.state("results", results_);
    const auto search =
        cx.lazyState<std::shared_ptr<DrinkSearch>>("search", [] { return std::make_shared<DrinkSearch>(); });
    const std::shared_ptr<DrinkSearch> session = search.get();

    // The field is the section's first row, so it stays in place even when no drink passes the
    // filter.
    std::vector<ui::View> inlineRows{PelyxSearchField(
        inlineQuery.binding(), {.prompt = key("Filter this section"), .onSubmit = [] {}, .onCancel = [] {}})};
    for (const std::string& drink : drinks())
        if (passesInlineFilter(drink, inlineQuery.get())) inlineRows.push_back(ui::Text(drink));

    const ui::View list =
        ui::List(ui::Group({
                     ui::Section(key("Inline field"), ui::Group(std::move(inlineRows))),
                     ui::Section(debouncedHeader(session->debouncer->isPending()), debouncedRows(results.get())),
                 }))
            .navigationTitle(key("Drinks"));

    // Suggestions are offered only while the query is empty. Submitting does nothing extra, since
    // each change has already been scheduled; clearing the query is such a change too and brings
    // back all eight drinks after the pause.
    return ui::NavigationStack(
        list.modifier(pelyxSearchable(
                          query.binding(),
                          {.prompt = key("Search drinks"),
                           .suggestions = query.get().empty() ? suggestions() : std::vector<PelyxSearchSuggestion>{},
                           .onSubmit = [] {}}))
            .onChange<std::string>(query.get(),
                                   [session, results](const std::string&, const std::string& changed) {
                                       DrinkSearch::schedule(session, changed, [results](Drinks found) {
                                           results.set(std::move(found));
                                       });
                                   })
            .onDisappear([session] { session->cancel(); }));
}
