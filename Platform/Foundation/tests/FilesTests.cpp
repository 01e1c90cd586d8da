/*
 * Checks fnd::Files against the real file system: bounded reads, atomic replacement, links, moving
 * and copying, standard folders and path text. Tests that create files do so in a temporary folder
 * of their own, so they do not meet each other's files. Failures are told apart by
 * FileError::Kind, and a missing file's message must also contain its path. The folder test
 * changes process-wide environment variables and restores them before it creates anything.
 */
#include "Platform/Foundation/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "TemporaryDirectory.h"

namespace {

using fnd::FileError;
using fnd::Files;
using fnd::testing::TemporaryDirectory;
using fnd::testing::writeFile;

// Gives the permission bits without the file type, so results compare directly with values such as
// 0600. lstat reports on a link itself, not its target; the zeroed struct makes a path that cannot
// be read give 0.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(FilesTests, ReadAllHonoursTheLimitExactly) {
    TemporaryDirectory folder;
    writeFile(folder.file("ten"), "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10, while 9 gives an error instead of
    // shortened text.
    EXPECT_EQ(Files::readAll(folder.file("ten"), 10).value(), "0123456789");
    auto tooLarge = Files::readAll(folder.file("ten"), 9);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error().kind, FileError::Kind::tooLarge);
    writeFile(folder.file("empty"), "");
    // An empty file fits even a limit of zero.
    EXPECT_EQ(Files::readAll(folder.file("empty"), 0).value(), "");
}

TEST(FilesTests, ReadAllRefusesWhatIsNotARegularFile) {
    TemporaryDirectory folder;
    auto missing = Files::readAll(folder.file("missing"), 100);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, FileError::Kind::notFound);
    EXPECT_NE(missing.error().message.find(folder.file("missing")), std::string::npos);
    EXPECT_EQ(Files::readAll(folder.path(), 100).error().kind, FileError::Kind::notRegularFile);
    // A FIFO with no writer would block a plain open for ever.
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(Files::readAll(folder.file("fifo"), 100).error().kind, FileError::Kind::notRegularFile);
    // This device supplies bytes without end, so it must be refused for its type and not for
    // exceeding the limit.
    EXPECT_EQ(Files::readAll("/dev/zero", 100).error().kind, FileError::Kind::notRegularFile);
}

TEST(FilesTests, ReadAllCanRefuseSymbolicLinks) {
    TemporaryDirectory folder;
    writeFile(folder.file("target"), "secret");
    ASSERT_EQ(::symlink(folder.file("target").c_str(), folder.file("link").c_str()), 0);
    EXPECT_EQ(Files::readAll(folder.file("link"), 100).value(), "secret");
    // The target is a readable regular file, so the refusal can only come from the link.
    auto refused = Files::readAll(folder.file("link"), 100, /*followsSymbolicLinks=*/false);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, FileError::Kind::isSymbolicLink);
}

TEST(FilesTests, AtomicWriteReplacesTheFileWholeWithTheGivenMode) {
    TemporaryDirectory folder;
    std::string path = folder.file("data.json");
    writeFile(path, "old");
    Files::WriteOptions options;
    options.mode = 0600;
    ASSERT_TRUE(Files::writeAtomically(path, "new contents", options).ok());
    EXPECT_EQ(Files::readAll(path, 100).value(), "new contents");
    EXPECT_EQ(modeOf(path), 0600u);
    // No temporary file is left behind.
    EXPECT_EQ(Files::list(folder.path()).value(), std::vector<std::string>{"data.json"});
    // The write does not create the missing parent folder; it fails with notFound.
    auto noFolder = Files::writeAtomically(folder.file("missing/data.json"), "x");
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error().kind, FileError::Kind::notFound);
}

TEST(FilesTests, ReadersSeeTheOldOrTheNewFileNeverAPart) {
    TemporaryDirectory folder;
    std::string path = folder.file("shared");
    // Each version is 64 KiB of a single letter, so a mixture of the two or a shortened file
    // equals neither.
    std::string a(64 * 1024, 'a'), b(64 * 1024, 'b');
    writeFile(path, a);
    std::atomic<bool> isDone{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!isDone) {
            // Both versions have the same length, so this limit admits either one whole.
            auto contents = Files::readAll(path, a.size());
            // Only a successful read with foreign contents counts as torn.
            if (contents.ok() && contents.value() != a && contents.value() != b) ++torn;
        }
    });
    Files::WriteOptions fast;
    fast.syncs = false;
    // The file starts as a and i = 0 writes b, so every round changes the contents.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(Files::writeAtomically(path, i % 2 ? a : b, fast).ok());
    isDone = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

TEST(FilesTests, SymbolicLinksAtTheDestinationAreReplacedOrRefused) {
    TemporaryDirectory folder;
    writeFile(folder.file("elsewhere"), "keep me");
    ASSERT_EQ(::symlink(folder.file("elsewhere").c_str(), folder.file("settings").c_str()), 0);
    Files::WriteOptions refusing;
    refusing.refusesSymbolicLink = true;
    auto refused = Files::writeAtomically(folder.file("settings"), "new", refusing);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, FileError::Kind::isSymbolicLink);
    // With default options the link itself is replaced by a regular file. Its former target must
    // keep its text, which shows that the write did not go through the link.
    ASSERT_TRUE(Files::writeAtomically(folder.file("settings"), "new").ok());
    EXPECT_FALSE(Files::isSymbolicLink(folder.file("settings")));
    EXPECT_EQ(Files::readAll(folder.file("elsewhere"), 100).value(), "keep me");
}

