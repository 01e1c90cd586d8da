#pragma once

// What built archives define and need, for the tests that hold an order of targets at link
// level: the symbols are read with the build's symbol lister (nm), and a breach names the
// symbols a target takes from a target it does not link.

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace archive_symbols {

// The parts of `text` between separators, empty parts left out.
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// A symbol as the source spells it, where it can be read back.
inline std::string demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : symbol;
}

struct Symbols {
    std::set<std::string> defined;
    std::set<std::string> needed;  // undefined in the files and not defined by them either
};

// The global symbols of `files` read with `nm` (weak references need nothing and are left out).
inline Symbols read(const std::string& nm, const std::vector<std::string>& files) {
    Symbols symbols;
    std::set<std::string> undefined;
    for (const std::string& file : files) {
        const std::string command = "'" + nm + "' -P -g '" + file + "' 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        if (!pipe) {
            ADD_FAILURE() << command;
            continue;
        }
        char buffer[4096];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, pipe.get())) {
            line += buffer;
            if (line.back() != '\n') continue;
            const auto fields = split(line.substr(0, line.size() - 1), ' ');
            line.clear();
            // Archive members are listed as "archive[member.o]:" lines with no type.
            if (fields.size() < 2 || fields[1].size() != 1) continue;
            const char type = fields[1][0];
            if (type == 'U') {
                undefined.insert(fields[0]);
            } else if (type != 'w' && type != 'v') {
                symbols.defined.insert(fields[0]);
            }
        }
    }
    for (const std::string& symbol : undefined)
        if (!symbols.defined.contains(symbol)) symbols.needed.insert(symbol);
    return symbols;
}

// The symbols each target needs that only targets it does not link define, one text per target
// and target it would need. `targets` maps names to targets with `defined` and `needed` sets;
// `linked(name)` gives the names of the targets that target reaches through its links.
template <class Targets, class Linked>
std::vector<std::string> symbolBreaches(const Targets& targets, Linked linked) {
    std::vector<std::string> breaches;
    for (const auto& [name, target] : targets) {
        const std::set<std::string> reached = linked(name);
        std::map<std::string, std::vector<std::string>> missing;  // by the target defining them
        for (const auto& symbol : target.needed) {
            bool isLinked = false;
            for (const auto& item : reached) isLinked = isLinked || targets.at(item).defined.contains(symbol);
            if (isLinked) continue;
            for (const auto& [other, candidate] : targets)
                if (other != name && candidate.defined.contains(symbol)) missing[other].push_back(symbol);
        }
        for (const auto& [other, symbols] : missing) {
            std::string text = name + " needs " + std::to_string(symbols.size()) + " symbol(s) that only " + other +
                               " defines, which it does not link:";
            for (std::size_t i = 0; i < symbols.size() && i < 5; ++i) text += "\n  " + demangled(symbols[i]);
            breaches.push_back(text);
        }
    }
    return breaches;
}

}  // namespace archive_symbols
