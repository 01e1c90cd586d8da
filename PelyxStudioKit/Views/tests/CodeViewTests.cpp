// The code block as a person uses it: copying, the timed confirmation, new code, and its fixed
// dark look.

#include "PelyxStudioKit/Views/Code/CodeView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"

using namespace std::chrono_literals;

namespace {

class CodeViewTests : public EnglishTextsTest {
protected:
    // The title is the same in every test, because the accessibility test finds the code area by
    // it.
    static ui::View block(std::string code) {
        return CodeView{.code = std::move(code), .title = "Code for this preview"};
    }
};

TEST_F(CodeViewTests, CopyReplacesThePasteboardAndConfirmsForTwoSeconds) {
    ui::TestHost host(block("PelyxButton(\"Save\") {}"), {.size = {600, 300}});
    // The pasteboard starts with other text, so finding the code there later proves that the tap
    // wrote it.
    host.fakePasteboard().setString("something else");
    ui::TestElement copy = host.find(ui::byId("copy-code"));
    EXPECT_EQ(copy.label(), "Copy");
    EXPECT_EQ(copy.symbolName(), "doc.on.doc");

    copy.tap();
    EXPECT_EQ(host.fakePasteboard().string(), "PelyxButton(\"Save\") {}");
    EXPECT_EQ(copy.label(), "Copied");
    EXPECT_EQ(copy.symbolName(), "checkmark");

    // The two steps lie on either side of two seconds: at 1900 ms the confirmation is still up,
    // and at 1900 + 200 = 2100 ms it is gone.
    host.advance(1900ms);
    EXPECT_EQ(copy.label(), "Copied");
    host.advance(200ms);
    EXPECT_EQ(copy.label(), "Copy");
}

TEST_F(CodeViewTests, CopyingAgainCopiesButDoesNotProlongTheConfirmation) {
    ui::TestHost host(block("let a = 1"), {.size = {600, 300}});
    ui::TestElement copy = host.find(ui::byId("copy-code"));
    copy.tap();
    host.advance(1500ms);
    // Overwriting the pasteboard between the taps shows that the second tap copies again, even
    // while "Copied" is still on display.
    host.fakePasteboard().setString("changed meanwhile");
    copy.tap();
    EXPECT_EQ(host.fakePasteboard().string(), "let a = 1");
    // This is 1500 + 600 = 2100 ms after the first tap but only 600 ms after the second. Had the
    // second tap restarted the two seconds, the label would still read "Copied".
    host.advance(600ms);
    EXPECT_EQ(copy.label(), "Copy");
}

TEST_F(CodeViewTests, NewCodeShowsCopyAtOnce) {
    ui::TestHost host(block("first"), {.size = {600, 300}});
    host.find(ui::byId("copy-code")).tap();
    // The new code takes the place of the old in the same host, and no time passes in between, so
    // only the change of code can have ended the confirmation. The second tap then checks that the
    // button copies the new text, not the one it started with.
    host.setRootView(block("second"));
    host.update();
    EXPECT_EQ(host.find(ui::byId("copy-code")).label(), "Copy");
    host.find(ui::byId("copy-code")).tap();
    EXPECT_EQ(host.fakePasteboard().string(), "second");
}

TEST_F(CodeViewTests, EmptyCodeStillCopiesAnEmptyText) {
    ui::TestHost host(block(""), {.size = {600, 300}});
    // Without the old text, an empty pasteboard could not be told from a tap that did nothing.
    host.fakePasteboard().setString("old");
    host.find(ui::byId("copy-code")).tap();
    EXPECT_EQ(host.fakePasteboard().string(), "");
}

TEST_F(CodeViewTests, TheCodeIsSpokenAsTheTitleWithTheCodeAsValueAndStaysLightOnDarkInALightWindow) {
    ui::TestHost host(block("let x = 1"), {.size = {600, 300}, .environment = [](ui::EnvironmentValues& e) {
                                               e.set<ui::ColorSchemeKey>(ui::ColorScheme::light);
                                           }});
    // The title is also spoken on its own, as the title bar's text.
    bool foundArea = false;
    // Several elements carry this label, so one whose value is the code is enough.
    for (const ui::TestElement& element : host.findAll(ui::byLabel("Code for this preview")))
        foundArea = foundArea || element.value() == "let x = 1";
    EXPECT_TRUE(foundArea);
    // Red near 0.89 and blue near 0.94 make a very light text, although the window's scheme is
    // light, where text that followed the scheme would be dark.
    const ui::ResolvedColor code = host.find(ui::byText("let x = 1")).foregroundColor();
    EXPECT_NEAR(code.red, 0.89, 0.01);
    EXPECT_NEAR(code.blue, 0.94, 0.01);
}

}  // namespace
