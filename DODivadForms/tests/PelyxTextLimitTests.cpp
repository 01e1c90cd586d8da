/*
 * Checks that limits count characters as a reader sees them, and that the counter's written and
 * spoken texts use the same count.
 */
#include "DODivadForms/PelyxTextLimit.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Unicode.h"

TEST(PelyxTextLimitTests, ClampingKeepsWholeCharactersAndValidText) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<int> limit;
        std::string clamped;
        std::optional<int> remaining;
    };
    // The remainder is the limit minus the length of the uncut text, so six characters against
    // four give -2. In the emoji case the joined family is one character of three, and a limit of
    // 2 leaves -1.
    const Case cases[] = {
        {"no limit", "abcdef", std::nullopt, "abcdef", std::nullopt},
        {"fits", "abc", 3, "abc", 0},
        {"cut", "abcdef", 4, "abcd", -2},
        {"zero empties", "abc", 0, "", -3},
        {"negative counts as zero", "abc", -5, "", -3},
        {"emoji kept whole", "a👨‍👩‍👧b", 2, "a👨‍👩‍👧", -1},
        {"combining accent kept with its letter", "e\u0301te\u0301", 1, "e\u0301", -2},
    };
    for (const Case& c : cases) {
        const std::string clamped = PelyxTextLimit::clamp(c.text, c.limit);
        EXPECT_EQ(clamped, c.clamped) << c.name;
        // A cut inside a multi-byte sequence would leave broken UTF-8.
        EXPECT_TRUE(fnd::isValidUtf8(clamped)) << c.name;
        EXPECT_EQ(PelyxTextLimit::remaining(c.text, c.limit), c.remaining) << c.name;
    }
}

TEST(PelyxTextLimitTests, TheCounterWritesNumbersInTheLocaleAndSpeaksThem) {
    const fnd::Locale english("en_US");
    // Long enough to need a grouping separator.
    const std::string long_(1234, 'x');
    EXPECT_EQ(PelyxTextLimit::counterText(long_, std::nullopt, english), "1,234");
    EXPECT_EQ(PelyxTextLimit::counterText("abc", 30, english), "3/30");
    // A negative limit is written as the zero it counts as.
    EXPECT_EQ(PelyxTextLimit::counterText("", -4, english), "0/0");
    EXPECT_EQ(PelyxTextLimit::accessibilityLabel("abc", std::nullopt),
              PelyxL10n::format(PelyxL10n::Key::charactersCount, {3}));
    EXPECT_EQ(PelyxTextLimit::accessibilityLabel("abc", 30),
              PelyxL10n::format(PelyxL10n::Key::charactersOfLimit, {3, 30}));
}
