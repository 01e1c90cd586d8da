// Feeds arbitrary bytes to the ".strings" table reader. Every input gives a table; every key
// and text in it is valid UTF-8, and every skipped entry is reported with a line number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Foundation/StringsTable.h"
#include "Platform/Foundation/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto table = fnd::StringsTable::parse(bytes);
    for (const auto& [key, text] : table.entries()) {
        if (!fnd::isValidUtf8(key) || !fnd::isValidUtf8(text)) std::abort();
        if (table.find(key) != text) std::abort();
    }
    for (const auto& problem : table.problems()) {
        if (problem.rfind("line ", 0) != 0) std::abort();
    }
    return 0;
}
