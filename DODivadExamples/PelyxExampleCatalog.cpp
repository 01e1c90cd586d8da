/*
 * Maps identifiers to example screens, so that a caller can list them or open one without knowing
 * its class. `entryOf` turns a screen type into an entry with its identifier, its type name and a
 * function that makes the view. `entries` builds the list from these on its first call and hands
 * out the same one afterwards; `entry` searches that list. No screen is constructed until an
 * entry's function is called.
 */
#include "DODivadExamples/PelyxExampleCatalog.h"

#include <algorithm>

#include "DODivadExamples/PelyxAccordionExample.h"
#include "DODivadExamples/PelyxAgentPanelExample.h"
#include "DODivadExamples/PelyxAlertExample.h"
#include "DODivadExamples/PelyxAudioPlayerExample.h"
#include "DODivadExamples/PelyxBadgeExample.h"
#include "DODivadExamples/PelyxBannerExample.h"
#include "DODivadExamples/PelyxBreadcrumbExample.h"
#include "DODivadExamples/PelyxButtonExample.h"
#include "DODivadExamples/PelyxButtonGroupExample.h"
#include "DODivadExamples/PelyxCardExample.h"
#include "DODivadExamples/PelyxChartExample.h"
#include "DODivadExamples/PelyxChatBubbleExample.h"
#include "DODivadExamples/PelyxCompassExample.h"
#include "DODivadExamples/PelyxDataGridExample.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/PelyxFloatingButtonExample.h"
#include "DODivadExamples/PelyxGalleryExample.h"
#include "DODivadExamples/PelyxIconButtonExample.h"
#include "DODivadExamples/PelyxLocationButtonExample.h"
#include "DODivadExamples/PelyxMapControlsExample.h"
#include "DODivadExamples/PelyxMapPanelExample.h"
#include "DODivadExamples/PelyxMapPinExample.h"
#include "DODivadExamples/PelyxMetricCardExample.h"
#include "DODivadExamples/PelyxModelPickerExample.h"
#include "DODivadExamples/PelyxNavigationBarExample.h"
#include "DODivadExamples/PelyxOTPFieldExample.h"
#include "DODivadExamples/PelyxPanelExample.h"
#include "DODivadExamples/PelyxPickerExample.h"
#include "DODivadExamples/PelyxPopoverExample.h"
#include "DODivadExamples/PelyxProgressExample.h"
#include "DODivadExamples/PelyxPromptBarExample.h"
#include "DODivadExamples/PelyxSearchFieldExample.h"
#include "DODivadExamples/PelyxSecureFieldExample.h"
#include "DODivadExamples/PelyxSegmentedControlExample.h"
#include "DODivadExamples/PelyxSheetExample.h"
#include "DODivadExamples/PelyxSidebarExample.h"
#include "DODivadExamples/PelyxSliderExample.h"
#include "DODivadExamples/PelyxSplitButtonExample.h"
#include "DODivadExamples/PelyxStepperExample.h"
#include "DODivadExamples/PelyxTabBarExample.h"
#include "DODivadExamples/PelyxTableExample.h"
#include "DODivadExamples/PelyxTextAreaExample.h"
#include "DODivadExamples/PelyxTextFieldExample.h"
#include "DODivadExamples/PelyxThinkingIndicatorExample.h"
#include "DODivadExamples/PelyxTimelineExample.h"
#include "DODivadExamples/PelyxToastExample.h"
#include "DODivadExamples/PelyxToggleExample.h"
#include "DODivadExamples/PelyxToolbarExample.h"
#include "DODivadExamples/PelyxVideoPlayerExample.h"
#include "DODivadExamples/PelyxVolumeControlExample.h"
#include "DODivadExamples/PelyxWaveformExample.h"
#include "Platform/UI/TypeTag.h"

