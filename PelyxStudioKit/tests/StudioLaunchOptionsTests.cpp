/*
 * Checks how a list of command-line arguments becomes a StudioLaunchOptions. Each test builds its
 * options through parse and compares fields, or the whole value with a default one, so a value
 * that does not fit must look the same as a flag never given. The data directory is the exception:
 * a refused path is kept apart in refusedDataDirectory. Those tests touch the real file system and
 * depend on the folder the test runs in.
 */
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "support/TemporaryFolder.h"

namespace {

// Puts a program path in front, so the list has the shape of argv and the tests give just what
// follows it.
StudioLaunchOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/PelyxStudio");
    return StudioLaunchOptions(arguments);
}

TEST(StudioLaunchOptionsTests, NoArgumentsLeaveEveryOptionAbsent) {
    EXPECT_EQ(parse({}), StudioLaunchOptions());
    EXPECT_FALSE(StudioLaunchOptions().captureOnly);
}

TEST(StudioLaunchOptionsTests, ValuesAreTakenExactlyOrDropped) {
    // The template "anything" is kept although it names no template: this stage stores the text,
    // and the model decides later whether it can use it.
    const StudioLaunchOptions options = parse({"-studioSection",  "themes",     "-studioComponent",  "pelyx-button",
                                               "-studioTheme",    "my-theme-2", "-studioAppearance", "dark",
                                               "-studioLanguage", "fr",         "-studioTab",        "code",
                                               "-studioTemplate", "anything",   "-studioCapture",    "1",
                                               "-studioVariant",  "prominent",  "-studioBackdrop",   "checkerboard"});
    EXPECT_EQ(options.section, StudioSection::themes);
    EXPECT_EQ(options.componentID, "pelyx-button");
    EXPECT_EQ(options.themeID, "my-theme-2");
    EXPECT_EQ(options.appearance, PelyxAppearance::dark);
    EXPECT_EQ(options.language, "fr");
    EXPECT_EQ(options.detailTab, "code");
    EXPECT_EQ(options.template_, "anything");
    EXPECT_TRUE(options.captureOnly);
    EXPECT_EQ(options.variantID, "prominent");
    EXPECT_EQ(options.backdrop, PreviewBackdrop::checkerboard);

    // These values miss by case ("Themes", "Dark", "FR"), by an unknown name, or by form:
    // captureOnly takes "1" here but not "yes".
    const StudioLaunchOptions refused = parse({"-studioSection", "Themes", "-studioComponent", "pelyx-unknown",
                                               "-studioTheme", "Ocean", "-studioAppearance", "Dark", "-studioLanguage",
                                               "FR", "-studioCapture", "yes", "-studioBackdrop", "grid"});
    EXPECT_EQ(refused, StudioLaunchOptions());
}

TEST(StudioLaunchOptionsTests, SectionsAreMatchedByRawValueNotTitle) {
    EXPECT_EQ(parse({"-studioSection", "catalog"}).section, StudioSection::catalog);
    EXPECT_FALSE(parse({"-studioSection", "Catalogue"}).section.has_value());
    EXPECT_FALSE(parse({"-studioSection", "favourites"}).section.has_value());
}

TEST(StudioLaunchOptionsTests, ThemeIdsMustBeWellFormed) {
    // One id for each broken rule: a hyphen at either end, a capital, 65 characters, no
    // characters, an underscore.
    for (const std::string& id : {std::string("-leading"), std::string("trailing-"), std::string("Upper"),
                                  std::string(65, 'a'), std::string(""), std::string("under_score")})
        EXPECT_FALSE(parse({"-studioTheme", id}).themeID.has_value()) << id;
    // 64 characters still pass, so the limit lies between this id and the 65 above.
    EXPECT_EQ(parse({"-studioTheme", std::string(64, 'a')}).themeID, std::string(64, 'a'));
    // Just the form is checked here; whether the theme exists is settled when a model opens.
    EXPECT_EQ(parse({"-studioTheme", "does-not-exist"}).themeID, "does-not-exist");
}

