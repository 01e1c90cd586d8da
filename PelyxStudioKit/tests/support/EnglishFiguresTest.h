#pragma once

// A test whose studio texts are the English ones and whose figures are grouped as in the United
// States ("1,450 $"), whatever the languages and locale of the machine running it; both come back
// when the test ends.

#include "Platform/Foundation/Locale.h"
#include "support/EnglishTextsTest.h"

class EnglishFiguresTest : public EnglishTextsTest {
protected:
    void SetUp() override {
        EnglishTextsTest::SetUp();
        fnd::Locale::overrideCurrent("en_US");
    }
    void TearDown() override {
        fnd::Locale::overrideCurrent(std::nullopt);
        EnglishTextsTest::TearDown();
    }
};
