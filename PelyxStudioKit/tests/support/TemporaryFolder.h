/*
 * Ties a directory on disk to an object's life, with static helpers that work on any path.
 */
#pragma once

// A fresh private folder per test, removed with everything in it when the test ends, plus small
// file helpers for the store tests.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"

class TemporaryFolder {
public:
    TemporaryFolder() {
        auto made = fnd::Files::makeTemporaryDirectory("studio-test-");
        // A failure is recorded without stopping the test, and the folder stays an empty string,
        // which the destructor takes as nothing to remove.
        if (!made)
            ADD_FAILURE() << made.error().message;
        else
            folder = made.value();
    }
    ~TemporaryFolder() {
        if (!folder.empty()) {
            // Permissions come first, because a folder closed by a test could not be listed or
            // emptied.
            restorePermissions(folder);
            (void)fnd::Files::remove(folder);
        }
    }
    // A copy would remove the same folder a second time, while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return folder; }
    std::string path(const std::string& name) const { return fnd::Files::join(folder, name); }

    static void write(const std::string& path, const std::string& contents) {
        std::ofstream stream(path, std::ios::binary | std::ios::trunc);
        stream << contents;
    }
    // A file that cannot be opened reads as an empty string, so use exists to tell it from an
    // empty file.
    static std::string read(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    static bool exists(const std::string& path) { return fnd::Files::exists(path) || fnd::Files::isSymbolicLink(path); }

private:
    static void restorePermissions(const std::string& path);

    std::string folder;
};
