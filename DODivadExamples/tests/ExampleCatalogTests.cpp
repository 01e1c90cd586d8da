// The index of the example screens: its order, its identifiers against the kit's component
// records and the screens' own, its lookup, and the screens it makes.

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxComponentCatalog.h"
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
#include "DODivadExamples/PelyxExampleCatalog.h"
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
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Text.h"

namespace {

using PelyxExampleCatalog::Entry;

// The fifty screens in the order the catalogue lists them: ascending identifier.
const std::vector<std::pair<std::string, std::string>> allScreens{
    {"pelyx-accordion", "PelyxAccordionExample"},
    {"pelyx-agent-panel", "PelyxAgentPanelExample"},
    {"pelyx-alert", "PelyxAlertExample"},
    {"pelyx-audio-player", "PelyxAudioPlayerExample"},
    {"pelyx-badge", "PelyxBadgeExample"},
    {"pelyx-banner", "PelyxBannerExample"},
    {"pelyx-breadcrumb", "PelyxBreadcrumbExample"},
    {"pelyx-button", "PelyxButtonExample"},
    {"pelyx-button-group", "PelyxButtonGroupExample"},
    {"pelyx-card", "PelyxCardExample"},
    {"pelyx-chart", "PelyxChartExample"},
    {"pelyx-chat-bubble", "PelyxChatBubbleExample"},
    {"pelyx-compass", "PelyxCompassExample"},
    {"pelyx-data-grid", "PelyxDataGridExample"},
    {"pelyx-floating-button", "PelyxFloatingButtonExample"},
    {"pelyx-gallery", "PelyxGalleryExample"},
    {"pelyx-icon-button", "PelyxIconButtonExample"},
    {"pelyx-location-button", "PelyxLocationButtonExample"},
    {"pelyx-map-controls", "PelyxMapControlsExample"},
    {"pelyx-map-panel", "PelyxMapPanelExample"},
    {"pelyx-map-pin", "PelyxMapPinExample"},
    {"pelyx-metric-card", "PelyxMetricCardExample"},
    {"pelyx-model-picker", "PelyxModelPickerExample"},
    {"pelyx-navigation-bar", "PelyxNavigationBarExample"},
    {"pelyx-otp-field", "PelyxOTPFieldExample"},
    {"pelyx-panel", "PelyxPanelExample"},
    {"pelyx-picker", "PelyxPickerExample"},
    {"pelyx-popover", "PelyxPopoverExample"},
    {"pelyx-progress", "PelyxProgressExample"},
    {"pelyx-prompt-bar", "PelyxPromptBarExample"},
    {"pelyx-search-field", "PelyxSearchFieldExample"},
    {"pelyx-secure-field", "PelyxSecureFieldExample"},
    {"pelyx-segmented-control", "PelyxSegmentedControlExample"},
    {"pelyx-sheet", "PelyxSheetExample"},
    {"pelyx-sidebar", "PelyxSidebarExample"},
    {"pelyx-slider", "PelyxSliderExample"},
    {"pelyx-split-button", "PelyxSplitButtonExample"},
    {"pelyx-stepper", "PelyxStepperExample"},
    {"pelyx-tab-bar", "PelyxTabBarExample"},
    {"pelyx-table", "PelyxTableExample"},
    {"pelyx-text-area", "PelyxTextAreaExample"},
    {"pelyx-text-field", "PelyxTextFieldExample"},
    {"pelyx-thinking-indicator", "PelyxThinkingIndicatorExample"},
    {"pelyx-timeline", "PelyxTimelineExample"},
    {"pelyx-toast", "PelyxToastExample"},
    {"pelyx-toggle", "PelyxToggleExample"},
    {"pelyx-toolbar", "PelyxToolbarExample"},
    {"pelyx-video-player", "PelyxVideoPlayerExample"},
    {"pelyx-volume-control", "PelyxVolumeControlExample"},
    {"pelyx-waveform", "PelyxWaveformExample"},
};

// Copies the identifiers in exactly the order the catalogue holds them, without sorting or
// dropping repeats, so the tests below can still detect a wrong order or a duplicate. It also
// supplies the parameters of the screen tests at the end, so it runs while GoogleTest registers
// tests, before any test body.
std::vector<std::string> catalogIds() {
    std::vector<std::string> ids;
    for (const Entry& entry : PelyxExampleCatalog::entries()) ids.push_back(entry.id);
    return ids;
}

// Walks the catalogue and the table above side by side, requiring the entries to form a
// subsequence of the table. A screen missing from the catalogue is therefore tolerated, but an
// unknown, repeated or misplaced one is not. For example, accordion matches at index 0 and badge
// at index 4; an alert after that is sought from index 5 on, though it sits at index 2, and the
// test fails.
TEST(ExampleCatalog, ListsTheScreensOnceEachInTheOrderOfTheirIdentifiers) {
    const std::vector<Entry>& entries = PelyxExampleCatalog::entries();
    ASSERT_FALSE(entries.empty());
    // Index in the table just past the last match. Starting each search here, rather than at the
    // beginning, is what turns a plain membership check into a check of order and uniqueness.
    std::size_t position = 0;
    for (const Entry& entry : entries) {
        const auto next = std::find_if(allScreens.begin() + static_cast<std::ptrdiff_t>(position), allScreens.end(),
                                       [&entry](const auto& screen) { return screen.first == entry.id; });
        // This has to be an assertion that ends the test, because the following lines dereference
        // the iterator and compute a position from it.
        ASSERT_NE(next, allScreens.end()) << entry.id << " is unknown, listed twice or out of order";
        EXPECT_EQ(entry.typeName, next->second) << entry.id;
        // The extra one steps over the matched row, so the same identifier cannot match twice.
        position = static_cast<std::size_t>(next - allScreens.begin()) + 1;
    }
    // The loop above only proves agreement with the table, so the ascending order is checked here
    // on the strings themselves. The comparison is by character and a hyphen sorts before letters,
    // which puts pelyx-tab-bar ahead of pelyx-table.
    const std::vector<std::string> ids = catalogIds();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Sorting alone lets equal neighbours pass; a set drops repeats, so a smaller set than list
    // means a duplicate.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

// Compares three sources: the kit's component records, the table above and the catalogue. The
// records must match the table exactly, while the catalogue may hold fewer screens until it is
// complete.
TEST(ExampleCatalog, EveryIdentifierIsAComponentRecordOfTheKitAndAllFiftyAreThereOnceTheyExist) {
    std::set<std::string> records;
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::all()) records.insert(info.id);
    // Equal sizes together with the loop that follows prove the two sets identical: fifty distinct
    // records that include all fifty distinct table identifiers leave no room for an extra one. A
    // new component record therefore needs a new table row too.
    ASSERT_EQ(records.size(), allScreens.size());
    for (const auto& screen : allScreens) EXPECT_TRUE(records.contains(screen.first)) << screen.first;

    const std::vector<std::string> ids = catalogIds();
    for (const std::string& id : ids) EXPECT_TRUE(records.contains(id)) << id;
    // Only a list as long as the table is held to the full set. If it reached fifty through a
    // repeated identifier, the set built from it would be smaller and the comparison would fail.
    if (ids.size() == allScreens.size()) EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), records);
}

