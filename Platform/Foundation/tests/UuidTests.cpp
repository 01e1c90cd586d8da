#include "Platform/Foundation/Uuid.h"

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(UuidTests, RandomIdentifiersAreVersionFourAndUpperCase) {
    std::set<fnd::Uuid> seen;
    for (int i = 0; i < 200; ++i) {
        fnd::Uuid uuid = fnd::Uuid::random();
        EXPECT_EQ(uuid.version(), 4);
        EXPECT_EQ(uuid.bytes()[8] & 0xC0, 0x80);
        std::string text = uuid.string();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << text;
        EXPECT_EQ(fnd::Uuid::parse(text), uuid);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(UuidTests, ParsingAcceptsLowerCaseAndRefusesAnythingElse) {
    auto uuid = fnd::Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(uuid.has_value());
    EXPECT_EQ(uuid->string(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    const char* bad[] = {"",
                         "E621E1F8C36C495A93FC0C247A3E6E5F",
                         "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}",
                         "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                         "E621E1F8-C36C-495A-93FC-0C247A3E6E5FF",
                         "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
                         " E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                         "E621E1F8-C36C4-95A-93FC-0C247A3E6E5F",
                         "E621E1F8-C36C-495A-93FC+0C247A3E6E5F"};
    for (const char* text : bad) EXPECT_EQ(fnd::Uuid::parse(text), std::nullopt) << text;
    EXPECT_EQ(std::hash<fnd::Uuid>{}(*uuid), std::hash<fnd::Uuid>{}(*fnd::Uuid::parse(uuid->string())));
}

}  // namespace
