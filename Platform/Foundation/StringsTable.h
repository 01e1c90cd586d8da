#pragma once

// fnd::StringsTable: a table of localised texts read from a ".strings" file.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fnd {

// Key-value texts in the ".strings" format:
//
//   /* A comment */
//   "pelyx.close" = "Close";      // another comment
//   "greeting" = "Hello,\n\"%@\"";
//
// Keys and values are double-quoted (or bare words of letters, digits and "_.:/$-+"),
// joined by "=" and ended by ";". A key alone ("key";) maps to itself. Escapes: \" \\ \n \t
// \r \0 \a \b \f \v, \UXXXX and \uXXXX (UTF-16 code units; surrogate pairs join), and \ooo
// octal. The file is UTF-8, or UTF-16 with a byte-order mark. A malformed entry is skipped up
// to the next ";" or line end and reported in problems(); the rest of the table still loads.
// A repeated key keeps its last value.
class StringsTable {
public:
    StringsTable() = default;
    static StringsTable parse(std::string_view contents);

    std::optional<std::string> find(std::string_view key) const;
    std::size_t size() const noexcept { return entries_.size(); }
    const std::map<std::string, std::string, std::less<>>& entries() const noexcept { return entries_; }
    // One readable line per skipped entry ("line 4: expected \"=\"").
    const std::vector<std::string>& problems() const noexcept { return problems_; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::vector<std::string> problems_;
};

}  // namespace fnd
