/*
 * Builds the sample screens around a previewed control, which arrives as a finished view called
 * hero and goes first on a card. The free functions at the end copy their arguments into a
 * component, whose body lays out the screen. The toggle, slider, picker and stepper scenes hand
 * their rows to SettingsGroup, which draws the card, dividers and footnote; the segmented scene
 * lays out a card of its own. State of the controls beside the hero is asked from the context by
 * name, while the hero is passed in from outside.
 */
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionScenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadForms/PelyxPicker.h"
#include "DODivadForms/PelyxSlider.h"
#include "DODivadForms/PelyxStepper.h"
#include "DODivadForms/PelyxToggle.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/ContentTransition.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace selection_scenes {
namespace {

// Shared by SettingsGroup and the segmented scene, so both kinds of card have the same greatest
// width.
constexpr double sceneWidth = 420;
constexpr int barCount = 12;
// The height of the whole bar strip. Bars take a fraction of it, so at the largest fraction, 0.95,
// a bar is 60.8 high.
constexpr double stripHeight = 64;
// Whole dollars, kept as an integer so that the total is multiplied exactly and becomes a double
// just for display.
constexpr std::int64_t nightlyRate = 184;

// A grouped settings card: an eyebrow, the rows on a flat card with hairlines between them,
// and an optional footnote; at most 420 points wide.
struct SettingsGroup : ui::Component<SettingsGroup> {
    std::string eyebrow;
    // When unset, nothing is added under the card, so no empty gap is left there.
    std::optional<std::string> footnote;
    std::vector<ui::View> rows;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        std::vector<ui::View> card;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Dividers go before each row but the first, so four rows get three and a single row
            // none. They are pushed without the row padding below and so are not inset by it.
            if (index > 0) card.push_back(RowDivider{});
            // Every row as wide as the card and on its leading edge, so the controls of the
            // rows line up.
            card.push_back(rows[index]
                               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                               .padding(ui::EdgeInsets{.top = 12, .leading = 16, .bottom = 12, .trailing = 16}));
        }
        // The card's own padding is 0 because the rows carry theirs; padding the card as well
        // would inset the dividers from its edges.
        std::vector<ui::View> group{
            Eyebrow{.text = eyebrow}.padding(ui::EdgeSet::horizontal, 4),
            PreviewCard{.padding = 0,
                        .elevated = false,
                        .content = ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(card))}};
        if (footnote)
            group.push_back(ui::Text(*footnote)
                                .font(theme.font(PelyxTextRole::caption))
                                .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                .padding(ui::EdgeSet::horizontal, 4));
        // The width limit is applied before scenePage(), so it bounds the group itself and not
        // what the page modifier adds around it.
        return ui::VStack(ui::HorizontalAlignment::leading, 8, std::move(group))
            .frame({.maxWidth = sceneWidth})
            .modifier(scenePage());
    }
};

struct ToggleScene : ui::Component<ToggleScene> {
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        // Each switch has its own key, so flipping one leaves the other alone. The second argument
        // is the value it starts with.
        const auto summary = cx.state<bool>("summary", true);
        const auto sounds = cx.state<bool>("sounds", false);
        return SettingsGroup{
            .eyebrow = StudioL10n::text("Notifications"),
            .footnote = StudioL10n::text("Alerts are held back between 22:00 and 7:00."),
            .rows = {hero,
                     PelyxToggle(ui::Text(StudioL10n::text("Weekly summary")), summary.binding(),
                                 {.description = ui::Text(StudioL10n::text("Every Monday at 8:00")),
                                  .systemImage = "calendar"}),
                     PelyxToggle(ui::Text(StudioL10n::text("Sounds")), sounds.binding(),
                                 {.description = ui::Text(StudioL10n::text("Play a sound for mentions")),
                                  .systemImage = "speaker.wave.2"})}};
    }
};

// "1.25×": the number with up to two decimals in the user's locale.
std::string speedLabel(double speed) {
    // A minimum of 0 decimals lets 2.0 read as 2, while the maximum of 2 keeps both digits of
    // 0.75. The quarter steps of the speed slider need no more than that.
    return fnd::NumberFormat::number().fractionLength(0, 2).format(speed) + "\u00d7";
}

struct SliderScene : ui::Component<SliderScene> {
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        // The starting value lies on the slider's grid: 0.5 to 2.0 in steps of 0.25 gives seven
        // stops, and 1.25 is the fourth.
        const auto speed = cx.state<double>("speed", 1.25);
        return SettingsGroup{
            .eyebrow = StudioL10n::text("Playback"),
            .rows = {hero,
                     PelyxSlider(ui::Text(StudioL10n::text("Speed")), speed.binding(), {0.5, 2.0},
                                 {.step = 0.25, .showsBoundLabels = true, .showsTicks = true, .format = speedLabel})}};
    }
};

