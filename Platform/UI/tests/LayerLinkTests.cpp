// The view layer's sub-layers hold at link level too: each target links only the layers below it,
// and no target needs a symbol that only a target it does not link defines (a call up from core
// into the controls, say, which the includes may hide behind a declaration of core's own). The
// build lists the targets, their archives and what they link (ViewLayerTargets.txt beside the
// view layer's build files); the symbols are read from the archives with nm.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ArchiveSymbols.h"
#include "tests/support/BuildFolders.h"

namespace {

using archive_symbols::split;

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

// The symbols a target needs that only targets it does not link define.
std::vector<std::string> symbolBreaches(const Targets& targets) {
    return archive_symbols::symbolBreaches(targets,
                                           [&targets](const std::string& name) { return linkedLayers(targets, name); });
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
        for (const auto& file : target.files)
            ASSERT_TRUE(std::filesystem::exists(file)) << file << " of " << name << " is not built";
        archive_symbols::Symbols symbols = archive_symbols::read(listing.nm, target.files);
        target.defined = std::move(symbols.defined);
        target.needed = std::move(symbols.needed);
        EXPECT_FALSE(target.defined.empty()) << "nm read no symbol from " << name;
    }
    for (const auto& breach : symbolBreaches(listing.targets)) ADD_FAILURE() << breach;
}

}  // namespace
