#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/UserDefaults.h"
#include "TemporaryDirectory.h"

namespace {

using fnd::UserDefaults;
using fnd::testing::TemporaryDirectory;
using fnd::testing::writeFile;

TEST(UserDefaultsTests, KeepsTypedValuesAcrossInstances) {
    TemporaryDirectory folder;
    std::string path = folder.file("config/PelyxStudio/defaults.json");
    {
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("studio.language"));
        EXPECT_TRUE(defaults.set("studio.language", "fr").ok());
        EXPECT_TRUE(defaults.set("flag", true).ok());
        EXPECT_TRUE(defaults.set("count", 42).ok());
        EXPECT_TRUE(defaults.set("ratio", 0.25).ok());
        EXPECT_TRUE(defaults.set("recent", std::vector<std::string>{"a", "b"}).ok());
        EXPECT_TRUE(defaults.set("gone", "x").ok());
        EXPECT_TRUE(defaults.remove("gone").ok());
    }
    UserDefaults reread(path);
    EXPECT_EQ(reread.string("studio.language"), "fr");
    EXPECT_TRUE(reread.boolean("flag"));
    EXPECT_EQ(reread.integer("count"), 42);
    EXPECT_EQ(reread.number("ratio"), 0.25);
    EXPECT_EQ(reread.stringList("recent"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(reread.contains("gone"));
    // Private: only the user reads the file and its folder.
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(fnd::Files::parent(path).c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(UserDefaultsTests, ConvertsBetweenSensibleTypesAndOtherwiseGivesEmptyValues) {
    TemporaryDirectory folder;
    writeFile(folder.file("d.json"), R"({"one":1,"yes":"YES","text":"12.5","list":["a",2],"object":{}})");
    UserDefaults defaults(folder.file("d.json"));
    EXPECT_TRUE(defaults.boolean("one"));
    EXPECT_TRUE(defaults.boolean("yes"));
    EXPECT_EQ(defaults.string("one"), "1");
    EXPECT_EQ(defaults.number("text"), 12.5);
    EXPECT_EQ(defaults.integer("text"), 12);
    EXPECT_EQ(defaults.stringList("list"), std::nullopt);
    EXPECT_EQ(defaults.string("object"), std::nullopt);
    EXPECT_FALSE(defaults.boolean("missing"));
    EXPECT_EQ(defaults.optionalBoolean("missing"), std::nullopt);
    EXPECT_EQ(defaults.integer("missing"), 0);
}

TEST(UserDefaultsTests, ADamagedFileReadsAsEmptyAndIsReplacedOnTheNextChange) {
    TemporaryDirectory folder;
    std::string path = folder.file("defaults.json");
    for (const char* damaged : {"{not json", "[1,2]", "\xFF\xFE"}) {
        writeFile(path, damaged);
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("a")) << damaged;
        ASSERT_TRUE(defaults.set("a", "b").ok());
        auto document = fnd::parseJson(fnd::Files::readAll(path, 1000).value());
        ASSERT_TRUE(document.ok());
        EXPECT_EQ(*document->find("a")->asString(), "b");
    }
}

TEST(UserDefaultsTests, ReloadSeesChangesFromOutside) {
    TemporaryDirectory folder;
    std::string path = folder.file("defaults.json");
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.contains("k"));
    writeFile(path, R"({"k":"v"})");
    EXPECT_FALSE(defaults.contains("k"));  // read once
    defaults.reload();
    EXPECT_EQ(defaults.string("k"), "v");
}

TEST(UserDefaultsTests, StandardDefaultsLiveUnderTheConfigurationFolder) {
    EXPECT_EQ(UserDefaults::applicationName(), "PelyxStudio");
    EXPECT_EQ(UserDefaults::standard().filePath(),
              fnd::Files::join(fnd::Files::configurationDirectory(), "PelyxStudio/defaults.json"));
}

}  // namespace
