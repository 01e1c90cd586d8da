// How a documentation page is drawn: inline Markdown in text blocks but not in code, headings
// for accessibility, unspoken bullets, and tables read row by row.

#include "PelyxStudioKit/Views/Docs/MarkdownDocView.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Documentation/StudioDocs.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

ui::View page(const char* markdown) { return MarkdownDocView{.blocks = StudioDocs::parse(markdown)}; }

TEST(MarkdownDocViewTests, RendersInlineMarkdownInTextButKeepsCodeAsWritten) {
    ui::TestHost host(page("# The **title**\nUse **bold** words.\n- An `item`\n```\nlet s = \"**raw**\"\n```"),
                      {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byText("The title")).exists());
    EXPECT_TRUE(host.find(ui::byText("Use bold words.")).exists());
    EXPECT_TRUE(host.find(ui::byText("An item")).exists());
    EXPECT_TRUE(host.find(ui::byText("let s = \"**raw**\"")).exists());
}

TEST(MarkdownDocViewTests, HeadingsAreHeadersAndBulletsAreNotSpoken) {
    ui::TestHost host(page("## Usage\n- one\n- two"), {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byText("Usage")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_EQ(host.count(ui::byText("\u2022")), 2u);
    EXPECT_TRUE(host.find(ui::byText("\u2022")).isHiddenFromAccessibility());
}

TEST(MarkdownDocViewTests, TableRowsShowTheirFirstCellAsTitleAndLabelTheOthersWithTheHeader) {
    ui::TestHost host(page("| Parameter | Type | |\n|---|---|---|\n| `title` | String | extra |\n| size | | |"),
                      {.size = {600, 400}});
    EXPECT_FALSE(host.find(ui::byText("Parameter")).exists());  // the header row is not drawn as a row
    EXPECT_EQ(host.find(ui::byText("title")).font().weight, 600);
    const ui::TestElement typeLabel = host.find(ui::byText("Type:"));
    ASSERT_TRUE(typeLabel.exists());
    EXPECT_EQ(host.count(ui::byText("Type:")), 1u);        // the second row's empty cell draws nothing
    EXPECT_TRUE(host.find(ui::byText("extra")).exists());  // a cell under an empty header has no label
    // Each body row is read as one element.
    EXPECT_TRUE(host.find(ui::byLabel("title, Type:, String, extra")).exists());
}

}  // namespace