namespace PelyxExampleCatalog {

namespace {

// The concept limits this to valid screens, so a class that does not fit is rejected where it is
// listed, with the unmet requirement named.
template <PelyxExample Screen>
Entry entryOf() {
    // The function captures nothing and constructs a new screen on each call, so every view it
    // makes starts from the constructor's initial state. The identifier is copied into a string,
    // while the type name comes from the platform's type tag.
    return {std::string(Screen::id), ui::typeTag<Screen>.name(), [] { return ui::View(Screen()); }};
}

}  // namespace

// Written out in identifier order; nothing sorts it.
const std::vector<Entry>& entries() {
    // A new screen needs its include above and a line here, at its place in the order. The order
    // is that of the identifiers, not of the class names: by the naming rule the tab bar is
    // "pelyx-tab-bar", and a hyphen sorts before letters, so it precedes "pelyx-table".
    // Identifiers must differ, because `entry` stops at the first match and a second screen with
    // the same one could not be reached through it. The list is initialised once, even if several
    // threads make the first call together.
    static const std::vector<Entry> list{
        entryOf<PelyxAccordionExample>(),
        entryOf<PelyxAgentPanelExample>(),
        entryOf<PelyxAlertExample>(),
        entryOf<PelyxAudioPlayerExample>(),
        entryOf<PelyxBadgeExample>(),
        entryOf<PelyxBannerExample>(),
        entryOf<PelyxBreadcrumbExample>(),
        entryOf<PelyxButtonExample>(),
        entryOf<PelyxButtonGroupExample>(),
        entryOf<PelyxCardExample>(),
        entryOf<PelyxChartExample>(),
        entryOf<PelyxChatBubbleExample>(),
        entryOf<PelyxCompassExample>(),
        entryOf<PelyxDataGridExample>(),
        entryOf<PelyxFloatingButtonExample>(),
        entryOf<PelyxGalleryExample>(),
        entryOf<PelyxIconButtonExample>(),
        entryOf<PelyxLocationButtonExample>(),
        entryOf<PelyxMapControlsExample>(),
        entryOf<PelyxMapPanelExample>(),
        entryOf<PelyxMapPinExample>(),
        entryOf<PelyxMetricCardExample>(),
        entryOf<PelyxModelPickerExample>(),
        entryOf<PelyxNavigationBarExample>(),
        entryOf<PelyxOTPFieldExample>(),
        entryOf<PelyxPanelExample>(),
        entryOf<PelyxPickerExample>(),
        entryOf<PelyxPopoverExample>(),
        entryOf<PelyxProgressExample>(),
        entryOf<PelyxPromptBarExample>(),
        entryOf<PelyxSearchFieldExample>(),
        entryOf<PelyxSecureFieldExample>(),
        entryOf<PelyxSegmentedControlExample>(),
        entryOf<PelyxSheetExample>(),
        entryOf<PelyxSidebarExample>(),
        entryOf<PelyxSliderExample>(),
        entryOf<PelyxSplitButtonExample>(),
        entryOf<PelyxStepperExample>(),
        entryOf<PelyxTabBarExample>(),
        entryOf<PelyxTableExample>(),
        entryOf<PelyxTextAreaExample>(),
        entryOf<PelyxTextFieldExample>(),
        entryOf<PelyxThinkingIndicatorExample>(),
        entryOf<PelyxTimelineExample>(),
        entryOf<PelyxToastExample>(),
        entryOf<PelyxToggleExample>(),
        entryOf<PelyxToolbarExample>(),
        entryOf<PelyxVideoPlayerExample>(),
        entryOf<PelyxVolumeControlExample>(),
        entryOf<PelyxWaveformExample>(),
    };
    // The reference stays valid until the program shuts down, and callers cannot change the list
    // through it.
    return list;
}

// Looks up a single screen by its full identifier; case and hyphens must match exactly.
// "pelyx-card" passes nine entries and returns the tenth, whereas "card" or "Pelyx-Card" finds
// nothing.
std::optional<Entry> entry(std::string_view id) {
    const std::vector<Entry>& list = entries();
    // Goes through the list from the front and does not rely on its order, so a misplaced line
    // above would spoil the listing but not the lookup. With fifty entries, a linear search costs
    // little.
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Entry& candidate) { return candidate.id == id; });
    // An unknown identifier is an ordinary outcome, reported as an empty optional, so callers must
    // test the result before using it.
    if (found == list.end()) return std::nullopt;
    // Returns a copy, so the caller may keep or change it without touching the shared list.
    return *found;
}

}  // namespace PelyxExampleCatalog
