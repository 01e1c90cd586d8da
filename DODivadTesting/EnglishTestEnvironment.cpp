#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"

namespace {

// The component tests read the kit's English texts and format numbers the English way,
// whatever language the machine running them uses.
class EnglishTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"});
        fnd::Locale::overrideCurrent("en_US");
    }
    void TearDown() override {
        fnd::Locale::overridePreferredLanguages(std::nullopt);
        fnd::Locale::overrideCurrent(std::nullopt);
    }
};

[[maybe_unused]] const auto* const installed = ::testing::AddGlobalTestEnvironment(new EnglishTestEnvironment);

}  // namespace
