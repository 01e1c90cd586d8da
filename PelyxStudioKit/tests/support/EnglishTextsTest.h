#pragma once

// A test whose studio texts are the English ones, whatever the languages of the machine running
// it; the system's languages come back when the test ends.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Locale.h"

class EnglishTextsTest : public ::testing::Test {
protected:
    void SetUp() override { fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"}); }
    void TearDown() override {
        StudioL10n::setLanguage(std::nullopt);
        fnd::Locale::overridePreferredLanguages(std::nullopt);
    }
};
