// The view layer's sub-layers hold at link level too: each target links only the layers below it,
// and no target needs a symbol that only a target it does not link defines (a call up from core
// into the controls, say, which the includes may hide behind a declaration of core's own). The
// build lists the targets, their archives and what they link (ViewLayerTargets.txt beside the
// view layer's build files); the symbols are read from the archives with nm.

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BuildFolders.h"

namespace {

// What each target may link among the view layer's targets: the layers below it. `ui` is the
// aggregate of the production layers, which only the test host links.
const std::map<std::string, std::set<std::string>> mayLink = {
    {"ui_core", {}},
    {"ui_controls", {"ui_core"}},
    {"ui_containers", {"ui_controls", "ui_core"}},
    {"ui_presentations", {"ui_containers", "ui_controls", "ui_core"}},
    {"ui_navigation", {"ui_presentations", "ui_containers", "ui_controls", "ui_core"}},
    {"ui_aggregate", {"ui_controls", "ui_core"}},
    {"ui_charts", {"ui_core"}},
    {"ui_maps", {"ui_controls", "ui_core"}},
    {"ui_video", {"ui_controls", "ui_core"}},
    {"ui", {"ui_navigation", "ui_presentations", "ui_containers", "ui_controls", "ui_core", "ui_aggregate"}},
    {"ui_testing",
     {"ui", "ui_navigation", "ui_presentations", "ui_containers", "ui_controls", "ui_core", "ui_aggregate", "ui_charts",
      "ui_maps", "ui_video"}},
};

struct Target {
    std::string name;
    std::vector<std::string> files;  // its archive or objects; none for the aggregate
    std::vector<std::string> links;  // every item it links, view layer or not
    std::set<std::string> defined;
    std::set<std::string> needed;  // undefined in its files and not defined by them either
};

using Targets = std::map<std::string, Target>;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The view layer's targets below `name` that it reaches through what it links (itself excluded).
std::set<std::string> linkedLayers(const Targets& targets, const std::string& name) {
    std::set<std::string> reached;
    std::vector<std::string> pending = {name};
    while (!pending.empty()) {
        const auto found = targets.find(pending.back());
        pending.pop_back();
        if (found == targets.end()) continue;
        for (const auto& item : found->second.links)
            if (targets.contains(item) && item != name && reached.insert(item).second) pending.push_back(item);
    }
    return reached;
}

// Why the targets' link lists break the order, one text per breach.
std::vector<std::string> linkBreaches(const Targets& targets) {
    std::vector<std::string> breaches;
    for (const auto& [name, target] : targets) {
        const auto rule = mayLink.find(name);
        if (rule == mayLink.end()) {
            breaches.push_back(name + " is a view layer target the layer rules do not know: add it to mayLink");
            continue;
        }
        for (const auto& item : target.links)
            if (targets.contains(item) && !rule->second.contains(item))
                breaches.push_back(name + " links " + item + ", a layer above it or beside it");
    }
    for (const auto& [name, allowed] : mayLink)
        if (!targets.contains(name)) breaches.push_back(name + " is not in the build's list of view layer targets");
    return breaches;
}

// A symbol as the source spells it, where it can be read back.
std::string demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : symbol;
}

// The symbols a target needs that only targets it does not link define, one text per target and
// target it would need.
std::vector<std::string> symbolBreaches(const Targets& targets) {
    std::vector<std::string> breaches;
    for (const auto& [name, target] : targets) {
        const std::set<std::string> linked = linkedLayers(targets, name);
        std::map<std::string, std::vector<std::string>> missing;  // by the target defining them
        for (const auto& symbol : target.needed) {
            bool isLinked = false;
            for (const auto& layer : linked) isLinked = isLinked || targets.at(layer).defined.contains(symbol);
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

// Reads the global symbols of `file` with nm into what it defines and what it takes from
// elsewhere (weak references need nothing and are left out).
void readSymbols(const std::string& nm, const std::string& file, std::set<std::string>& defined,
                 std::set<std::string>& undefined) {
    const std::string command = "'" + nm + "' -P -g '" + file + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe) << command;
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
            defined.insert(fields[0]);
        }
    }
}

struct Listing {
    std::string nm;
    Targets targets;
};

