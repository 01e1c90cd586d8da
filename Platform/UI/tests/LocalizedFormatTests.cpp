// Count texts: a format key filled with its arguments, and what is shown when the format and
// the arguments disagree.

#include "Platform/UI/LocalizedFormat.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"

namespace {

TEST(LocalizedFormat, FillsTheKeyOrShowsItAsItStands) {
    fnd::Locale::overrideCurrent("en_US");
    struct Case {
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        // A key the table lacks is its own English format.
        {"Heading %lld° · reset to north %lld times", "Heading 315° · reset to north 2 times"},
        // Strings and numbers mix, positionally too.
        {"%2$lld of %1$lld", "2 of 315"},
        // A format that cannot be filled shows as it stands rather than half filled.
        {"%q degrees", "%q degrees"},
        // More placeholders than arguments: the same.
        {"%lld, %lld and %lld", "%lld, %lld and %lld"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::localizedFormat(c.key, {315LL, 2LL}).plainText(), c.expected) << c.key;
    fnd::Locale::overrideCurrent(std::nullopt);
}

}  // namespace
