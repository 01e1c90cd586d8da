#pragma once

// A fresh folder per test, removed with everything in it when the test ends.

#include <string>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"

namespace fnd::testing {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        auto made = Files::makeTemporaryDirectory("fnd-test-");
        if (!made) ADD_FAILURE() << made.error().message;
        path_ = made.valueOr(std::string("/nonexistent"));
    }
    ~TemporaryDirectory() { (void)Files::remove(path_); }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return Files::join(path_, name); }

private:
    std::string path_;
};

// Writes a file for a test's set-up, failing the test when it cannot.
inline void writeFile(const std::string& path, const std::string& contents) {
    auto written = Files::writeAtomically(path, contents);
    ASSERT_TRUE(written.ok()) << written.error().message;
}

}  // namespace fnd::testing
