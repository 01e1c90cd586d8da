// The hex colour codec that colour fields and colour files share.

#include "Platform/UI/HexColor.h"

#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Checks the hex colour codec in both directions, from text to four bytes and from bytes to text,
// and the step that turns a component between 0 and 1 into a byte. The reader is given accepted
// and refused texts in one table, while the writer is tried with each way of treating the alpha.
TEST(HexColorTests, ReadsTheThreeFormsAndNothingElse) {
    using C = ui::HexColor;
    const struct Case {
        const char* text;
        // Empty when the text must be refused. A text without alpha digits reads as opaque, 0xFF.
        std::optional<C> color;
    } cases[] = {
        {"#abc", C{0xAA, 0xBB, 0xCC, 0xFF}},
        {"ABC", C{0xAA, 0xBB, 0xCC, 0xFF}},
        {"#12ab34", C{0x12, 0xAB, 0x34, 0xFF}},
        {"fFfFfF", C{0xFF, 0xFF, 0xFF, 0xFF}},
        {"#11223380", C{0x11, 0x22, 0x33, 0x80}},
        {"#00000000", C{0, 0, 0, 0}},
        {"#09aF", std::nullopt},  // four digits
        {"#abcde", std::nullopt},
        {"#abcdef1", std::nullopt},
        {"#abcdef123", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"##abc", std::nullopt},
        {"ggg", std::nullopt},
        {"+abc", std::nullopt},
        {"0xabc", std::nullopt},
        {" #abc", std::nullopt},  // white space is the caller's to trim
        {"#abc\n", std::nullopt},
        {"#12 345", std::nullopt},
        {"\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93", std::nullopt},  // full-width digits: nine bytes
        {"\xd9\xa1\xd9\xa2\xd9\xa3", std::nullopt},              // Arabic-Indic digits: six bytes
    };
    // The quotes in the message make an empty text, or one with white space at its ends, visible
    // in a failure.
    for (const Case& c : cases) EXPECT_EQ(ui::readHexColor(c.text), c.color) << '"' << c.text << '"';
}

TEST(HexColorTests, WritesUpperCaseDigitsWithTheAlphaAsAsked) {
    // Alike but for the alpha, so any difference in the output comes from it.
    const ui::HexColor translucent{0x11, 0x22, 0xAB, 0x80}, opaque{0x11, 0x22, 0xAB, 0xFF};
    EXPECT_EQ(ui::writeHexColor(translucent, ui::HexAlpha::always), "#1122AB80");
    EXPECT_EQ(ui::writeHexColor(opaque, ui::HexAlpha::always), "#1122ABFF");
    EXPECT_EQ(ui::writeHexColor(translucent, ui::HexAlpha::never), "#1122AB");
    EXPECT_EQ(ui::writeHexColor(translucent, ui::HexAlpha::unlessOpaque), "#1122AB80");
    EXPECT_EQ(ui::writeHexColor(opaque, ui::HexAlpha::unlessOpaque), "#1122AB");
}

TEST(HexColorTests, ComponentsBecomeBytesHalvesAwayFromZero) {
    const std::pair<double, int> cases[] = {
        {0, 0},  {1, 255}, {0.5, 128}, {0.998, 254}, {0.999, 255},
        {-1, 0}, {2, 255}, {1e-3, 0},  {0.002, 1},   {std::numeric_limits<double>::quiet_NaN(), 0}};
    // The component is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.998 gives 254.49
    // and so 254, 0.002 gives 0.51 and so 1. Values outside 0 to 1 are held to the nearest end,
    // and NaN becomes 0.
    for (const auto& [component, byte] : cases) EXPECT_EQ(ui::hexByte(component), byte) << component;
}

}  // namespace