// Pairs a type name, given as text, with the identifier the type itself declares. Naming the type
// as a template argument makes the build fail if the screen or its id member disappears. The pair
// holds a view and not a copy, so the identifier must outlive the map built from it.
template <class Screen>
std::pair<std::string, std::string_view> typed(const char* typeName) {
    return {typeName, Screen::id};
}

// Checks each catalogue identifier against two independent sources: the one derived from the type
// name by the kit, and the constant declared on the screen type.
TEST(ExampleCatalog, EachEntryCarriesItsScreenTypesOwnIdentifier) {
    // Keyed by type name, the same text an entry carries. A repeated key would be dropped
    // silently, so each row needs its own name.
    const std::map<std::string, std::string_view> staticIds{
        typed<PelyxAccordionExample>("PelyxAccordionExample"),
        typed<PelyxAgentPanelExample>("PelyxAgentPanelExample"),
        typed<PelyxAlertExample>("PelyxAlertExample"),
        typed<PelyxAudioPlayerExample>("PelyxAudioPlayerExample"),
        typed<PelyxBadgeExample>("PelyxBadgeExample"),
        typed<PelyxBannerExample>("PelyxBannerExample"),
        typed<PelyxBreadcrumbExample>("PelyxBreadcrumbExample"),
        typed<PelyxButtonExample>("PelyxButtonExample"),
        typed<PelyxButtonGroupExample>("PelyxButtonGroupExample"),
        typed<PelyxCardExample>("PelyxCardExample"),
        typed<PelyxChartExample>("PelyxChartExample"),
        typed<PelyxChatBubbleExample>("PelyxChatBubbleExample"),
        typed<PelyxCompassExample>("PelyxCompassExample"),
        typed<PelyxDataGridExample>("PelyxDataGridExample"),
        typed<PelyxFloatingButtonExample>("PelyxFloatingButtonExample"),
        typed<PelyxGalleryExample>("PelyxGalleryExample"),
        typed<PelyxIconButtonExample>("PelyxIconButtonExample"),
        typed<PelyxLocationButtonExample>("PelyxLocationButtonExample"),
        typed<PelyxMapControlsExample>("PelyxMapControlsExample"),
        typed<PelyxMapPanelExample>("PelyxMapPanelExample"),
        typed<PelyxMapPinExample>("PelyxMapPinExample"),
        typed<PelyxMetricCardExample>("PelyxMetricCardExample"),
        typed<PelyxModelPickerExample>("PelyxModelPickerExample"),
        typed<PelyxNavigationBarExample>("PelyxNavigationBarExample"),
        typed<PelyxOTPFieldExample>("PelyxOTPFieldExample"),
        typed<PelyxPanelExample>("PelyxPanelExample"),
        typed<PelyxPickerExample>("PelyxPickerExample"),
        typed<PelyxPopoverExample>("PelyxPopoverExample"),
        typed<PelyxProgressExample>("PelyxProgressExample"),
        typed<PelyxPromptBarExample>("PelyxPromptBarExample"),
        typed<PelyxSearchFieldExample>("PelyxSearchFieldExample"),
        typed<PelyxSecureFieldExample>("PelyxSecureFieldExample"),
        typed<PelyxSegmentedControlExample>("PelyxSegmentedControlExample"),
        typed<PelyxSheetExample>("PelyxSheetExample"),
        typed<PelyxSidebarExample>("PelyxSidebarExample"),
        typed<PelyxSliderExample>("PelyxSliderExample"),
        typed<PelyxSplitButtonExample>("PelyxSplitButtonExample"),
        typed<PelyxStepperExample>("PelyxStepperExample"),
        typed<PelyxTabBarExample>("PelyxTabBarExample"),
        typed<PelyxTableExample>("PelyxTableExample"),
        typed<PelyxTextAreaExample>("PelyxTextAreaExample"),
        typed<PelyxTextFieldExample>("PelyxTextFieldExample"),
        typed<PelyxThinkingIndicatorExample>("PelyxThinkingIndicatorExample"),
        typed<PelyxTimelineExample>("PelyxTimelineExample"),
        typed<PelyxToastExample>("PelyxToastExample"),
        typed<PelyxToggleExample>("PelyxToggleExample"),
        typed<PelyxToolbarExample>("PelyxToolbarExample"),
        typed<PelyxVideoPlayerExample>("PelyxVideoPlayerExample"),
        typed<PelyxVolumeControlExample>("PelyxVolumeControlExample"),
        typed<PelyxWaveformExample>("PelyxWaveformExample"),
    };
    for (const Entry& entry : PelyxExampleCatalog::entries()) {
        // The component's type name without "Example" gives its identifier, whatever the screen.
        ASSERT_TRUE(entry.typeName.ends_with("Example")) << entry.typeName;
        // Seven is the length of "Example", and the assertion above guarantees that the name is
        // long enough for the subtraction. PelyxMapPinExample has 18 characters, so the first 11
        // remain, PelyxMapPin, which must yield pelyx-map-pin. PelyxOTPField must yield
        // pelyx-otp-field, with the run of capitals kept as one word.
        EXPECT_EQ(
            PelyxComponentCatalog::identifier(std::string_view(entry.typeName).substr(0, entry.typeName.size() - 7)),
            entry.id);
        // A type name absent from the map is passed over without a failure, so a newly added
        // screen gets this check only once it has a row above.
        if (const auto found = staticIds.find(entry.typeName); found != staticIds.end())
            EXPECT_EQ(entry.id, found->second);
    }
}

