// The view layer's sub-layers hold: no file of Platform/UI includes a layer above its own, a
// sibling layer, a layer its own does not build on, or another folder's internal/ (or core's
// detail/). Tests are not checked: they may reach into what they test, and so may the test host
// (Testing/), which inspects the window's elements the way tests do.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BuildFolders.h"

namespace {

// The sub-layers, lowest first. A path below Platform/UI belongs to the first row whose
// prefix it starts with; a file may include its own layer and the layers of rank up to its reach
// (below its own rank: charts build on core alone, maps and video on the controls, as their
// targets link).
struct Layer {
    const char* prefix;
    const char* name;
    int rank;
    int reach;
};

constexpr Layer layers[] = {
    {"Extension/", "core", 0, -1},
    {"internal/", "core", 0, -1},
    {"detail/", "core", 0, -1},
    {"Look/", "look", 1, 0},
    {"Controls/", "controls", 2, 1},
    {"Containers/", "containers", 3, 2},
    {"Presentations/", "presentations", 4, 3},
    {"Navigation/", "navigation", 5, 4},
    {"UI.h", "aggregate", 6, 5},  // everything the production layers offer, for kit and studio
    {"Aggregate/", "aggregate", 6, 5},
    {"Charts/", "charts", 6, 0},
    {"Maps/", "maps", 6, 2},
    {"Video/", "video", 6, 2},
    {"Testing/", "testing", 7, 6},
    {"", "core", 0, -1},  // the files at the top of Platform/UI
};

const Layer& layerOf(const std::string& path) {
    for (const auto& layer : layers) {
        if (path.starts_with(layer.prefix)) return layer;
    }
    return layers[std::size(layers) - 1];
}

// The folder whose internal/ (or detail/) `path` lies in, with its trailing slash (empty for
// core's own); nothing when the path is public.
std::optional<std::string> privateOwner(const std::string& path) {
    for (const std::string marker : {"internal/", "detail/"}) {
        const auto at = path.rfind(marker);
        if (at != std::string::npos && (at == 0 || path[at - 1] == '/')) return path.substr(0, at);
    }
    return std::nullopt;
}

// Why `file` may not include `included` (both relative to Platform/UI), or empty when it may.
std::string breach(const std::string& file, const std::string& included) {
    const Layer& from = layerOf(file);
    const Layer& to = layerOf(included);
    const bool sameLayer = std::string_view(from.name) == to.name;
    if (!sameLayer && to.rank > from.reach) {
        return std::string(from.name) +
               (to.rank > from.rank    ? " includes the higher layer "
                : to.rank == from.rank ? " includes its sibling "
                                       : " includes a layer it does not build on ") +
               to.name;
    }
    const auto owner = privateOwner(included);
    const bool isFriend = std::string_view(from.name) == "testing";
    if (owner && !isFriend && std::string_view(layerOf(*owner + "File.h").name) != from.name) {
        return std::string(from.name) + " reaches into the private headers of " + layerOf(*owner + "File.h").name;
    }
    return {};
}

struct Include {
    std::string file;
    std::string included;
};

// The Platform/UI path a source line includes, quoted or in angle brackets (both resolve through
// the same include path, so either can breach a layer); nothing for any other line.
std::optional<std::string> viewLayerInclude(const std::string& line) {
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"Platform/UI/([^"]+)"|<Platform/UI/([^>]+)>))re");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return std::nullopt;
    return match[1].matched ? match[1].str() : match[2].str();
}

std::vector<Include> viewLayerIncludes() {
    const std::filesystem::path root = std::filesystem::path(build::sourceFolder()) / "Platform" / "UI";
    std::vector<Include> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc")) continue;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        if (file.starts_with("tests/") || file.find("/tests/") != std::string::npos) continue;
        std::ifstream stream(entry.path());
        std::string line;
        while (std::getline(stream, line)) {
            if (auto included = viewLayerInclude(line)) found.push_back({file, std::move(*included)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.included) < std::tie(b.file, b.included);
    });
    return found;
}

TEST(LayerIncludeTests, TheRuleSeesEachKindOfBreach) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"Button.cpp", "internal/ButtonElement.h", true},
        {"internal/Evaluation.cpp", "detail/ViewNode.h", true},
        {"Controls/Slider.cpp", "Controls/internal/ValueText.h", true},
        {"Controls/Slider.cpp", "Look/ControlLook.h", true},
        {"Controls/Slider.cpp", "Extension/Modifier.h", true},
        {"Navigation/Inspector.cpp", "Presentations/Sheet.h", true},
        {"Charts/Chart.cpp", "Charts/internal/ChartPlot.h", true},
        {"Testing/TestHost.cpp", "Controls/Menu.h", true},
        {"Testing/TestHost.cpp", "internal/WindowState.h", true},
        {"Containers/internal/ListRows.cpp", "Extension/Modifier.h", true},
        {"UI.h", "Navigation/Navigation.h", true},
        {"Aggregate/AutomaticStyles.cpp", "Controls/AutomaticStyles.h", true},
        {"Button.cpp", "Controls/Toggle.h", false},
        {"Button.cpp", "Controls/AutomaticStyles.h", false},
        {"Look/ControlLook.cpp", "Controls/Toggle.h", false},
        {"Controls/ColorPicker.cpp", "Presentations/Popover.h", false},
        {"Charts/Chart.cpp", "Maps/MapView.h", false},
        {"Charts/Chart.cpp", "Look/ControlLook.h", false},
        {"Maps/MapView.cpp", "Look/PlatformText.h", true},
        {"Video/VideoPlayerView.cpp", "Controls/Slider.h", true},
        {"Video/VideoPlayerView.cpp", "Containers/List.h", false},
        {"Controls/Slider.cpp", "internal/DataNode.h", false},
        {"Controls/Slider.cpp", "detail/ViewNode.h", false},
        {"Navigation/TabView.cpp", "Controls/internal/ControlLook.h", false},
        {"Maps/MapView.cpp", "Testing/TestHost.h", false},
        {"Video/VideoPlayerView.cpp", "UI.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(breach(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
    }
}

TEST(LayerIncludeTests, BothSpellingsOfAnIncludeAreRead) {
    struct Case {
        const char* line;
        std::optional<std::string> included;
    };
    const Case cases[] = {
        {R"(#include "Platform/UI/Controls/Toggle.h")", "Controls/Toggle.h"},
        {"#include <Platform/UI/Controls/Toggle.h>", "Controls/Toggle.h"},
        {"  #  include <Platform/UI/internal/WindowState.h>  // why", "internal/WindowState.h"},
        {R"(#include"Platform/UI/UI.h")", "UI.h"},
        {"#include <Platform/Foundation/Locale.h>", std::nullopt},
        {"#include <vector>", std::nullopt},
        {R"(// #include "Platform/UI/UI.h")", std::nullopt},
        {R"(#include "Platform/UI/Controls/Toggle.h>)", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(viewLayerInclude(c.line), c.included) << c.line;
    }
}

TEST(LayerIncludeTests, NoFileIncludesAboveItsLayerOrIntoAnotherFoldersInternals) {
    for (const auto& include : viewLayerIncludes()) {
        const std::string why = breach(include.file, include.included);
        EXPECT_TRUE(why.empty()) << "Platform/UI/" << include.file << " includes Platform/UI/" << include.included
                                 << ": " << why;
    }
}

}  // namespace
