#include "Platform/Foundation/UserDefaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"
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

std::string readText(const std::string& path) { return fnd::Files::readAll(path, 1 << 20).valueOr(std::string()); }

std::vector<std::string> quarantined(const TemporaryDirectory& folder) {
    const std::vector<std::string> all = fnd::Files::list(folder.path()).value();
    std::vector<std::string> names;
    std::copy_if(all.begin(), all.end(), std::back_inserter(names),
                 [](const std::string& name) { return name.starts_with("defaults.json.corrupted-"); });
    return names;
}

// A damaged file is kept aside, never written over: the settings come from the backup when it
// reads, else start empty, and the next change writes a new file.
TEST(UserDefaultsTests, ADamagedFileIsKeptAsideAndTheBackupTakesItsPlace) {
    TemporaryDirectory folder;
    const std::string path = folder.file("defaults.json");
    for (const char* damaged : {"{not json", "[1,2]", "\xFF\xFE"}) {
        writeFile(path, damaged);
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("a")) << damaged;
        ASSERT_TRUE(defaults.set("a", "b").ok());
        EXPECT_EQ(*fnd::parseJson(readText(path)).value().find("a")->asString(), "b");
    }
    // Three damaged copies of (perhaps) one second, each under its own name.
    std::vector<std::string> contents;
    for (const std::string& name : quarantined(folder)) contents.push_back(readText(folder.file(name)));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"[1,2]", "{not json", "\xFF\xFE"}));

    // The second change kept the first as the backup, which now stands in for a damaged file.
    {
        UserDefaults defaults(path);
        ASSERT_TRUE(defaults.set("c", "d").ok());
    }
    EXPECT_EQ(*fnd::parseJson(readText(path + ".bak")).value().find("a")->asString(), "b");
    writeFile(path, "{damaged");
    UserDefaults recovered(path);
    EXPECT_EQ(recovered.string("a"), "b");
    EXPECT_FALSE(recovered.contains("c"));
    EXPECT_EQ(*fnd::parseJson(readText(path)).value().find("a")->asString(), "b");
    EXPECT_EQ(quarantined(folder).size(), 4u);
}

// Settings are never read or written through a symbolic link someone put in the file's place.
TEST(UserDefaultsTests, ALinkInTheFilesPlaceIsNeitherFollowedNorWrittenThrough) {
    TemporaryDirectory folder;
    const std::string path = folder.file("defaults.json");
    const std::string elsewhere = folder.file("elsewhere.json");
    writeFile(elsewhere, R"({"planted": true})");
    ASSERT_EQ(::symlink(elsewhere.c_str(), path.c_str()), 0);
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.contains("planted"));
    ASSERT_TRUE(defaults.set("a", "b").ok());
    EXPECT_FALSE(fnd::Files::isSymbolicLink(path));
    EXPECT_EQ(readText(elsewhere), R"({"planted": true})");
    ASSERT_EQ(quarantined(folder).size(), 1u);
    EXPECT_TRUE(fnd::Files::isSymbolicLink(folder.file(quarantined(folder)[0])));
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
