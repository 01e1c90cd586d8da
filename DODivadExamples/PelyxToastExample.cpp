/*
 * Builds a screen of four buttons that feed toasts to one shared toast centre, with a status line
 * beneath them. The centre, the saved-draft counter and the restored flag are kept in the
 * context's state under string keys, and the button handlers hold copies of those handles. A tap
 * changes the state or the centre; body reads both to pick the status text, and the host modifier
 * at the end places the centre's toasts at the bottom.
 */
#include "DODivadExamples/PelyxToastExample.h"

#include <chrono>
#include <memory>
#include <string>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxToastCenter.h"
#include "DODivadComponents/PelyxToastHost.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxToastExample>);

namespace {

// The kit's own lives for a toast without and with an action.
constexpr auto savedLife = std::chrono::seconds(4);
constexpr auto deletedLife = std::chrono::seconds(6);

// The fixed id makes a later saved toast take the place of the one on screen, so three quick taps
// leave one toast reading "Draft saved (3)" rather than three in a row.
PelyxToast savedToast(int count) {
    return PelyxToast("Draft saved (" + std::to_string(count) + ")",
                      {.systemImage = "checkmark.circle", .id = "saved", .duration = savedLife});
}

// No id is given here, unlike the other two toasts, so deletions are not tied to one shared
// identity. The undo callback is moved into the action and must stay callable after this function
// returns.
PelyxToast deletedToast(std::function<void()> undo) {
    return PelyxToast(
        "Message deleted",
        {.systemImage = "trash", .duration = deletedLife, .action = PelyxToastAction("Undo", std::move(undo))});
}

PelyxToast offlineToast() {
    return PelyxToast::persistent("You are offline",
                                  {.title = "Connection", .systemImage = "wifi.slash", .id = "offline"});
}

}  // namespace

PelyxToastExample::PelyxToastExample() : savedCount_(0), restored_(false) {}

ui::View PelyxToastExample::body(ui::Context& cx) const {
    // One centre for as long as the screen is shown: its timers sleep on the main clock and
    // end when their toast leaves.
    const auto center = cx.lazyState<std::shared_ptr<PelyxToastCenter>>("toasts", [] {
        return std::make_shared<PelyxToastCenter>(3, PelyxToastCenter::defaultSleep(),
                                                  PelyxToastCenter::defaultAnnounce());
    });
    const auto savedCount = cx.state("savedCount", savedCount_);
    const auto restored = cx.state("restored", restored_);
    const std::shared_ptr<PelyxToastCenter>& toasts = *center;

    // The restored message wins over the count and stays until the next deletion clears the flag.
    // The cast matches %lld, which expects a long long.
    const ui::View status =
        restored.get()
            ? ui::View(ui::Text(ui::LocalizedStringKey{"Message restored"}))
            : ui::View(ui::localizedFormat("%lld toasts on screen", {static_cast<long long>(toasts->toasts().size())}));
    return ui::VStack(ui::HorizontalAlignment::center, 16,
                      {
                          PelyxButton(ui::LocalizedStringKey{"Save draft"},
                                      [toasts, savedCount] {
                                          // The new count is stored before it is read back for the
                                          // text, so the first tap shows 1, not 0.
                                          savedCount.set(savedCount.get() + 1);
                                          toasts->show(savedToast(savedCount.get()));
                                      },
                                      {.systemImage = "tray.and.arrow.down"}),
                          PelyxButton(ui::LocalizedStringKey{"Delete message"},
                                      [toasts, restored] {
                                          restored.set(false);
                                          toasts->show(deletedToast([restored] { restored.set(true); }));
                                      },
                                      {.systemImage = "trash", .role = ui::ButtonRole::destructive}),
                          PelyxButton(ui::LocalizedStringKey{"Show offline notice"},
                                      [toasts] { toasts->show(offlineToast()); }, {.systemImage = "wifi.slash"}),
                          PelyxButton(ui::LocalizedStringKey{"Dismiss all"}, [toasts] { toasts->dismissAll(); }),
                          status.font(ui::Font::callout).foregroundStyle(ui::ShapeStyle::secondary),
                      })
        .padding()
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .modifier(pelyxToastHost(toasts, PelyxToastPlacement::bottom));
}
