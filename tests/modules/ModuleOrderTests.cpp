// The modules of the tree hold their order: the platform, then the kit's core, tokens, themes
// and effects, its families, the examples, the studio's core, descriptors and views, and the
// application on top. A module includes and links only what lies below it, never a sibling; the
// Qt backends (renderer, host, media player) are for the application and for tests, which draw,
// host and play for real; test support is for tests only; and no module reaches into another's
// internal/ (or detail/) headers. The view layer's own sub-layers are held by its tests
// (Platform/UI/tests/Layer*Tests.cpp); here it is one module.
//
// The includes are read from the sources, in quotes and in angle brackets. The build lists its
// targets with their archives and what they link (ModuleTargets.txt beside this test's build
// files); the symbols are read from the archives with nm.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ArchiveSymbols.h"
#include "tests/support/BuildFolders.h"

namespace {

using archive_symbols::split;

enum class Kind {
    library,      // what the modules above build on
    backend,      // Qt behind the platform's interfaces: for the application and for tests
    testSupport,  // for tests only
    application,
};

// The order, lowest first. A path belongs to the row with the longest folder it starts with;
// modules of one rank are siblings.
struct Module {
    const char* folder;
    const char* name;
    int rank;
    Kind kind;
};

constexpr Module modules[] = {
    {"tests/support/", "build folders", 0, Kind::testSupport},
    {"Platform/Foundation/", "foundation", 0, Kind::library},
    {"Platform/UI/", "view layer", 1, Kind::library},
    {"Platform/Render/", "renderer", 2, Kind::backend},
    {"Platform/Host/", "host", 3, Kind::backend},
    {"Platform/Media/", "media player", 3, Kind::backend},
    {"DODivadCore/", "kit core", 4, Kind::library},
    {"DODivadTokens/", "kit tokens", 5, Kind::library},
    {"DODivadThemes/", "kit themes", 6, Kind::library},
    {"DODivadTesting/", "kit test support", 7, Kind::testSupport},
    {"DODivadEffects/", "kit effects", 8, Kind::library},
    // The families the others build on, then the families.
    {"DODivadComponents/", "components", 9, Kind::library},
    {"DODivadNavigation/", "navigation", 10, Kind::library},
    {"DODivadForms/", "forms", 10, Kind::library},
    {"DODivadData/", "data", 10, Kind::library},
    {"DODivadMedia/", "kit media", 10, Kind::library},
    {"DODivadMaps/", "maps", 10, Kind::library},
    {"DODivadAI/", "AI", 10, Kind::library},
    {"DODivadExamples/", "examples", 11, Kind::library},
    {"PelyxStudioKit/", "studio core", 12, Kind::library},
    {"PelyxStudioKit/Descriptors/", "studio descriptors", 13, Kind::library},
    {"PelyxStudioKit/Views/", "studio views", 14, Kind::library},
    {"PelyxStudio/", "application", 15, Kind::application},
};

// Folders of the tree outside the order: they may use any module.
constexpr std::string_view outside[] = {"bench/", "tests/fuzz/", "tests/modules/"};

const Module* moduleOf(std::string_view path) {
    const Module* found = nullptr;
    for (const auto& module : modules) {
        const std::string_view folder = module.folder;
        if (path.starts_with(folder) && (!found || folder.size() > std::string_view(found->folder).size()))
            found = &module;
    }
    return found;
}

bool isOutside(std::string_view path) {
    for (const auto folder : outside)
        if (path.starts_with(folder)) return true;
    return false;
}

// A path in the order: its module, and whether it is a test's (a file of a tests/ or Testing/
// folder, or of test support).
struct Place {
    const Module* module = nullptr;
    bool isTest = false;
};

Place placeOf(std::string_view path) {
    const Module* module = moduleOf(path);
    if (!module) return {};
    const bool inTestFolder =
        path.find("/tests/") != std::string_view::npos || path.find("/Testing/") != std::string_view::npos;
    return {module, inTestFolder || module->kind == Kind::testSupport};
}

// Why `from` may not use `to` (by an include or a link), or empty when it may.
std::string orderBreach(Place from, Place to) {
    const std::string name = from.module->name;
    if (to.isTest && !from.isTest) return name + " uses test support of the " + to.module->name;
    if (from.module == to.module) return {};
    if (to.module->kind == Kind::backend) {
        // Tests draw, host and play for real, whatever they test.
        if (from.isTest) return {};
        if (from.module->kind != Kind::backend && from.module->kind != Kind::application)
            return name + " uses the " + to.module->name + ", a backend only the application uses";
    }
    if (to.module->rank > from.module->rank) return name + " uses the higher " + to.module->name;
    if (to.module->rank == from.module->rank) return name + " uses its sibling " + to.module->name;
    return {};
}

// Why `file` may not include `included` (both relative to the tree), or empty when it may.
std::string includeBreach(const std::string& file, const std::string& included) {
    const Place from = placeOf(file);
    const Place to = placeOf(included);
    if (!from.module || !to.module) return {};
    if (std::string why = orderBreach(from, to); !why.empty()) return why;
    const bool isPrivate =
        included.find("/internal/") != std::string::npos || included.find("/detail/") != std::string::npos;
    if (isPrivate && from.module != to.module)
        return std::string(from.module->name) + " reaches into the private headers of the " + to.module->name;
    return {};
}

// The header a line includes, in quotes or in angle brackets; nothing for any other line.
std::optional<std::string> includedPath(const std::string& line) {
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return std::nullopt;
    return match[1].matched ? match[1].str() : match[2].str();
}

struct Include {
    std::string file;
    std::string included;
};

struct Scan {
    std::vector<Include> includes;
    std::set<const Module*> modulesSeen;  // those with a file scanned
};

// Every include of a file of the order.
Scan scanTree() {
    const std::filesystem::path root = build::sourceFolder();
    std::set<std::string> folders;
    for (const auto& module : modules) {
        const std::string_view folder = module.folder;
        folders.insert(std::string(folder.substr(0, folder.find('/'))));
    }
    Scan scan;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc")) continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            const Module* module = moduleOf(file);
            if (isOutside(file) || !module) continue;
            scan.modulesSeen.insert(module);
            std::ifstream stream(entry.path());
            for (std::string line; std::getline(stream, line);)
                if (auto included = includedPath(line)) scan.includes.push_back({file, std::move(*included)});
        }
    }
    return scan;
}

