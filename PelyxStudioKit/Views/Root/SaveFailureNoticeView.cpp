/*
 * Turns the model's two save notices, one for the playground and one for the favourites, into a
 * single card with one text. The view keeps no state of its own: it asks the model whether to
 * appear, collects the sentences that apply through noticeText, and its button hands the dismissal
 * back to the model.
 */
#include "PelyxStudioKit/Views/Root/SaveFailureNoticeView.h"

#include <cstdint>
#include <string>
#include <vector>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"

namespace {

// Narrow enough to leave the window's columns readable around it.
constexpr double maximumWidth = 560;  // points

// The cast to a signed count keeps the value for sizes up to 2^63 - 1 bytes.
std::string bytesText(std::uint64_t bytes) {
    return fnd::NumberFormat::number().format(static_cast<std::int64_t>(bytes));
}

// What the notices shown say: a save refused for its size names the size, since the data folder
// is not to blame and only a smaller document saves; any other failure is the folder's.
std::string noticeText(const SaveFailureNotice& playground, const SaveFailureNotice& favorites) {
    // Each notice adds at most one sentence: its own size sentence or a share in the folder
    // sentence, never both. A notice that is not shown adds nothing, even if it still holds an
    // oversize.
    std::vector<std::string> sentences;
    if (playground.isShown() && playground.oversize())
        sentences.push_back(StudioL10n::format(
            "Changes to the playground are not being saved: it would take %1$@ bytes once saved, more than the %2$@ "
            "the studio can read back. Remove components or shorten long texts; your changes are kept until you quit.",
            {bytesText(playground.oversize()->bytes), bytesText(playground.oversize()->limit)}));
    if (favorites.isShown() && favorites.oversize())
        sentences.push_back(StudioL10n::format(
            "Changes to your favourites are not being saved: they would take %1$@ bytes once saved, more than the "
            "%2$@ the studio can read back. Remove favourites; your changes are kept until you quit.",
            {bytesText(favorites.oversize()->bytes), bytesText(favorites.oversize()->limit)}));
    // Both documents share this sentence, so two folder failures give one sentence, while an
    // oversized playground with a folder failure of the favourites gives two.
    if ((playground.isShown() && !playground.oversize()) || (favorites.isShown() && !favorites.oversize()))
        sentences.push_back(
            StudioL10n::text("Changes to your favourites and the playground are not being saved: the studio "
                             "cannot write to its data folder. They are kept until you quit."));
    std::string text;
    // The space goes in only once there is text before it, so a lone sentence has no stray space
    // at its start.
    for (const std::string& sentence : sentences) text += (text.empty() ? "" : " ") + sentence;
    return text;
}

}  // namespace

ui::View SaveFailureNoticeView::body(ui::Context&) const {
    if (!model->showsSaveFailureNotice()) return ui::EmptyView();
    // The width limit comes after the inner padding, so at 560 points the row itself has 560 - 2 *
    // 16 = 528; the outer 20 points lie outside the card.
    return ui::HStack(
               ui::VerticalAlignment::center, 14,
               {ui::Label(noticeText(model->playgroundSaveFailureNotice(), model->favorites().saveFailureNotice()),
                          "exclamationmark.triangle"),
                ui::Spacer(0),
                ui::Button(StudioL10n::text("OK"), [model = model] { model->dismissSaveFailureNotice(); })
                    .buttonStyle(ui::BorderedButtonStyle{})})
        .padding(16)
        .frame({.maxWidth = maximumWidth})
        .modifier(studioCard(20))
        .padding(20)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityIdentifier("save-failure-notice");
}