// Covers hits, near misses and a round trip through the whole list. A lookup result is tested for
// presence before it is dereferenced.
TEST(ExampleCatalog, LooksUpExactIdentifiersOnly) {
    const auto compass = PelyxExampleCatalog::entry("pelyx-compass");
    ASSERT_TRUE(compass);
    EXPECT_EQ(compass->typeName, "PelyxCompassExample");
    const auto navigationBar = PelyxExampleCatalog::entry("pelyx-navigation-bar");
    ASSERT_TRUE(navigationBar);
    EXPECT_EQ(navigationBar->typeName, "PelyxNavigationBarExample");
    // Compass and navigation bar must be present, whereas the button is checked only if it is
    // listed.
    if (const auto button = PelyxExampleCatalog::entry("pelyx-button"))
        EXPECT_EQ(button->typeName, "PelyxButtonExample");
    // Each string rules out one kind of leniency: ignoring case, trimming spaces, accepting empty
    // text or a bare prefix, matching longer or shorter text, or supplying the missing prefix.
    for (const char* missing : {"Pelyx-compass", "PELYX-COMPASS", " pelyx-compass", "pelyx-compass ", "", "pelyx-",
                                "pelyx-compasses", "pelyx-compas", "compass", "pelyx-nothing"})
        EXPECT_FALSE(PelyxExampleCatalog::entry(missing)) << '"' << missing << '"';
    // Every listed identifier must lead back to its own entry. Comparing the type name catches a
    // lookup that finds something, but the wrong row.
    for (const Entry& entry : PelyxExampleCatalog::entries()) {
        const auto found = PelyxExampleCatalog::entry(entry.id);
        ASSERT_TRUE(found) << entry.id;
        EXPECT_EQ(found->typeName, entry.typeName);
    }
}

