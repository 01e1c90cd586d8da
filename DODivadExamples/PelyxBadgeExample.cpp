/*
 * Lays out rows of badges, of which two depend on state: the inbox count and the bell. Both read
 * the same unread number, so one press of the stepper changes them together. The remaining rows
 * are fixed samples of tones and styles, built by helpers that take no input.
 */
#include "DODivadExamples/PelyxBadgeExample.h"

#include <cstdint>
#include <vector>

#include "DODivadComponents/PelyxBadge.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxBadgeExample>);

namespace {

// Shared by the inbox, the zero badge and the bell, so that the same number is cut off at the same
// point wherever it appears.
constexpr std::int64_t maximumShown = 99;

ui::View row(std::vector<ui::View> badges) { return ui::HStack(ui::VerticalAlignment::center, 12, std::move(badges)); }

// Takes the state itself, not its value, because the stepper writes through the binding. From the
// initial 7 the presses give 38, 69, 100 and 131; 100 is the first above 99. Another step up would
// be 162, past 150, and one down from 7 would be -24, below -1.
ui::View inboxRow(const ui::State<int>& unread) {
    return row({
        ui::Text(ui::LocalizedStringKey{"Inbox"}),
        PelyxBadge::count(unread.get(), {.maximum = maximumShown}),
        ui::Spacer(),
        // Steps of 31 cross the maximum in three presses and stop short of the bounds.
        ui::Stepper(fnd::localized("Unread"), unread.binding(), -1, 150, 31).labelsHidden(),
    });
}

// The last badge counts zero and has to ask for it with showsZero, so that an empty count is
// visible in this row.
ui::View solidRow() {
    return row({
        PelyxBadge("New", PelyxBadgeTone::accent, PelyxBadgeStyle::solid),
        PelyxBadge("Beta", PelyxBadgeTone::neutral, PelyxBadgeStyle::solid),
        PelyxBadge("\u221212 %", PelyxBadgeTone::critical, PelyxBadgeStyle::solid),
        PelyxBadge::count(0, {.maximum = maximumShown, .showsZero = true, .tone = PelyxBadgeTone::neutral}),
    });
}

ui::View softRow() {
    return row({
        PelyxBadge("Paid", PelyxBadgeTone::success, PelyxBadgeStyle::soft),
        PelyxBadge("Due soon", PelyxBadgeTone::warning, PelyxBadgeStyle::soft),
        PelyxBadge("Draft", PelyxBadgeTone::neutral, PelyxBadgeStyle::outline),
        PelyxBadge::status("Online", PelyxBadgeTone::success, {.style = PelyxBadgeStyle::soft}),
    });
}

// Needs the number alone, as it never changes it. The label gives the symbol a spoken name.
ui::View bell(int unread) {
    return ui::Image::system("bell")
        .font(ui::Font::title2)
        .frame(44, 44)
        .modifier(pelyxBadge(unread, {.maximum = maximumShown}))
        .accessibilityLabel(ui::Text(ui::LocalizedStringKey{"Notifications"}));
}

ui::View statuses() {
    return ui::VStack(ui::HorizontalAlignment::leading, 8,
                      {
                          PelyxBadge::status("Online", PelyxBadgeTone::success),
                          PelyxBadge::status("Degraded", PelyxBadgeTone::warning),
                          PelyxBadge::status("Offline", PelyxBadgeTone::critical),
                          PelyxBadge::status("Unknown", PelyxBadgeTone::neutral),
                      });
}

}  // namespace

PelyxBadgeExample::PelyxBadgeExample() : unread_(7) {}

ui::View PelyxBadgeExample::body(ui::Context& cx) const {
    const auto unread = cx.state("unread", unread_);
    // The state goes to the row that edits it and its plain value to the bell.
    return ui::VStack(ui::HorizontalAlignment::leading, 16,
                      {inboxRow(unread), solidRow(), softRow(), bell(unread.get()), statuses()})
        .padding();
}
