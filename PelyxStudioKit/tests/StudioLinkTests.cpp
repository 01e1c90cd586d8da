#include "PelyxStudioKit/Model/StudioLink.h"

#include <gtest/gtest.h>

namespace {

using Component = StudioLink::Component;
using Theme = StudioLink::Theme;

std::string describe(const std::optional<StudioLink>& link) {
    if (!link) return "nothing";
    if (const auto* component = std::get_if<Component>(&link->target)) return "component " + component->id;
    if (const auto* theme = std::get_if<Theme>(&link->target)) return "theme " + theme->id;
    return "section " + std::string(rawValue(std::get<StudioSection>(link->target)));
}

TEST(StudioLinkTests, ALinkNamesItsActionsFirstSegment) {
    const struct {
        const char* url;
        std::optional<StudioLink> named;
    } cases[] = {
        {"pelyxstudio://component/pelyx-button", StudioLink{Component{"pelyx-button"}}},
        {"pelyxstudio://theme/ocean", StudioLink{Theme{"ocean"}}},
        {"pelyxstudio://section/playground", StudioLink{StudioSection::playground}},
        // The argument is decoded; what follows it is not part of the link.
        {"pelyxstudio://component/pelyx%2Dcard", StudioLink{Component{"pelyx-card"}}},
        {"pelyxstudio://component/pelyx-button/more/segments?tab=code#top", StudioLink{Component{"pelyx-button"}}},
        // A component or a theme the studio lacks still has the form of a link.
        {"pelyxstudio://theme/nobody", StudioLink{Theme{"nobody"}}},
        // Schemes know no case; actions and section raw values do.
        {"PELYXSTUDIO://component/pelyx-button", StudioLink{Component{"pelyx-button"}}},
        {"PelyxStudio://section/themes", StudioLink{StudioSection::themes}},
        {"pelyxstudio://Section/themes", std::nullopt},
        {"pelyxstudio://section/Themes", std::nullopt},
        {"pelyxstudio://section/Catalogue", std::nullopt},
        // No argument, no host, another scheme, another action, or no URL at all.
        {"pelyxstudio://component", std::nullopt},
        {"pelyxstudio://component/", std::nullopt},
        {"pelyxstudio://section", std::nullopt},
        {"pelyxstudio:component/pelyx-button", std::nullopt},
        {"pelyxstudio:///pelyx-button", std::nullopt},
        {"https://component/pelyx-button", std::nullopt},
        {"pelyxstudio://elsewhere/home", std::nullopt},
        {"not a url at all", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases) {
        const auto read = StudioLink::parse(std::string_view(each.url));
        EXPECT_EQ(read, each.named) << each.url << " read as " << describe(read);
    }
}

TEST(StudioLinkTests, EverySectionHasALink) {
    for (const StudioSection section : allCases<StudioSection>) {
        const std::string url = "pelyxstudio://section/" + std::string(rawValue(section));
        EXPECT_EQ(StudioLink::parse(url), StudioLink{section}) << url;
    }
}

}  // namespace
