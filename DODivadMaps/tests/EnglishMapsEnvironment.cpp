#include "Platform/Foundation/Locale.h"

#include <gtest/gtest.h>

namespace {

// The map tests read the kit's English texts and numbers, whatever the machine's language.
class EnglishMapsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"});
        fnd::Locale::overrideCurrent("en_US");
    }
    void TearDown() override
    {
        fnd::Locale::overridePreferredLanguages(std::nullopt);
        fnd::Locale::overrideCurrent(std::nullopt);
    }
};

[[maybe_unused]] const auto* const installed = ::testing::AddGlobalTestEnvironment(new EnglishMapsEnvironment);

} // namespace