// A settings row of a pop-up picker: its title on the leading edge and the pop-up on the
// trailing one, as a stepper row lays itself out, so the pop-ups of the rows line up. The
// picker's own label is hidden (and still spoken).
ui::View pickerRow(const ResolvedPelyxTheme& theme, const std::string& title, const ui::View& picker) {
    // The visible title is hidden from assistive technology because the picker speaks its own
    // label; otherwise the same words would be read twice.
    return ui::HStack(ui::VerticalAlignment::center, 8,
                      {ui::Text(title)
                           .font(theme.font(PelyxTextRole::body))
                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                           .accessibilityHidden(true),
                       ui::Spacer(8), picker.labelsHidden()});
}

struct PickerScene : ui::Component<PickerScene> {
    // True gives three titled rows and a footnote, false the hero alone, in which case heroTitle
    // is not used.
    bool isMenu = false;
    std::string heroTitle;
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Both states are asked for before the branch on isMenu, so body makes the same state
        // calls in either form. billing holds the option 0 or 1, not a text; the starting 1 shows
        // as Yearly.
        const auto billing = cx.state<int>("billing", 1);
        const auto seats = cx.state<int>("seats", 5);
        // Here the hero goes in bare, since pickerRow would hide its label and put a title beside
        // it.
        if (!isMenu) return SettingsGroup{.eyebrow = StudioL10n::text("Subscription"), .rows = {hero}};
        // Looked up once and copied into the closure below, which may be called after body has
        // returned; capturing by reference would leave it with destroyed strings.
        const std::string monthly = StudioL10n::text("Monthly");
        const std::string yearly = StudioL10n::text("Yearly");
        // One string serves as the row's visible title and as the picker's hidden label, so what
        // is seen and what is spoken agree.
        const std::string billingTitle = StudioL10n::text("Billing");
        const std::string seatsTitle = StudioL10n::text("Seats");
        return SettingsGroup{
            .eyebrow = StudioL10n::text("Subscription"),
            .footnote = StudioL10n::text("Changes apply at the next renewal, on 1 January."),
            .rows = {pickerRow(theme, heroTitle, hero),
                     pickerRow(theme, billingTitle,
                               PelyxPicker<int>(
                                   ui::Text(billingTitle), billing.binding(), {0, 1}, PelyxPickerPresentation::menu,
                                   [monthly, yearly](const int& option) { return option == 0 ? monthly : yearly; })),
                     pickerRow(theme, seatsTitle,
                               PelyxPicker<int>(ui::Text(seatsTitle), seats.binding(), {1, 3, 5, 10, 25},
                                                PelyxPickerPresentation::menu,
                                                [](const int& option) { return std::to_string(option); }))}};
    }
};

struct SegmentedScene : ui::Component<SegmentedScene> {
    // A position in totals and changes, counted from 0. The period text is shown as given and not
    // derived from this index, so the caller must pass a matching pair.
    int index = 0;
    std::string period;
    ui::View hero;
    std::vector<long long> totals;
    std::vector<double> changes;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // With seven totals, an index of 9 becomes 6 and -2 becomes 0. The upper bound comes from
        // totals alone, so the caller has to pass at least one total and no fewer changes than
        // totals.
        const int shown = std::clamp(index, 0, static_cast<int>(totals.size()) - 1);
        const double change = changes[static_cast<std::size_t>(shown)];
        // A change of exactly 0 counts as rising. For -0.006 the arrow points down in the
        // destructive colour and the text shows 0.6 percent without a minus sign, as arrow and
        // colour carry the direction.
        const bool isRising = change >= 0;
        const ui::Color trend = theme.color(isRising ? PelyxColorToken::success : PelyxColorToken::destructive);
        // The animated text hands over a double, so llround makes it whole again before
        // formatting. At most three significant digits are kept: 38212 reads as 38.2 thousand, in
        // short form.
        const auto compactTotal = [](double total) {
            return fnd::NumberFormat::number()
                .notation(fnd::NumberFormat::Notation::compactName)
                .significantDigits(1, 3)
                .format(static_cast<std::int64_t>(std::llround(total)));
        };
        const ui::View summary = ui::VStack(
            ui::HorizontalAlignment::leading, 2,
            {ui::numericText(static_cast<double>(totals[static_cast<std::size_t>(shown)]), compactTotal,
                             PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion))
                 .font(theme.font(PelyxTextRole::largeTitle).monospacedDigit())
                 .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
             ui::HStack(ui::VerticalAlignment::center, 6,
                        {ui::Label(ui::Text(fnd::NumberFormat::percent().fractionLength(1).format(std::abs(change))),
                                   ui::Image::system(isRising ? "arrow.up.right" : "arrow.down.right"))
                             .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
                             .foregroundStyle(trend),
                         ui::Text(StudioL10n::text("Boardings") + " \u00b7 " + period)
                             .font(theme.font(PelyxTextRole::caption))
                             .foregroundStyle(theme.color(PelyxColorToken::textSecondary))})});
        std::vector<ui::View> bars;
        for (int bar = 0; bar < barCount; ++bar) {
            // The bar at position 11 is drawn in full colour and the eleven before it at 0.28,
            // which makes the last one stand out.
            const double opacity = bar == barCount - 1 ? 1.0 : 0.28;
            // The open-ended width lets the bars share the strip evenly, and the second frame sets
            // just the height. For the first period, bar 0 gets 64 times 0.82, about 52.
            bars.push_back(ui::RoundedRectangle(3, ui::RoundedCornerStyle::continuous)
                               .fill(theme.color(PelyxColorToken::primary).opacity(opacity))
                               .frame({.maxWidth = ui::infinity})
                               .frame(std::nullopt, stripHeight * ridershipBarHeight(shown, bar)));
        }
        // Bottom alignment gives the bars a common base. Their heights come from a formula and not
        // from the totals, so hiding the strip from assistive technology withholds no figure; the
        // summary carries those.
        const ui::View strip = ui::HStack(ui::VerticalAlignment::bottom, 5, std::move(bars))
                                   .frame(std::nullopt, stripHeight, ui::Alignment::bottom)
                                   .accessibilityHidden(true);
        const ui::View card =
            ui::VStack(ui::HorizontalAlignment::leading, 16, {hero.frame({.maxWidth = ui::infinity}), summary, strip});
        // The spring is tied to index, so it is a change of period that animates the card.
        return ui::VStack(ui::HorizontalAlignment::leading, 8,
                          {Eyebrow{.text = StudioL10n::text("Ridership")}.padding(ui::EdgeSet::horizontal, 4),
                           PreviewCard{.padding = 16, .elevated = false, .content = card}})
            .frame({.maxWidth = sceneWidth})
            .modifier(scenePage())
            .animation(ui::Animation::spring(0.25, 0.85), index);
    }
};

