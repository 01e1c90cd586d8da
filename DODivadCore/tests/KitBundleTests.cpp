/*
 * Checks the search for the kit bundle against real folders on disk. Each test builds candidate
 * folders under its own temporary root, with or without a bundle inside, and passes them to
 * openKitBundle.
 */
#include "DODivadCore/internal/KitBundle.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"

namespace {

// A fresh temporary folder, removed after the test.
class KitBundleFolders : public testing::Test {
protected:
    void SetUp() override { root_ = fnd::Files::makeTemporaryDirectory("pelyx-kit-bundle-").value(); }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string folder(const std::string& name, bool holdsBundle) {
        const auto path = std::filesystem::path(root_) / name;
        // Creates missing parents too, so one call makes both the candidate and an empty bundle
        // folder inside it.
        std::filesystem::create_directories(holdsBundle ? path / pelyx_core::kitBundleName : path);
        return path.string();
    }

    std::string root_;
};

using KitBundleFoldersDeathTest = KitBundleFolders;

TEST_F(KitBundleFoldersDeathTest, StopsTheProgramWhenNoCandidateHoldsTheBundle) {
    const auto empty = folder("empty", false);
    // The empty path must be skipped, and the anchored pattern allows no other output on stderr.
    EXPECT_DEATH(pelyx_core::openKitBundle({"", empty}), "^unable to find bundle named kv-pelyxkit_DODivadCore\n$");
}

TEST_F(KitBundleFolders, TakesTheFirstCandidateThatHoldsTheBundle) {
    const auto bundle =
        pelyx_core::openKitBundle({folder("first", false), folder("second", true), folder("third", true)});
    // The bundle's parent folder tells which candidate won.
    EXPECT_EQ(std::filesystem::path(bundle.bundlePath()).parent_path().filename(), "second");
}

}  // namespace