// Equal addresses show that repeated calls return the same vector rather than rebuilding it. The
// second check compares contents, which the address says nothing about.
TEST(ExampleCatalog, IsBuiltOnceAndReadAlike) {
    const std::vector<Entry>* first = &PelyxExampleCatalog::entries();
    EXPECT_EQ(&PelyxExampleCatalog::entries(), first);
    EXPECT_EQ(catalogIds(), catalogIds());
}

// Hands the helper each entry's maker uncalled, so that it can build screens itself, along with a
// tap that disturbs a screen and a condition that describes an untouched one.
TEST(ExampleCatalog, MakesScreensThatShareNothingAndStartAfresh) {
    const auto compass = PelyxExampleCatalog::entry("pelyx-compass");
    ASSERT_TRUE(compass);
    // The text includes the reset count, so the condition describes a screen on which no reset has
    // been counted. The lambda below captures this string by reference, so it must stay alive
    // until the helper returns.
    const std::string initial = "Heading 315° · reset to north 0 times · the last compass has no heading";
    example_test::expectIndependent(
        {"compass", compass->make, [](ui::TestHost& host) { host.find(ui::byLabel("Reset to North")).tap(); },
         [&initial](ui::TestHost& host) { return host.find(ui::byText(initial)).exists(); }});

    // The condition has two halves because the absence of "Shared" would also hold on a blank
    // screen; finding "Pin" shows that the toolbar is really there.
    const auto toolbar = PelyxExampleCatalog::entry("pelyx-toolbar");
    ASSERT_TRUE(toolbar);
    example_test::expectIndependent(
        {"toolbar", toolbar->make, [](ui::TestHost& host) { host.find(ui::byLabel("Share")).tap(); },
         [](ui::TestHost& host) {
             return !host.find(ui::byText("Shared")).exists() && host.find(ui::byLabel("Pin")).exists();
         }},
        {.size = {1100, 600}});
}

// Carries an identifier rather than an entry, so each test goes through the lookup as well as the
// maker.
class CatalogScreens : public ::testing::TestWithParam<std::string> {};

// Runs once for each listed identifier as a separate test, so a failure on one screen does not
// keep the others from being walked.
TEST_P(CatalogScreens, WithstandEveryControlPressedInTurn) {
    const auto entry = PelyxExampleCatalog::entry(GetParam());
    ASSERT_TRUE(entry);
    // Whether each screen comes to rest is for its family's tests, which know the ones that
    // animate for as long as they are shown; here every screen the catalogue makes is walked.
    example_test::walk(entry->make(),
                       {.name = entry->typeName, .patience = std::chrono::minutes(4), .movesForever = true});
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so hyphens are
// removed: pelyx-map-pin becomes pelyxmappin. Names must also be unique, so two identifiers that
// differ only in their hyphens would clash. An empty catalogue would produce no screen tests here;
// the first test's check for entries catches that case.
INSTANTIATE_TEST_SUITE_P(Listed, CatalogScreens, ::testing::ValuesIn(catalogIds()), [](const auto& info) {
    // Works on a copy, since the parameter is read-only here and the erase changes the string in
    // place.
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
