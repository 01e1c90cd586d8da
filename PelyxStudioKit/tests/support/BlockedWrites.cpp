/*
 * Makes a path unwritable by one of two means and undoes it once, either through an explicit lift
 * or from the destructor.
 */
#include "BlockedWrites.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "TemporaryFolder.h"

bool BlockedWrites::works(Kind kind) { return kind == Kind::directoryInPlace || ::geteuid() != 0; }

BlockedWrites::BlockedWrites(Kind kind, std::string path) : kind(kind), file(std::move(path)) {
    switch (kind) {
        case Kind::readOnlyFolder: EXPECT_EQ(::chmod(fnd::Files::parent(file).c_str(), 0500), 0); break;
        case Kind::directoryInPlace:
            // An existing file's bytes are kept before it makes way for the directory. If there
            // was none, heldBytes stays unset and lift leaves the path absent.
            if (TemporaryFolder::exists(file)) {
                heldBytes = TemporaryFolder::read(file);
                EXPECT_TRUE(fnd::Files::remove(file));
            }
            EXPECT_TRUE(fnd::Files::createDirectories(fnd::Files::join(file, "blocked")));
            break;
    }
}

void BlockedWrites::lift() {
    // The destructor calls lift again after an explicit one; without this guard that second run
    // would delete the file just put back.
    if (isLifted) return;
    isLifted = true;
    switch (kind) {
        case Kind::readOnlyFolder: EXPECT_EQ(::chmod(fnd::Files::parent(file).c_str(), 0700), 0); break;
        case Kind::directoryInPlace:
            EXPECT_TRUE(fnd::Files::remove(file));
            if (heldBytes) TemporaryFolder::write(file, *heldBytes);
            break;
    }
}

std::string blockerName(BlockedWrites::Kind kind) {
    return kind == BlockedWrites::Kind::readOnlyFolder ? "ReadOnlyFolder" : "DirectoryInPlace";
}

std::ostream& operator<<(std::ostream& stream, BlockedWrites::Kind kind) { return stream << blockerName(kind); }
