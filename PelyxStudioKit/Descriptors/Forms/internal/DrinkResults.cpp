/*
 * Filters a fixed menu of four drinks by name and lays out the matches as a card.
 * DrinkResults::body passes its query to matchingDrinks, which answers with indices into
 * sampleDrinks, and each index becomes a row. Query and names go through the same searchForm, so
 * they are compared in one common form.
 */
#include "PelyxStudioKit/Descriptors/Forms/internal/DrinkResults.h"

#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace drink_results {
namespace {

std::string searchForm(const std::string& text) {
    using fnd::FoldingOptions;
    static const fnd::Locale english("en");
    const std::string folded = fnd::folded(
        fnd::trimmingWhitespace(text),
        FoldingOptions::caseInsensitive | FoldingOptions::diacriticInsensitive | FoldingOptions::widthInsensitive,
        english);
    return fnd::lowercased(folded, english);
}

ui::View drinkRow(const SampleDrink& drink, const ResolvedPelyxTheme& theme) {
    return ui::HStack(ui::VerticalAlignment::center, 12,
                      {IconTile{.symbol = drink.symbol, .token = PelyxColorToken::primary, .side = 36},
                       ui::VStack(ui::HorizontalAlignment::leading, 2,
                                  {ui::Text(drink.name)
                                       .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::medium))
                                       .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                   ui::Text(StudioL10n::text(drink.description))
                                       .font(theme.font(PelyxTextRole::caption))
                                       .foregroundStyle(theme.color(PelyxColorToken::textSecondary))}),
                       ui::Spacer(8),
                       ui::Text(fnd::NumberFormat::number().fractionLength(2).format(drink.price))
                           .font(theme.font(PelyxTextRole::callout).monospacedDigit())
                           .foregroundStyle(theme.color(PelyxColorToken::textSecondary))})
        .padding(ui::EdgeInsets{.top = 10, .leading = 14, .bottom = 10, .trailing = 14});
}

}  // namespace
}  // namespace drink_results

// Built on first use and never changed afterwards, so the reference and the indices from
// matchingDrinks stay valid for the rest of the run.
const std::vector<SampleDrink>& sampleDrinks() {
    static const std::vector<SampleDrink> drinks{
        {"Caf\u00e9 cr\u00e8me", "cup.and.saucer", 4.25, StudioKey("Espresso and steamed milk")},
        {"Th\u00e9 vert", "leaf", 3.75, StudioKey("Sencha, served in a pot")},
        {"Chocolat chaud", "mug", 4.75, StudioKey("Dark chocolate, whole milk")},
        {"Citronnade", "drop", 3.5, StudioKey("Lemon, mint and sparkling water")},
    };
    return drinks;
}

std::vector<std::size_t> matchingDrinks(const std::string& query) {
    using namespace drink_results;
    // Folded once, ahead of the loop. The query "the" finds index 1, whose name folds to "the
    // vert"; "t" finds 1, 2 and 3.
    const std::string wanted = searchForm(query);
    std::vector<std::size_t> matching;
    for (std::size_t index = 0; index < sampleDrinks().size(); ++index) {
        // An empty search text would be found in every name anyway; testing it first saves folding
        // the names.
        if (wanted.empty() || searchForm(sampleDrinks()[index].name).find(wanted) != std::string::npos)
            matching.push_back(index);
    }
    return matching;
}

ui::View DrinkResults::body(ui::Context& cx) const {
    using namespace drink_results;
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const std::vector<std::size_t> matching = matchingDrinks(query);
    const ui::View eyebrow =
        Eyebrow{.text = matching.empty() ? StudioL10n::text("No drink matches") : StudioL10n::text("On the menu")}
            .padding(ui::EdgeSet::horizontal, 4);
    // Without matches there is no card, just the eyebrow.
    if (matching.empty()) return ui::VStack(ui::HorizontalAlignment::leading, 8, {eyebrow});
    std::vector<ui::View> rows;
    for (std::size_t position = 0; position < matching.size(); ++position) {
        rows.push_back(drinkRow(sampleDrinks()[matching[position]], theme));
        // Dividers go between rows and not after the last: four matches give three. The inset of
        // 62 lines them up with the names: 14 of row padding, 36 of tile and 12 of spacing.
        if (position + 1 < matching.size()) rows.push_back(RowDivider{}.padding(ui::EdgeSet::leading, 62));
    }
    // The card adds no padding because each row brings its own.
    return ui::VStack(
        ui::HorizontalAlignment::leading, 8,
        {eyebrow, PreviewCard{.padding = 0, .elevated = false, .content = ui::VStack(0, std::move(rows))}});
}