TEST(ModuleOrderTests, IncludesAreReadInQuotesAndInAngleBrackets) {
    const struct {
        const char* line;
        std::optional<std::string> included;
    } cases[] = {
        {R"(#include "DODivadThemes/PelyxTheme.h")", "DODivadThemes/PelyxTheme.h"},
        {"#include <DODivadThemes/PelyxTheme.h>", "DODivadThemes/PelyxTheme.h"},
        {"  #  include<PelyxStudioKit/Model/StudioModel.h>  // the model", "PelyxStudioKit/Model/StudioModel.h"},
        {"#include <vector>", "vector"},
        {R"(// #include "PelyxStudio/StudioApplication.h")", std::nullopt},
        {R"(#define HEADER "DODivadThemes/PelyxTheme.h")", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(includedPath(c.line), c.included) << c.line;
}

TEST(ModuleOrderTests, TheIncludeRuleSeesEachKindOfBreach) {
    const struct {
        const char* file;
        const char* included;
        bool allowed;
    } cases[] = {
        {"DODivadThemes/PelyxTheme.cpp", "DODivadTokens/PelyxRGBA.h", true},
        {"DODivadComponents/PelyxBadge.cpp", "Platform/UI/Component.h", true},
        {"DODivadData/PelyxTable.cpp", "DODivadComponents/PelyxBadge.h", true},
        {"DODivadData/internal/Rows.cpp", "DODivadData/internal/Cells.h", true},
        {"PelyxStudioKit/Views/Root/StudioRootView.cpp", "PelyxStudioKit/Model/StudioModel.h", true},
        {"PelyxStudio/main.cpp", "Platform/Host/Application.h", true},
        {"Platform/Host/Window.cpp", "Platform/Render/Capture.h", true},
        {"DODivadForms/tests/PelyxFormTests.cpp", "DODivadTesting/KitTestHost.h", true},
        {"DODivadMedia/tests/PelyxPlayerTests.cpp", "Platform/Media/SampleMedia.h", true},
        {"Platform/UI/Maps/tests/MapTests.cpp", "Platform/Render/Capture.h", true},
        {"DODivadAI/tests/PelyxChatTests.cpp", "tests/support/BuildFolders.h", true},
        {"DODivadTesting/SheetScreenshot.cpp", "Platform/Render/Testing/HostCapture.h", true},
        {"bench/Render/GlassBenchmark.cpp", "Platform/Render/internal/GlassPainter.h", true},
        {"DODivadCore/PelyxRawEnum.h", "DODivadThemes/PelyxTheme.h", false},
        {"DODivadNavigation/PelyxToolbar.cpp", "DODivadForms/PelyxField.h", false},
        {"DODivadComponents/PelyxBadge.cpp", "DODivadData/PelyxTable.h", false},
        {"DODivadExamples/PelyxStepperExample.cpp", "PelyxStudioKit/Model/StudioModel.h", false},
        {"PelyxStudioKit/Model/StudioModel.cpp", "PelyxStudioKit/Views/Root/StudioRootView.h", false},
        {"PelyxStudioKit/Descriptors/Feedback/BadgeDescriptor.cpp", "PelyxStudio/StudioApplication.h", false},
        {"Platform/UI/View.cpp", "DODivadCore/PelyxRawEnum.h", false},
        {"Platform/Render/Capture.cpp", "Platform/Host/Application.h", false},
        {"Platform/Host/Application.cpp", "Platform/Media/QtMediaBackend.h", false},
        {"DODivadComponents/PelyxButton.cpp", "Platform/Render/Capture.h", false},
        {"PelyxStudioKit/Views/Root/StudioRootView.cpp", "Platform/Host/Application.h", false},
        {"DODivadComponents/PelyxButton.cpp", "Platform/UI/Testing/TestHost.h", false},
        {"PelyxStudioKit/Model/StudioModel.cpp", "PelyxStudioKit/tests/support/TemporaryFolder.h", false},
        {"DODivadComponents/PelyxButton.cpp", "DODivadTesting/KitTestHost.h", false},
        {"DODivadTokens/tests/PelyxRGBATests.cpp", "DODivadTesting/KitTestHost.h", false},
        {"DODivadEffects/tests/GlassTests.cpp", "DODivadTesting/KitTestHost.h", true},
        {"DODivadCore/tests/RawEnumTests.cpp", "DODivadThemes/PelyxTheme.h", false},
        {"Platform/UI/tests/ViewTests.cpp", "DODivadTesting/KitTestHost.h", false},
        {"DODivadForms/PelyxField.cpp", "DODivadThemes/internal/ThemeFields.h", false},
        {"PelyxStudioKit/Views/Detail/DetailView.cpp", "PelyxStudioKit/Catalog/internal/Index.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(includeBreach(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
}

TEST(ModuleOrderTests, EveryIncludeIsOfAModuleBelowOrOfTheFileItself) {
    const Scan scan = scanTree();
    for (const auto& module : modules)
        EXPECT_TRUE(scan.modulesSeen.contains(&module)) << module.folder << " holds no source: is the order stale?";
    for (const auto& include : scan.includes) {
        const std::string why = includeBreach(include.file, include.included);
        EXPECT_TRUE(why.empty()) << include.file << " includes " << include.included << ": " << why;
    }
}

// --- Links -------------------------------------------------------------------------------

struct Target {
    std::string name;
    std::string type;
    std::string place;               // where it lives, relative to the tree; empty for generated ones
    std::vector<std::string> files;  // its archive or objects
    std::vector<std::string> links;  // every item it links, target or not
    std::set<std::string> defined;
    std::set<std::string> needed;  // undefined in its files and not defined by them either
};

using Targets = std::map<std::string, Target>;

// The targets `name` links, directly or through what it links (itself excluded).
std::set<std::string> linkedTargets(const Targets& targets, const std::string& name) {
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
        if (target.place.empty() || isOutside(target.place)) continue;
        const Place from = placeOf(target.place);
        if (!from.module) {
            breaches.push_back(name + " lives in " + target.place + ", which the module order does not know: add it");
            continue;
        }
        for (const auto& item : target.links) {
            const auto linked = targets.find(item);
            if (linked == targets.end() || linked->second.place.empty()) continue;
            const Place to = placeOf(linked->second.place);
            if (!to.module) continue;
            if (const std::string why = orderBreach(from, to); !why.empty())
                breaches.push_back(name + " links " + item + ": " + why);
        }
    }
    return breaches;
}

// A program that links the controls but not the view layer's aggregate draws every button that
// names no style as a plain label: the aggregate lends core the controls' look before main runs.
std::vector<std::string> aggregateBreaches(const Targets& targets) {
    std::vector<std::string> breaches;
    for (const auto& [name, target] : targets) {
        if (target.type != "EXECUTABLE") continue;
        const auto linked = linkedTargets(targets, name);
        if (linked.contains("ui_controls") && !linked.contains("ui_aggregate"))
            breaches.push_back(name + " links the controls without the aggregate that installs their look: link ui");
    }
    return breaches;
}

// The symbols a target needs that only targets it does not link define.
std::vector<std::string> symbolBreaches(const Targets& targets) {
    return archive_symbols::symbolBreaches(
        targets, [&targets](const std::string& name) { return linkedTargets(targets, name); });
}

struct Listing {
    std::string nm;
    Targets targets;
};

Listing builtTargets() {
    const auto path = std::filesystem::path(build::binaryFolder()) / "tests" / "modules" / "ModuleTargets.txt";
    std::ifstream stream(path);
    EXPECT_TRUE(stream) << "no " << path << ": configure the build again";
    Listing listing;
    std::string line;
    while (std::getline(stream, line)) {
        std::vector<std::string> fields;
        std::stringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
        if (fields.size() >= 2 && fields[0] == "nm") {
            listing.nm = fields[1].empty() ? "nm" : fields[1];
            continue;
        }
        if (fields.size() < 3) continue;
        Target target{.name = fields[0], .type = fields[1], .place = fields[2]};
        if (fields.size() > 3) target.files = split(fields[3], ';');
        if (fields.size() > 4) target.links = split(fields[4], ';');
        listing.targets[target.name] = std::move(target);
    }
    return listing;
}

Target target(std::string name, std::string place, std::vector<std::string> links, std::set<std::string> defined = {},
              std::set<std::string> needed = {}, std::string type = "STATIC_LIBRARY") {
    return Target{.name = std::move(name),
                  .type = std::move(type),
                  .place = std::move(place),
                  .files = {},
                  .links = std::move(links),
                  .defined = std::move(defined),
                  .needed = std::move(needed)};
}

TEST(ModuleOrderTests, TheLinkRulesSeeEachKindOfBreach) {
    struct Case {
        const char* what;
        Targets targets;
        std::size_t linkBreaches;
        std::size_t symbolBreaches;
        std::size_t aggregateBreaches;
    };
    const auto sound = [] {
        Targets targets;
        const auto add = [&](Target each) { targets[each.name] = std::move(each); };
        add(target("fnd", "Platform/Foundation/Url.cpp", {"Threads::Threads"}, {"fnd::url"}));
        add(target("ui_core", "Platform/UI/View.cpp", {"fnd"}, {"ui::view", "inline::g"}, {"fnd::url"}));
        add(target("ui_controls", "Platform/UI/Controls/Slider.cpp", {"ui_core"}, {"ui::slider"}, {"ui::view"}));
        add(target("ui_aggregate", "Platform/UI/Aggregate/AutomaticStyles.cpp", {"ui_controls"}, {}, {"ui::slider"},
                   "OBJECT_LIBRARY"));
        add(target("ui", "Platform/UI/", {"ui_controls", "ui_core", "ui_aggregate"}, {}, {}, "INTERFACE_LIBRARY"));
        add(target("render", "Platform/Render/Capture.cpp", {"ui", "Qt6::Gui"}, {"render::capture"}, {"ui::view"}));
        add(target("DODivadCore", "DODivadCore/PelyxRawEnum.cpp", {"ui"}, {"kit::core", "inline::g"}, {"ui::view"}));
        add(target("DODivadComponents", "DODivadComponents/PelyxBadge.cpp", {"DODivadCore", "ui"}, {"kit::badge"},
                   {"kit::core", "inline::g"}));
        add(target("DODivadForms", "DODivadForms/PelyxField.cpp", {"DODivadCore"}, {"kit::field"}, {"kit::core"}));
        add(target("DODivadNavigation", "DODivadNavigation/PelyxToolbar.cpp", {"DODivadCore"}, {"kit::toolbar"}));
        add(target("kit_testing", "DODivadTesting/KitTestHost.cpp", {"DODivadCore", "render"}, {"kit::host"},
                   {"render::capture"}));
        add(target("DODivadForms_tests", "DODivadForms/tests/PelyxFieldTests.cpp",
                   {"DODivadForms", "kit_testing", "GTest::gtest"}, {}, {}, "EXECUTABLE"));
        add(target("PelyxStudio", "PelyxStudio/main.cpp", {"render", "DODivadComponents"}, {}, {}, "EXECUTABLE"));
        add(target("pelyx_pch_std", "", {"DODivadForms"}, {}, {}, "OBJECT_LIBRARY"));
        add(target("GlassBenchmark", "bench/Render/GlassBenchmark.cpp", {"render", "kit_testing"}, {}, {},
                   "EXECUTABLE"));
        return targets;
    };
    Case cases[] = {
        {"modules that each need what they link", sound(), 0, 0, 0},
        {"the kit's core linking a family", sound(), 1, 0, 0},
        {"the kit's core calling into a family", sound(), 0, 1, 0},
        {"a family linking its sibling", sound(), 1, 0, 0},
        {"a family linking the renderer", sound(), 1, 0, 0},
        {"a family linking the kit's test support", sound(), 1, 0, 0},
        {"a target in a folder the order does not know", sound(), 1, 0, 0},
        {"a program linking the controls but not the aggregate", sound(), 0, 0, 1},
    };
    cases[1].targets["DODivadCore"].links.push_back("DODivadComponents");
    cases[2].targets["DODivadCore"].needed.insert("kit::badge");
    cases[3].targets["DODivadForms"].links.push_back("DODivadNavigation");
    cases[4].targets["DODivadForms"].links.push_back("render");
    cases[5].targets["DODivadForms"].links.push_back("kit_testing");
    cases[6].targets["DODivadCharts"] = target("DODivadCharts", "DODivadCharts/PelyxChart.cpp", {"DODivadCore"});
    cases[7].targets["ControlsDemo"] =
        target("ControlsDemo", "Platform/UI/Controls/tests/Demo.cpp", {"ui_controls"}, {}, {}, "EXECUTABLE");
    for (const auto& c : cases) {
        EXPECT_EQ(linkBreaches(c.targets).size(), c.linkBreaches) << c.what;
        EXPECT_EQ(symbolBreaches(c.targets).size(), c.symbolBreaches) << c.what;
        EXPECT_EQ(aggregateBreaches(c.targets).size(), c.aggregateBreaches) << c.what;
    }
}

TEST(ModuleOrderTests, EachTargetLinksOnlyModulesBelowIt) {
    const Listing listing = builtTargets();
    EXPECT_TRUE(listing.targets.contains("PelyxStudioViews")) << "the listing misses the studio's views";
    for (const auto& breach : linkBreaches(listing.targets)) ADD_FAILURE() << breach;
}

TEST(ModuleOrderTests, EveryProgramLinkingTheControlsGetsTheirLook) {
    const Listing listing = builtTargets();
    EXPECT_TRUE(listing.targets.contains("PelyxStudio")) << "the listing misses the application";
    for (const auto& breach : aggregateBreaches(listing.targets)) ADD_FAILURE() << breach;
}

TEST(ModuleOrderTests, NoTargetNeedsASymbolThatOnlyATargetItDoesNotLinkDefines) {
    Listing listing = builtTargets();
    for (auto& [name, target] : listing.targets) {
        if (target.files.empty()) continue;
        for (const auto& file : target.files)
            ASSERT_TRUE(std::filesystem::exists(file)) << file << " of " << name << " is not built";
        archive_symbols::Symbols symbols = archive_symbols::read(listing.nm, target.files);
        target.defined = std::move(symbols.defined);
        target.needed = std::move(symbols.needed);
    }
    for (const auto& breach : symbolBreaches(listing.targets)) ADD_FAILURE() << breach;
}

}  // namespace
