#pragma once

#include <string>

// The folders a test or benchmark reads from and writes to, as the build configured them.
//
// Each program gets them from one small unit generated into its build folder
// (pelyx_build_folders in cmake/PelyxModule.cmake) rather than from definitions on every
// unit's command line: the other units then compile alike in any clone or worktree, and a
// shared compiler cache serves them from one folder to the next.
namespace build {

// The root of the source tree.
std::string sourceFolder();
// The build folder; programs and their resource bundles are in its bin/.
std::string binaryFolder();
// The module's tests/data folder; empty for a program that has none.
std::string testDataFolder();

}  // namespace build