Listing builtTargets() {
    const auto path = std::filesystem::path(build::binaryFolder()) / "Platform" / "UI" / "ViewLayerTargets.txt";
    std::ifstream stream(path);
    EXPECT_TRUE(stream) << "no " << path << ": configure the build again";
    Listing listing;
    std::string line;
    while (std::getline(stream, line)) {
        const auto fields = split(line, '\t');
        if (fields.empty()) continue;
        if (fields[0] == "nm") {
            listing.nm = fields.size() > 1 ? fields[1] : "nm";
            continue;
        }
        Target target{.name = fields[0]};
        if (fields[0] == "ui") {
            if (fields.size() > 1) target.links = split(fields[1], ';');
        } else {
            if (fields.size() > 1) target.files = split(fields[1], ';');
            if (fields.size() > 2) target.links = split(fields[2], ';');
        }
        listing.targets[target.name] = target;
    }
    return listing;
}

Target layer(std::string name, std::vector<std::string> links, std::set<std::string> defined,
             std::set<std::string> needed) {
    return Target{.name = std::move(name),
                  .files = {},
                  .links = std::move(links),
                  .defined = std::move(defined),
                  .needed = std::move(needed)};
}

TEST(LayerLinkTests, TheRulesSeeEachKindOfBackEdge) {
    struct Case {
        const char* what;
        Targets targets;
        std::size_t linkBreaches;
        std::size_t symbolBreaches;
    };
    const auto sound = [] {
        Targets targets;
        for (const auto& [name, allowed] : mayLink) targets[name] = layer(name, {}, {}, {});
        targets["ui_core"] = layer("ui_core", {"fnd"}, {"core::f", "inline::g"}, {"fnd::h"});
        targets["ui_controls"] = layer("ui_controls", {"ui_core"}, {"controls::f", "inline::g"}, {"core::f"});
        targets["ui_containers"] = layer("ui_containers", {"ui_controls"}, {}, {"inline::g", "core::f"});
        targets["ui_charts"] = layer("ui_charts", {"ui_core", "fnd"}, {"charts::f"}, {"core::f", "inline::g"});
        return targets;
    };
    Case cases[] = {
        {"layers that each need what they link", sound(), 0, 0},
        {"core calling into the controls", sound(), 0, 1},
        {"core linking the controls", sound(), 1, 0},
        {"charts needing the controls", sound(), 0, 1},
        {"charts linking the controls", sound(), 1, 0},
        {"a target the rules do not know", sound(), 1, 0},
    };
    cases[1].targets["ui_core"].needed.insert("controls::f");
    cases[2].targets["ui_core"].links.push_back("ui_controls");
    cases[3].targets["ui_charts"].needed.insert("controls::f");
    cases[4].targets["ui_charts"].links.push_back("ui_controls");
    cases[5].targets["ui_forms"] = layer("ui_forms", {"ui_core"}, {}, {});
    for (const auto& c : cases) {
        EXPECT_EQ(linkBreaches(c.targets).size(), c.linkBreaches) << c.what;
        EXPECT_EQ(symbolBreaches(c.targets).size(), c.symbolBreaches) << c.what;
    }
}

TEST(LayerLinkTests, EachTargetLinksOnlyTheLayersBelowIt) {
    const Listing listing = builtTargets();
    for (const auto& breach : linkBreaches(listing.targets)) ADD_FAILURE() << breach;
}

TEST(LayerLinkTests, NoTargetNeedsASymbolThatOnlyATargetItDoesNotLinkDefines) {
    Listing listing = builtTargets();
    for (auto& [name, target] : listing.targets) {
        if (name == "ui") continue;  // the aggregate builds nothing of its own
        EXPECT_FALSE(target.files.empty()) << name << " lists no archive";
        std::set<std::string> undefined;
        for (const auto& file : target.files) {
            ASSERT_TRUE(std::filesystem::exists(file)) << file << " of " << name << " is not built";
            readSymbols(listing.nm, file, target.defined, undefined);
        }
        for (const auto& symbol : undefined)
            if (!target.defined.contains(symbol)) target.needed.insert(symbol);
        EXPECT_FALSE(target.defined.empty()) << "nm read no symbol from " << name;
    }
    for (const auto& breach : symbolBreaches(listing.targets)) ADD_FAILURE() << breach;
}

}  // namespace