struct StepperScene : ui::Component<StepperScene> {
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const auto nights = cx.state<std::int64_t>("nights", 3);
        const auto rooms = cx.state<std::int64_t>("rooms", 1);
        // Both factors come from the state the steppers are bound to, so the total follows them.
        // It starts at 3 * 1 * 184 = 552, and the longest stay, 14 nights in 4 rooms, costs 10304;
        // a double holds such whole numbers exactly.
        const std::int64_t price = nights.get() * rooms.get() * nightlyRate;
        const ui::View total =
            ui::HStack(ui::VerticalAlignment::firstTextBaseline, std::nullopt,
                       {ui::VStack(ui::HorizontalAlignment::leading, 2,
                                   {ui::Text(StudioL10n::text("Total"))
                                        .font(theme.font(PelyxTextRole::headline))
                                        .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                    ui::Text(StudioL10n::text("Harbour Lofts · taxes included"))
                                        .font(theme.font(PelyxTextRole::caption))
                                        .foregroundStyle(theme.color(PelyxColorToken::textSecondary))}),
                        ui::Spacer(8),
                        ui::numericText(
                            static_cast<double>(price),
                            [](double amount) {
                                // Formatting without decimals loses nothing here, since the price
                                // is a whole number of dollars.
                                return fnd::NumberFormat::currency("CAD").fractionLength(0).format(
                                    static_cast<std::int64_t>(std::llround(amount)));
                            },
                            PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion))
                            .font(theme.font(PelyxTextRole::title).monospacedDigit())
                            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))});
        return SettingsGroup{.eyebrow = StudioL10n::text("Reservation"),
                             .rows = {hero, PelyxStepper(ui::Text(StudioL10n::text("Nights")), nights.binding(), 1, 14),
                                      PelyxStepper(ui::Text(StudioL10n::text("Rooms")), rooms.binding(), 1, 4), total}};
    }
};

}  // namespace
}  // namespace selection_scenes

ui::View toggleScene(const ui::View& hero) { return selection_scenes::ToggleScene{.hero = hero}; }

ui::View sliderScene(const ui::View& hero) { return selection_scenes::SliderScene{.hero = hero}; }

ui::View pickerScene(bool isMenu, const std::string& heroTitle, const ui::View& hero) {
    return selection_scenes::PickerScene{.isMenu = isMenu, .heroTitle = heroTitle, .hero = hero};
}

// The index passes through as it is and is clamped in the component's body. Both lists are copied
// into the component, so the caller's own need not outlive this call.
ui::View segmentedScene(int index, const std::string& period, const ui::View& hero,
                        const std::vector<long long>& totals, const std::vector<double>& changes) {
    return selection_scenes::SegmentedScene{
        .index = index, .period = period, .hero = hero, .totals = totals, .changes = changes};
}

ui::View stepperScene(const ui::View& hero) { return selection_scenes::StepperScene{.hero = hero}; }

// The same index and bar give the same height, so a redraw does not shuffle the strip. Index 0 and
// bar 0 give |sin 0.9| * 0.6 + 0.35, about 0.82; index 1 gives |sin 1.27|, so about 0.92. The + 1
// matters: without it bar 0 would be 0.35 for each period.
double ridershipBarHeight(int index, int bar) {
    return std::abs(std::sin((index * 0.37 + 0.9) * (bar + 1))) * 0.6 + 0.35;
}
