#include <algorithm>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadAI/PelyxAgentStep.h"
#include "DODivadAI/PelyxAgentTask.h"
#include "DODivadAI/PelyxModelPicker.h"
#include "DODivadAI/PelyxThinkingIndicator.h"
#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadComponents/PelyxAlert.h"
#include "DODivadComponents/PelyxBadge.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxProgress.h"
#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadCore/PelyxControlSize.h"
#include "DODivadData/PelyxTimeline.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "DODivadMedia/PelyxAudioPlayer.h"
#include "DODivadMedia/PelyxGallery.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "DODivadNavigation/PelyxToolbarGroup.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "support/DescriptorTestSupport.h"

namespace snippet_kit_defaults_tests {

namespace {

using V = InspectorValue;

template <PelyxRawEnum Choice>
std::string raw(Choice value) {
    return std::string(rawValue(value));
}

// One argument a snippet may write: the descriptor field that sets it, its label in the kit
// call and the kit's own default for it, read from the kit rather than written here, so that
// changing the kit's default moves what the snippet leaves out.
struct KitDefaultCase {
    const char* name;
    DescriptorBuilder builder;
    std::string variant;
    InspectorValueMap changes;  // beside the field, to keep the argument the only one of its label
    std::string field;
    std::string label;
    std::string kitDefault;
    std::vector<std::string> otherForms;  // options that change the form of the call instead
};

// The options a field offers: a choice's own, every size for a size field.
std::vector<V> offered(const ComponentDescriptor& descriptor, const std::string& field) {
    std::vector<V> values;
    for (const InspectorField& each : descriptor.fields()) {
        if (each.id != field) continue;
        if (const auto* choice = std::get_if<InspectorField::Kind::Choice>(&each.kind.value())) {
            for (const InspectorField::Option& option : choice->options) values.push_back(V::choice(option.id));
        } else if (std::holds_alternative<InspectorField::Kind::Size>(each.kind.value())) {
            for (PelyxControlSize size : allCases<PelyxControlSize>) values.push_back(V::size(size));
        }
    }
    return values;
}

std::string optionText(const V& value) {
    if (const std::optional<PelyxControlSize> size = value.sizeValue()) return raw(*size);
    return value.choiceValue().value_or("");
}

// An accordion made with nothing but its binding: the kit's defaults for the rest.
const PelyxAccordion kitAccordion{.expanded = ui::Binding<std::unordered_set<ui::AnyHashable>>::constant({})};

TEST(SnippetKitDefaultsTests, SnippetsLeaveOutExactlyTheArgumentsAtTheKitsOwnDefaults) {
    using namespace ButtonDescriptors;
    const KitDefaultCase cases[] = {
        {"button variant", &button, "", {}, "variant", "variant", raw(PelyxButtonOptions{}.variant)},
        {"button size", &button, "", {}, "size", "size", raw(PelyxButtonOptions{}.size)},
        {"icon button variant", &iconButton, "", {}, "variant", "variant", raw(PelyxIconButton{}.variant)},
        {"icon button size", &iconButton, "", {}, "size", "size", raw(PelyxIconButton{}.size)},
        {"split button variant", &splitButton, "", {}, "variant", "variant", raw(PelyxSplitButton{}.variant)},
        {"split button size", &splitButton, "", {}, "size", "size", raw(PelyxSplitButton{}.size)},
        {"text badge tone", &FeedbackDescriptors::badge, "", {}, "tone", "tone", raw(PelyxBadge::defaultTextTone)},
        {"count badge tone",
         &FeedbackDescriptors::badge,
         "count",
         {},
         "tone",
         "tone",
         raw(PelyxCountBadgeOptions{}.tone)},
        {"progress style",
         &FeedbackDescriptors::progress,
         "",
         {},
         "style",
         "style",
         raw(PelyxProgress::indeterminate().style()),
         {"steps"}},
        {"alert style", &FeedbackDescriptors::alert, "", {}, "style", "style", raw(PelyxAlert("").style())},
        {"model picker style", &AIDescriptors::modelPicker, "", {}, "style", "style", raw(PelyxModelPicker{}.style)},
        {"thinking indicator style",
         &AIDescriptors::thinkingIndicator,
         "",
         {},
         "style",
         "style",
         raw(PelyxThinkingIndicator{}.style)},
        {"agent task status",
         &AIDescriptors::agentPanel,
         "",
         {{"steps", V::number(0)}},
         "status",
         "status",
         raw(PelyxAgentTask{}.status)},
        {"toolbar group placement",
         &NavigationDescriptors::toolbar,
         "",
         {},
         "placement",
         "placement",
         raw(PelyxToolbarGroup("").placement)},
        {"accordion mode", &ContainersDescriptors::accordion, "", {}, "mode", "mode", raw(kitAccordion.mode)},
        {"accordion style", &ContainersDescriptors::accordion, "", {}, "style", "style", raw(kitAccordion.style)},
        {"card style", &ContainersDescriptors::card, "", {}, "style", "style", raw(PelyxCard{}.style)},
        {"card padding", &ContainersDescriptors::card, "", {}, "padding", "padding", raw(PelyxCard{}.padding)},
        {"timeline order", &DataDescriptors::timeline, "", {}, "order", "order", raw(PelyxTimelineOptions{}.order)},
        {"gallery layout", &MediaDescriptors::gallery, "", {}, "layout", "layout", raw(PelyxGallery::Options{}.layout)},
        {"audio player style",
         &MediaDescriptors::audioPlayer,
         "",
         {},
         "style",
         "style",
         raw(PelyxAudioPlayer::Options{}.style)},
        {"waveform aggregation",
         &MediaDescriptors::waveform,
         "",
         {},
         "aggregation",
         "aggregation",
         raw(PelyxWaveform::Options{}.aggregation)},
        {"map controls size",
         &MapsDescriptors::mapControls,
         "",
         {},
         "size",
         "size",
         raw(PelyxMapControls::defaultSize)},
        {"compass size", &MapsDescriptors::compass, "", {}, "size", "size", raw(PelyxMapControls::defaultSize)},
        {"location button size",
         &MapsDescriptors::locationButton,
         "",
         {},
         "size",
         "size",
         raw(PelyxMapControls::defaultSize)},
    };
    for (const KitDefaultCase& c : cases) {
        const ComponentDescriptor descriptor = c.builder();
        const std::vector<V> options = offered(descriptor, c.field);
        ASSERT_GT(options.size(), 1u) << c.name;
        for (const V& option : options) {
            const std::string shown = optionText(option);
            if (std::ranges::find(c.otherForms, shown) != c.otherForms.end()) continue;
            InspectorValueMap changes = c.changes;
            changes.insert_or_assign(c.field, option);
            const std::string snippet =
                descriptor.makeSnippet()(descriptor_test::valuesOf(descriptor, c.variant, changes));
            if (shown == c.kitDefault) {
                EXPECT_EQ(snippet.find(c.label + ": ."), std::string::npos) << c.name << " at " << shown << "\n"
                                                                            << snippet;
            } else {
                EXPECT_NE(snippet.find(c.label + ": ." + shown), std::string::npos) << c.name << " at " << shown << "\n"
                                                                                    << snippet;
            }
        }
    }
}

}  // namespace

}  // namespace snippet_kit_defaults_tests