TEST(StudioLaunchOptionsTests, FlagsAreFoundAtTheirFirstOccurrenceOnly) {
    // The flag is the last argument, so no value follows it.
    EXPECT_FALSE(parse({"-studioSection"}).section.has_value());
    EXPECT_EQ(parse({"-studioSection", "home", "-studioSection", "themes"}).section, StudioSection::home);
    EXPECT_FALSE(parse({"--studioSection", "home"}).section.has_value());
    EXPECT_FALSE(parse({"-studioSection=home"}).section.has_value());

    // The component flag takes the theme flag as its value, which names no component; the theme
    // flag is still found at its own position.
    const StudioLaunchOptions options = parse({"-studioComponent", "-studioTheme", "ocean"});
    EXPECT_FALSE(options.componentID.has_value());
    EXPECT_EQ(options.themeID, "ocean");

    // The name is given without its dash. The search stops at index 0 and returns the next element
    // whatever it is, here the flag's own text and not "x".
    EXPECT_EQ(StudioLaunchOptions::argument("studioTab", {"-studioTab", "-studioTab", "x"}), "-studioTab");
    EXPECT_EQ(StudioLaunchOptions::argument("studioTab", {"-studioTab"}), std::nullopt);
}

TEST(StudioLaunchOptionsTests, DataDirectoryIsMadeAbsoluteAndNormalised) {
    const std::string current = fnd::Files::currentDirectory();
    // "data/.." cancels out, and "." and the last slash vanish, which leaves store/x under the
    // current folder.
    EXPECT_EQ(parse({"-studioDataDirectory", "data/../store/./x/"}).dataDirectory, current + "/store/x");
    EXPECT_EQ(parse({"-studioDataDirectory", "/tmp//a/../b/"}).dataDirectory, "/tmp/b");
    // A tilde is an ordinary folder name here, since expanding it is the shell's work.
    EXPECT_EQ(parse({"-studioDataDirectory", "~/data"}).dataDirectory, current + "/~/data");
}

TEST(StudioLaunchOptionsTests, DataDirectoryMustBeAFolderOrNothingYet) {
    TemporaryFolder folder;
    TemporaryFolder::write(folder.path("file"), "not a folder");
    ASSERT_TRUE(fnd::Files::createDirectories(folder.path("real")).ok());
    // The link leads to a real folder, which is accepted by its own path below, so "link" is
    // refused for being a link.
    ASSERT_EQ(::symlink(folder.path("real").c_str(), folder.path("link").c_str()), 0);

    for (const std::string& path : {folder.path("real"), folder.path("missing/deeper")}) {
        const StudioLaunchOptions options = parse({"-studioDataDirectory", path});
        EXPECT_EQ(options.dataDirectory, path);
        EXPECT_EQ(options.refusedDataDirectory, std::nullopt) << path;
    }
    // The default folder is used, and the application names what it refused.
    for (const std::string& path : {folder.path("file"), folder.path("file/below"), folder.path("link"),
                                    std::string("/dev/null"), std::string("/proc/self"), std::string("/")}) {
        // A valid section follows the refused path to show that the refusal does not stop later
        // flags from being read.
        const StudioLaunchOptions options = parse({"-studioDataDirectory", path, "-studioSection", "themes"});
        EXPECT_EQ(options.dataDirectory, std::nullopt) << path;
        EXPECT_EQ(options.refusedDataDirectory, path);
        EXPECT_EQ(options.section, StudioSection::themes) << path;
    }
    // An empty value names nothing: ignored like any value that does not fit.
    const StudioLaunchOptions empty = parse({"-studioDataDirectory", ""});
    EXPECT_EQ(empty.dataDirectory, std::nullopt);
    EXPECT_EQ(empty.refusedDataDirectory, std::nullopt);
}

TEST(StudioLaunchOptionsTests, SectionTitlesAndSymbols) {
    EXPECT_EQ(rawValue(StudioSection::favorites), "favorites");
    EXPECT_EQ(symbol(StudioSection::catalog), "square.grid.2x2");
    // A section added or removed has to change this count.
    EXPECT_EQ(allCases<StudioSection>.size(), 6u);
    for (const StudioSection section : allCases<StudioSection>) EXPECT_FALSE(title(section).empty());
}

}  // namespace
