/*
 * Checks a result type that holds either a value or an error, including the form with no value. A
 * one-digit parser supplies successes and two kinds of failure, and the death tests confirm that
 * reading the side that is not held ends the process.
 */
#include "Platform/Foundation/Result.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

enum class ParseError { empty, notANumber };

// Both the errors and the int convert to the Result on return. Empty text is tested first so that
// it gets its own error; "7" gives '7' - '0', which is 7.
fnd::Result<int, ParseError> parseDigit(const std::string& text) {
    if (text.empty()) return ParseError::empty;
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return ParseError::notANumber;
    return text[0] - '0';
}

TEST(ResultTests, HoldsEitherTheValueOrTheError) {
    auto seven = parseDigit("7");
    ASSERT_TRUE(seven.ok());
    EXPECT_EQ(seven.value(), 7);
    EXPECT_EQ(*seven, 7);

    auto failed = parseDigit("x");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), ParseError::notANumber);
    EXPECT_EQ(failed.valueOr(-1), -1);
    EXPECT_EQ(parseDigit("").error(), ParseError::empty);
}

TEST(ResultTests, MovesMoveOnlyValuesOut) {
    fnd::Result<std::unique_ptr<int>, std::string> boxed(std::make_unique<int>(5));
    // Calling value() on an rvalue moves the pointer out, since a unique_ptr cannot be copied.
    std::unique_ptr<int> taken = std::move(boxed).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(ResultTests, VoidResultIsASuccessUntilGivenAnError) {
    fnd::Result<void, std::string> done;
    EXPECT_TRUE(done.ok());
    fnd::Result<void, std::string> failed = std::string("disk full");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "disk full");
}

TEST(ResultDeathTests, ReadingTheWrongSideStopsTheProgram) {
    auto failed = parseDigit("x");
    // The statement runs in a child process, so its end does not stop the test run. The message is
    // a regular expression, hence the escaped parentheses.
    EXPECT_DEATH((void)failed.value(), "value\\(\\) of a failed Result");
    fnd::Result<void, std::string> done;
    EXPECT_DEATH((void)done.error(), "error\\(\\) of a successful Result");
}

}  // namespace