TEST(FilesTests, MoveCopyRemoveAndList) {
    TemporaryDirectory folder;
    ASSERT_TRUE(Files::createDirectories(folder.file("a/b/c"), 0700).ok());
    // The mode must reach the intermediate folders too, not just the last one.
    EXPECT_EQ(modeOf(folder.file("a/b")), 0700u);
    EXPECT_TRUE(Files::createDirectories(folder.file("a/b/c")).ok());  // existing is fine
    writeFile(folder.file("a/b/c/file"), "x");
    // The target is relative, so a copied link points at the file beside it in the copy.
    ASSERT_EQ(::symlink("file", folder.file("a/b/c/link").c_str()), 0);

    ASSERT_TRUE(Files::copy(folder.file("a"), folder.file("copy")).ok());
    EXPECT_EQ(Files::readAll(folder.file("copy/b/c/file"), 10).value(), "x");
    // The link must be copied as a link, not turned into a second file with the target's contents.
    EXPECT_TRUE(Files::isSymbolicLink(folder.file("copy/b/c/link")));
    // Copying onto an existing folder fails instead of merging into it.
    EXPECT_EQ(Files::copy(folder.file("a"), folder.file("copy")).error().kind, FileError::Kind::alreadyExists);

    ASSERT_TRUE(Files::move(folder.file("copy/b/c/file"), folder.file("moved")).ok());
    EXPECT_FALSE(Files::exists(folder.file("copy/b/c/file")));
    writeFile(folder.file("other"), "y");
    EXPECT_EQ(Files::move(folder.file("other"), folder.file("moved")).error().kind, FileError::Kind::alreadyExists);
    // The refused move must leave the destination with its first contents, "x" and not "y".
    EXPECT_EQ(Files::readAll(folder.file("moved"), 10).value(), "x");

    // "other" is still listed because the refused move left its source in place. The names are
    // expected in alphabetical order.
    EXPECT_EQ(Files::list(folder.path()).value(), (std::vector<std::string>{"a", "copy", "moved", "other"}));
    ASSERT_TRUE(Files::remove(folder.file("a")).ok());
    EXPECT_FALSE(Files::exists(folder.file("a")));
    // Removing something already gone is reported as an error, so callers that do not mind must
    // accept notFound.
    EXPECT_EQ(Files::remove(folder.file("a")).error().kind, FileError::Kind::notFound);
    EXPECT_EQ(Files::size(folder.file("moved")).value(), 1u);
    EXPECT_TRUE(Files::isDirectory(folder.file("copy")));
    EXPECT_TRUE(Files::isRegularFile(folder.file("moved")));
    EXPECT_GT(Files::modificationTime(folder.file("moved")).value(), 1.6e9);
}

TEST(FilesTests, FoldersFollowTheEnvironment) {
    // The values are copied into strings because setenv may invalidate the pointer that getenv
    // returned. An unset variable is saved as empty text.
    std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedTemporary = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("XDG_DATA_HOME", "/custom/data", 1);
    EXPECT_EQ(Files::applicationSupportDirectory(), "/custom/data");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative path in the variable is ignored and the default under the home folder is used.
    EXPECT_EQ(Files::applicationSupportDirectory(), Files::join(Files::homeDirectory(), ".local/share"));
    ::setenv("TMPDIR", "/var/tmp/", 1);
    // The trailing slash is dropped, so the result compares equal to what parent() gives.
    EXPECT_EQ(Files::temporaryDirectory(), "/var/tmp");
    // Empty saved text means there was nothing to put back, so the variable is removed instead of
    // being set to an empty value.
    if (savedData.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    if (savedTemporary.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", savedTemporary.c_str(), 1);

    // The slash in the name must not lead into a subfolder: the parent check below expects the new
    // folder directly inside the temporary directory. Both calls run after the environment is
    // restored, so they see the same TMPDIR.
    auto made = Files::makeTemporaryDirectory("fnd/odd");
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(modeOf(made.value()), 0700u);
    EXPECT_EQ(Files::parent(made.value()), Files::temporaryDirectory());
    EXPECT_TRUE(Files::remove(made.value()).ok());
}

TEST(FilesTests, PathHelpers) {
    EXPECT_EQ(Files::join("/a", "b"), "/a/b");
    EXPECT_EQ(Files::join("/a/", "/b"), "/a/b");
    EXPECT_EQ(Files::parent("/a/b"), "/a");
    // A trailing slash does not count as an empty last component, so the answer is the same as for
    // "/a/b".
    EXPECT_EQ(Files::parent("/a/b/"), "/a");
    EXPECT_EQ(Files::parent("/a"), "/");
    // A bare name lies in the current folder, hence "." and not empty text.
    EXPECT_EQ(Files::parent("b"), ".");
    EXPECT_EQ(Files::lastComponent("/a/b.json"), "b.json");
    EXPECT_EQ(Files::lastComponent("/"), "/");
    // Only the part after the last dot counts, so "tar" belongs to the name.
    EXPECT_EQ(Files::extension("/a/b.tar.gz"), "gz");
    // A leading dot marks a hidden file and does not begin an extension.
    EXPECT_EQ(Files::extension("/a/.hidden"), "");
}

}  // namespace
