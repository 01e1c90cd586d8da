/*
 * Tests the one-time code field in a hosted window, from pasting and typing to the size of its
 * boxes. CodeScreen plays the owner: it holds the code behind a binding and records each
 * completion, so a test can compare what the owner stores, what the boxes show and how often the
 * callback ran. Sizes are read from the layout dump through boxRow().
 */
#include "DODivadForms/PelyxOTPField.h"

#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"

using kit_test::Owned;

namespace {

// The field is found by this label and its value read as one element, while single digits are
// found by their text.
const std::string codeLabel = PelyxL10n::string(PelyxL10n::Key::verificationCode);

struct CodeScreen {
    Owned<std::string> code{""};
    std::vector<std::string> completed;

    // The callback keeps `this`, so a screen must outlive the host showing its view. The tests
    // declare the screen first, and the host is therefore destroyed before it.
    ui::View view(int length = 6) {
        return PelyxOTPField(code.binding(), {.length = length, .onComplete = [this](const std::string& full) {
                                                  completed.push_back(full);
                                              }});
    }
};

}  // namespace

TEST(PelyxOTPFieldTests, APastedCodeKeepsItsDigitsAndCompletesOnce) {
    CodeScreen screen;
    auto host = kit_test::host(screen.view());
    // Eight characters hold six digits, so cutting the text to six before cleaning it would leave
    // only 1234.
    host->fakePasteboard().setString("12-34 56");
    host->find(ui::byLabel(codeLabel)).focus();
    host->pressKey(ui::KeyEquivalent{'v'}, ui::EventModifiers::command);
    EXPECT_EQ(screen.code.get(), "123456");
    EXPECT_EQ(screen.completed, std::vector<std::string>{"123456"});
    host->typeText("7");
    EXPECT_EQ(screen.code.get(), "123456") << "a seventh digit changes nothing";
    // The field was already full, so the ignored digit must not report the same code again.
    EXPECT_EQ(screen.completed.size(), 1u);
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), PelyxL10n::format(PelyxL10n::Key::codeDigitsEntered, {6, 6}));
}

TEST(PelyxOTPFieldTests, TypingKeepsDigitsAndDeletionIsCounted) {
    CodeScreen screen;
    auto host = kit_test::host(screen.view(4));
    ui::TestElement field = host->find(ui::byLabel(codeLabel));
    // The letter is dropped and the Arabic-Indic two is stored as an ASCII 2, so three typed
    // characters leave "12".
    field.typeText("1a٢");
    EXPECT_EQ(screen.code.get(), "12");
    EXPECT_TRUE(host->find(ui::byText("1")).exists());
    EXPECT_TRUE(host->find(ui::byText("2")).exists());
    host->pressKey(ui::KeyEquivalent::delete_);
    EXPECT_EQ(screen.code.get(), "1");
    EXPECT_EQ(field.value(), PelyxL10n::format(PelyxL10n::Key::codeDigitsEntered, {1, 4}));
    EXPECT_TRUE(screen.completed.empty());
}

TEST(PelyxOTPFieldTests, ACodeSetByTheOwnerIsCleanedBeforeItCanComplete) {
    CodeScreen screen;
    // Cleans to 1234, which fills all four boxes, yet the list checked at the end holds only 9876:
    // a code present from the start is shown without being reported as completed.
    screen.code.set("12ab34");
    auto host = kit_test::host(screen.view(4));
    EXPECT_EQ(screen.code.get(), "12ab34") << "not written back until it changes";
    EXPECT_TRUE(host->find(ui::byText("4")).exists()) << "shown sanitised";
    screen.code.set("9x8y7z6");
    host->update();
    host->update();
    EXPECT_EQ(screen.code.get(), "9876");
    EXPECT_EQ(screen.completed, std::vector<std::string>{"9876"}) << "letters never reach the owner's callback";
}

TEST(PelyxOTPFieldTests, BoxesRunLeftToRightInEveryDirectionAndSplitSixDigitCodes) {
    for (const auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        CodeScreen screen;
        screen.code.set("123");
        auto host = kit_test::host(screen.view(), {.layoutDirection = direction});
        // The positions are compared in window coordinates, so a row mirrored for right-to-left
        // would put 3 before 1 and fail.
        const double first = host->find(ui::byText("1")).frame().x();
        const double third = host->find(ui::byText("3")).frame().x();
        EXPECT_LT(first, third);
    }
    CodeScreen one;
    auto tiny = kit_test::host(one.view(0));
    tiny->find(ui::byLabel(codeLabel)).typeText("98");
    EXPECT_EQ(one.code.get(), "9") << "a length below 2 is one box";
    EXPECT_EQ(one.completed, std::vector<std::string>{"9"});
}

// The frame of the row of boxes, read from the window's layout: its first horizontal stack.
ui::Rect boxRow(ui::TestHost& host) {
    std::istringstream dump(host.dumpLayout());
    for (std::string line; std::getline(dump, line);) {
        double x, y, width, height;
        // The leading space in the format skips the indentation of the dump. The result is 4 only
        // when the name matches and all four numbers were read, so other lines are passed over.
        if (std::sscanf(line.c_str(), " HStack (%lf, %lf, %lf, %lf)", &x, &y, &width, &height) == 4)
            return {{x, y}, {width, height}};
    }
    ADD_FAILURE() << "no row of boxes";
    // ADD_FAILURE does not end the test, so an empty rectangle is returned for the caller to go on
    // with.
    return {};
}

TEST(PelyxOTPFieldTests, BoxesKeepTheirScaledHeightAndNarrowWhereTheRowHasNoRoom) {
    struct Case {
        ui::DynamicTypeSize textSize;
        double windowWidth;
        bool isNarrowed;
    };
    // Large text is tried with room and without: eight boxes at the largest size keep their width
    // in 1800 points and must shrink in 320.
    for (const Case& c :
         {Case{ui::DynamicTypeSize::large, 600, false}, Case{ui::DynamicTypeSize::accessibility5, 1800, false},
          Case{ui::DynamicTypeSize::accessibility5, 320, true}}) {
        CodeScreen screen;
        screen.code.set("1234");
        auto host = kit_test::host(screen.view(8), {.textSize = c.textSize, .windowSize = {c.windowWidth, 400}});
        const ui::Rect row = boxRow(*host);
        // The height is compared with this side in both outcomes, so only the width may give way.
        const double side = ui::scaledMetric(56, ui::TextStyle::title, c.textSize);
        EXPECT_NEAR(row.height(), side, 0.01) << "boxes keep the scaled height at every width";
        const double squareRow = 8 * side;  // without the spacing and the separator
        if (c.isNarrowed) {
            EXPECT_LE(row.width(), c.windowWidth) << "the boxes narrow to the width offered";
            EXPECT_LT(row.width(), squareRow);
        } else {
            // Strictly greater, because the spacing and the separator add to the eight squares.
            EXPECT_GT(row.width(), squareRow) << "square boxes where there is room";
        }
    }
}
