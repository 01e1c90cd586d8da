/*
 * Runs the previews of the AI component descriptors in a test host and checks what they show and
 * how they react to taps, typing and changed values. A test picks a descriptor builder, a variant
 * name and a map of changes, gets a host from preview() or editable(), then finds elements by
 * text, label, role or symbol. editable() is for tests that build up state in the preview and then
 * need an inspector edit to reset it. Sample texts are spelled out here and must match the
 * descriptors word for word, while the kit's own labels are looked up through kit().
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "DODivadAI/PelyxAgentStatus.h"
#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace ai_previews_tests {

namespace {

using descriptor_test::valuesOf;
using V = InspectorValue;
using AIPreviewsTests = EnglishTextsTest;

std::string kit(PelyxL10n::Key key) { return PelyxL10n::string(key); }

// The changes are laid over the values of the variant, and the tests leave the variant empty where
// they want the defaults. The canvas is fixed at 800 by 900, so frames can be compared within one
// host.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {}) {
    return descriptor_test::previewHost(builder, variant, changes, {.size = {800, 900}});
}

// The preview with an "Apply change" button that edits its values as the inspector would.
std::unique_ptr<ui::TestHost> editable(DescriptorBuilder builder, const InspectorValueMap& change) {
    return descriptor_test::editableHost(builder, change, {.size = {800, 900}});
}

const std::string question = "Can you sum up the Harbour Yard note in two points?";
const std::string answer = "Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.";
const std::string followUp = "And the outlook for the autumn?";
const std::string streamingAnswer = "Two leases come up for renewal in October, so";

// The texts of the conversation shown, top to bottom, among the sample texts and `featured`.
std::vector<std::string> conversation(ui::TestHost& host, const std::string& featured) {
    // The vertical position comes first in the pair so that a plain sort gives the order on
    // screen.
    std::vector<std::pair<double, std::string>> found;
    // A text that is not on screen is skipped rather than reported, so the result holds exactly
    // the candidates shown. An unexpected sample text therefore fails a comparison just as a
    // missing one does.
    for (const std::string& text : {question, answer, followUp, streamingAnswer, featured}) {
        const ui::TestElement element = host.find(ui::byText(text));
        // The featured text may itself be one of the samples. In the first case it equals
        // `answer`, and without this check the answer would be listed twice and the four expected
        // texts would become five.
        if (element.exists() &&
            std::none_of(found.begin(), found.end(), [&](const auto& each) { return each.second == text; }))
            found.emplace_back(element.frame().minY(), text);
    }
    // Pairs compare by minY first and fall back to the text only when two elements start at the
    // same height.
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (const auto& [y, text] : found) texts.push_back(text);
    return texts;
}

TEST_F(AIPreviewsTests, ConversationSurroundsTheFeaturedMessageByItsRoleAndState) {
    // The two lengths sit on either side of a limit: with 159 characters the follow-up and the
    // streaming answer still come after the message, with 160 only the question before it is left.
    const std::string long160(160, 'a');
    const std::string long159(159, 'a');
    struct Case {
        const char* name;
        std::string variant;
        InspectorValueMap changes;
        std::string featured;
        std::vector<std::string> expected;
    };
    // The variant decides the role and state, and the changes override single values. A user
    // message is followed by the answer, a finished short answer or system message has a turn on
    // both sides, and a streaming or failed answer ends the conversation.
    const std::vector<Case> cases{
        {"short complete answer", "", {}, answer, {question, answer, followUp, streamingAnswer}},
        {"user's own message", "user", {}, question, {question, answer}},
        {"streaming answer",
         "streaming",
         {},
         "Occupancy held at 94 % over the quarter. Net rent",
         {question, "Occupancy held at 94 % over the quarter. Net rent"}},
        {"failed answer",
         "failed",
         {},
         "Occupancy held at 94 % over the",
         {question, "Occupancy held at 94 % over the"}},
        {"system message",
         "",
         {{"role", V::choice("system")}, {"text", V::text("Be brief.")}},
         "Be brief.",
         {question, "Be brief.", followUp, streamingAnswer}},
        {"159 characters", "", {{"text", V::text(long159)}}, long159, {question, long159, followUp, streamingAnswer}},
        {"160 characters", "", {{"text", V::text(long160)}}, long160, {question, long160}},
    };
    for (const Case& c : cases) {
        auto host = preview(&AIDescriptors::chatBubble, c.variant, c.changes);
        EXPECT_EQ(conversation(*host, c.featured), c.expected) << c.name;
        EXPECT_TRUE(host->find(ui::byText("Sample data \u00b7 no model is involved")).exists()) << c.name;
        // Comparing two booleans checks both directions: the retry button has to be there for the
        // failed answer and has to be absent in the other six cases.
        EXPECT_EQ(host->find(ui::byLabel(kit(PelyxL10n::Key::retry))).exists(), c.variant == "failed") << c.name;
    }
}

TEST_F(AIPreviewsTests, CopyingTheFeaturedAnswerPutsItsRawTextOnThePasteboard) {
    auto host = preview(&AIDescriptors::chatBubble, "code");
    host->find(ui::byLabel(kit(PelyxL10n::Key::copy))).tap();
    // The quote mark, the code fence and the line breaks are all expected, so copying has to take
    // the message source and not the text as rendered.
    EXPECT_EQ(host->fakePasteboard().string(),
              "The note says:\n> Net rent rose 2.1 % over the quarter.\nAs a filter:\n```swift\n"
              "let growth = rent\n    .change(over: .quarter)\n```");
}

// Looks the field up anew on each call, so a value read after typing or sending is the current
// one. The role is used because the field's label changes with the placeholder.
ui::TestElement field(ui::TestHost& host) { return host.find(ui::byRole(ui::AccessibilityRole::textField)); }

TEST_F(AIPreviewsTests, PromptBarKeepsItsOwnDraftAndChipsUntilTheValuesChange) {
    // The change only touches maxLines. Neither the draft nor the chips are part of it, so their
    // return at the end can only come from the preview starting again.
    auto host = editable(&AIDescriptors::promptBar, {{"maxLines", V::number(4)}});
    EXPECT_EQ(field(*host).value(), "Compare the two facade options and list what drives the cost of each.");
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(field(*host).value(), "Compare the two facade options and list what drives the cost of each.")
        << "Return needs the field's focus";
    // Typing comes before the second Return because the key has an effect only once the field has
    // focus. The first Return above left the draft as it was.
    field(*host).typeText(" Briefly.");
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(field(*host).value(), "") << "sending in the preview only empties the field";

    // The label of a chip's remove button contains the file name, which is how one chip is told
    // from the other.
    const auto remove = [&](const std::string& name) {
        host->find(ui::byLabel(PelyxL10n::format(PelyxL10n::Key::removeAttachment, {name}))).tap();
    };
    remove("facade-options.pdf");
    EXPECT_FALSE(host->find(ui::byText("facade-options.pdf")).exists());
    EXPECT_TRUE(host->find(ui::byText("site-plan.png")).exists());
    remove("site-plan.png");
    EXPECT_FALSE(host->find(ui::byLabel(kit(PelyxL10n::Key::attachments))).exists())
        << "the last chip takes the strip with it";

    // Any inspector edit starts the preview again from the values.
    host->find(ui::byLabel("Apply change")).tap();
    // By now the field is empty and both chips are gone, so finding the sample text and the first
    // file again shows that no local state survived the edit.
    EXPECT_EQ(field(*host).value(), "Compare the two facade options and list what drives the cost of each.");
    EXPECT_TRUE(host->find(ui::byText("facade-options.pdf")).exists());
}

TEST_F(AIPreviewsTests, PromptBarShowsOnlyTheControlsItsValuesAskFor) {
    auto full = preview(&AIDescriptors::promptBar);
    EXPECT_TRUE(full->find(ui::byLabel(kit(PelyxL10n::Key::attachments))).exists());
    // rfind with start 0 can match only at the very beginning, so this is a prefix test: the value
    // may go on after the model name.
    EXPECT_EQ(full->find(ui::byLabel(kit(PelyxL10n::Key::model))).value().rfind("Sample Large", 0), 0u)
        << "the chip starts on the large model";

    // The empty placeholder is passed on purpose, to reach the fallback label checked below.
    auto minimal = preview(&AIDescriptors::promptBar, "minimal", {{"placeholder", V::text("")}});
    EXPECT_FALSE(minimal->find(ui::byLabel(kit(PelyxL10n::Key::attachments))).exists());
    EXPECT_FALSE(minimal->find(ui::byLabel(kit(PelyxL10n::Key::model))).exists());
    EXPECT_EQ(field(*minimal).label(), kit(PelyxL10n::Key::message)) << "the bar's own placeholder";

    auto responding = preview(&AIDescriptors::promptBar, "responding");
    EXPECT_TRUE(responding->find(ui::byLabel(kit(PelyxL10n::Key::stop))).exists());
}

TEST_F(AIPreviewsTests, ThinkingSceneAsksAQuestionAndShowsTheIndicatorBelowIt) {
    auto host = preview(&AIDescriptors::thinkingIndicator, "searching");
    const ui::TestElement asked = host->find(ui::byText("Which of the two facade options costs less to maintain?"));
    const ui::TestElement indicator = host->find(ui::byText("Searching the project files"));
    // Both elements must exist before their frames are compared, so a missing one ends the test
    // here.
    ASSERT_TRUE(asked.exists());
    ASSERT_TRUE(indicator.exists());
    EXPECT_LT(asked.frame().maxY(), indicator.frame().minY());
    EXPECT_TRUE(host->find(ui::bySymbol("magnifyingglass")).exists());

    // With symbol and label both blank, the indicator falls back to the ellipsis and the kit's own
    // working text.
    auto fallback =
        preview(&AIDescriptors::thinkingIndicator, "custom", {{"symbol", V::text("")}, {"label", V::text("")}});
    EXPECT_TRUE(fallback->find(ui::bySymbol("ellipsis")).exists());
    EXPECT_TRUE(fallback->find(ui::byText(kit(PelyxL10n::Key::working))).exists());
}

TEST_F(AIPreviewsTests, ModelPickerKeepsItsChoiceUntilTheValuesChange) {
    auto host = editable(&AIDescriptors::modelPicker, {{"title", V::text("Choose a sample model")}});
    const auto isSelected = [&](const std::string& name) {
        return host->find(ui::byLabel(name)).traits().contains(ui::AccessibilityTraits::isSelected);
    };
    EXPECT_TRUE(isSelected("Sample Nano"));
    EXPECT_FALSE(host->find(ui::byLabel("Sample Voice")).exists()) << "four models of five";
    EXPECT_FALSE(host->find(ui::byLabel("Sample Vision")).isEnabled());
    host->find(ui::byLabel("Sample Code")).tap();
    EXPECT_TRUE(isSelected("Sample Code"));
    // The old choice is checked as well, since a tap has to move the selection and not add a
    // second one.
    EXPECT_FALSE(isSelected("Sample Nano"));

    // Only the title is changed, so the return to Sample Nano comes from the restart and not from
    // the new value.
    host->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(isSelected("Sample Nano"));
    EXPECT_TRUE(host->find(ui::byLabel("Choose a sample model")).exists());
}

TEST_F(AIPreviewsTests, CancellingTheSampleTaskCancelsItsUnfinishedSteps) {
    auto host = preview(&AIDescriptors::agentPanel);
    EXPECT_TRUE(host->find(ui::byText(label(PelyxAgentStatus::running) + " \u00b7 Topic 3 of 5")).exists());
    host->find(ui::byText(kit(PelyxL10n::Key::cancel))).tap();
    EXPECT_FALSE(host->find(ui::byText(kit(PelyxL10n::Key::cancel))).exists())
        << "a cancelled task cannot be cancelled again";
    // Cancelling leaves a finished step alone. The running one changes its status but keeps its
    // detail, "Topic 3 of 5", and no step may be left as pending.
    EXPECT_TRUE(host->find(ui::byText(label(PelyxAgentStatus::succeeded) + " \u00b7 12 notes found")).exists());
    EXPECT_TRUE(host->find(ui::byText(label(PelyxAgentStatus::cancelled) + " \u00b7 Topic 3 of 5")).exists());
    EXPECT_FALSE(host->find(ui::byText(label(PelyxAgentStatus::pending))).exists());

    auto silent = preview(&AIDescriptors::agentPanel, "", {{"cancel", V::bool_(false)}});
    EXPECT_FALSE(silent->find(ui::byText(kit(PelyxL10n::Key::cancel))).exists());
}

}  // namespace

}  // namespace ai_previews_tests
