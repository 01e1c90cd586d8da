/*
 * Turns a list of note titles into a scrolling column of cards for the navigation bar's preview.
 * The titles come from the caller, while date, body, folder and symbol come from a short fixed
 * table that sampleNoteDetails() builds. NotesList::body() pairs the two by position and starts
 * the table over when there are more notes than rows.
 */
#include "PelyxStudioKit/Descriptors/Navigation/internal/NotesList.h"

#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

std::vector<NoteDetails> sampleNoteDetails() {
    // The rows are filled by position, in the order body, date, folder, symbol, so reordering the
    // fields of NoteDetails would silently swap these strings. The symbol is an image name and is
    // therefore not looked up as text.
    return {
        {StudioL10n::text(
             "Revenue is up 8 % on the northern line. Draft the summary before Friday and attach the two charts."),
         StudioL10n::text("Today"), StudioL10n::text("Work"), "briefcase"},
        {StudioL10n::text(
             "Tram 28 at dawn, the tile museum, then the fish market by the river. Book the night train back."),
         StudioL10n::text("Yesterday"), StudioL10n::text("Travel"), "airplane"},
        {StudioL10n::text("Three essays on wayfinding and one long novel for the train."), StudioL10n::text("Monday"),
         StudioL10n::text("Personal"), "book"},
    };
}

ui::View NotesList::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Kept in a local for the whole loop, since each card reads its row through a reference into
    // it.
    const std::vector<NoteDetails> details = sampleNoteDetails();
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    std::vector<ui::View> cards;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        // The remainder wraps around the table: with three rows, note 3 gets row 0 again and note
        // 4 gets row 1. The table must hold at least one row, as a remainder by zero is undefined.
        const NoteDetails& row = details[index % details.size()];
        cards.push_back(PreviewCard{
            .padding = 16,
            .elevated = false,
            .content =
                ui::VStack(ui::HorizontalAlignment::leading, 8,
                           {ui::HStack(ui::VerticalAlignment::firstTextBaseline,
                                       {ui::Text(notes[index])
                                            .font(theme.font(PelyxTextRole::headline))
                                            .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                                        ui::Spacer(8),
                                        ui::Text(row.date)
                                            .font(theme.font(PelyxTextRole::caption))
                                            .foregroundColor(theme.color(PelyxColorToken::textSecondary))}),
                            ui::Text(row.body)
                                .font(theme.font(PelyxTextRole::callout))
                                .foregroundColor(theme.color(PelyxColorToken::textSecondary))
                                .lineLimit(2),
                            ui::Label(row.folder, row.symbol)
                                .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
                                .foregroundColor(primary)
                                .padding(ui::EdgeSet::horizontal, 8)
                                .padding(ui::EdgeSet::vertical, 4)
                                .background(primary.opacity(0.12), ui::Capsule(ui::RoundedCornerStyle::continuous))}),
        });
    }
    // With no notes the stack is empty and only the background shows.
    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::center, 12, std::move(cards))
                              .padding(ui::EdgeSet::horizontal, 16)
                              .padding(ui::EdgeSet::vertical, 8))
        .background(theme.color(PelyxColorToken::background));
}
