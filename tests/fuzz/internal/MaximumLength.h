#pragma once

// Lets a libFuzzer program reach the size limit of the file it reads: libFuzzer's own default
// (4,096 bytes) stops far below the limits of the studio's files, where a document that loads
// can fail to be written back. Called from LLVMFuzzerInitialize; a -max_len given on the
// command line wins.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Adds "-max_len=<bytes>" to the arguments unless they set one. Returns 0, as libFuzzer wants.
inline int reachLimit(int* argc, char*** argv, std::size_t bytes) {
    for (int index = 1; index < *argc; ++index)
        if (std::string_view((*argv)[index]).starts_with("-max_len=")) return 0;
    // libFuzzer keeps the arguments for the life of the process.
    static std::string option;
    static std::vector<char*> arguments;
    option = "-max_len=" + std::to_string(bytes);
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(option.data());
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}

}  // namespace fuzz
