/*
 * Checks where the studio keeps its data: in the folder XDG_DATA_HOME names, in a folder given by
 * the caller, or in a private folder of the user inside a temporary one. Tests that touch the disk
 * do so in a TemporaryFolder of their own.
 */
#include "PelyxStudioKit/Stores/StudioPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace {

mode_t permissions(const std::string& path) {
    // lstat looks at a symbolic link itself, so a link at the path is not judged by the mode of
    // its target.
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

TEST(StudioPathsTests, DefaultFolderIsPelyxStudioInTheUsersDataFolder) {
    TemporaryFolder home;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    EXPECT_EQ(StudioPaths::dataDirectory(), home.path() + "/PelyxStudio");
    if (saved)
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(StudioPathsTests, OverridesAreMadeAbsoluteWithoutAddingAFolder) {
    EXPECT_EQ(StudioPaths::dataDirectory("/srv/studio/"), "/srv/studio");
    EXPECT_EQ(StudioPaths::dataDirectory("/srv/./a/../studio"), "/srv/studio");
    EXPECT_EQ(StudioPaths::dataDirectory("relative"), fnd::Files::currentDirectory() + "/relative");
}

TEST(StudioPathsTests, TemporaryFallbackIsPrivateToTheUser) {
    TemporaryFolder temporary;
    const std::string expected = temporary.path("pelyx-studio-" + std::to_string(::getuid()));
    EXPECT_EQ(StudioPaths::privateFolder(temporary.path()), expected);
    EXPECT_EQ(permissions(expected), 0700u);
    // The second call finds the folder the first one made and accepts it again.
    EXPECT_EQ(StudioPaths::privateFolder(temporary.path()), expected);
}

TEST(StudioPathsTests, PlantedOrOpenFoldersAreNotUsed) {
    TemporaryFolder temporary;
    const std::string expected = temporary.path("pelyx-studio-" + std::to_string(::getuid()));
    const std::function<void()> plants[] = {
        [&] {
            ASSERT_EQ(::mkdir(expected.c_str(), 0777), 0);
            // The umask takes bits away from mkdir's mode, so chmod is what really opens the
            // folder to everyone.
            ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
        },
        [&] { ASSERT_EQ(::symlink(temporary.path().c_str(), expected.c_str()), 0); },
        [&] { TemporaryFolder::write(expected, "a file"); },
    };
    for (const auto& plant : plants) {
        plant();
        const std::string chosen = StudioPaths::privateFolder(temporary.path());
        EXPECT_NE(chosen, expected);
        EXPECT_TRUE(chosen.starts_with(temporary.path() + "/pelyx-studio-"));
        EXPECT_EQ(permissions(chosen), 0700u);
        // Frees the name for the next plant; mkdir and symlink fail on a path that exists.
        ASSERT_TRUE(fnd::Files::remove(expected).ok());
    }
}

}  // namespace
