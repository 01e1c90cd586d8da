#pragma once

// A store file that cannot be written, as a user's data folder can be: the folder made
// read-only (which does not stop root), or a directory put in the file's place (which stops
// everyone). Lifting the blocker puts the file back as it was, as if the user had mended the
// folder before the next start.

#include <optional>
#include <ostream>
#include <string>

class BlockedWrites {
public:
    enum class Kind { readOnlyFolder, directoryInPlace };

    // Whether the blocker stops this process's writes: a read-only folder does not stop root.
    static bool works(Kind kind);

    BlockedWrites(Kind kind, std::string file);
    ~BlockedWrites() { lift(); }
    BlockedWrites(const BlockedWrites&) = delete;
    BlockedWrites& operator=(const BlockedWrites&) = delete;

    void lift();

private:
    Kind kind;
    std::string file;
    std::optional<std::string> heldBytes;
    bool isLifted = false;
};

// Names the cases of parameterised tests.
std::ostream& operator<<(std::ostream& stream, BlockedWrites::Kind kind);
std::string blockerName(BlockedWrites::Kind kind);
