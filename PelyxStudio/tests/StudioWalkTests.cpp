// A person's walk through the whole studio: every section, every component's screen with its
// variant chips, tabs and preview options, and every control found on the way pressed, stepped
// or opened one at a time, in light and dark, English and French and at the smallest window.
// After each act the window must settle on the test clock, evaluate and lay out without an
// exception, and at the end of each screen draw through the Qt renderer; a French screen must
// show no English text that the French tables translate.

#include "PelyxStudio/tests/StudioWalk.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "PelyxStudioKit/Views/Commands/StudioCommands.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

using namespace std::chrono_literals;
using studiotest::brightEnglish;
using studiotest::darkFrenchSmallest;
using studiotest::englishOnlyTexts;
using studiotest::isShownAsWritten;
using studiotest::Look;
using studiotest::StudioWalkTests;
using Target = ui::TestTarget;

const std::vector<std::pair<std::string, std::vector<std::string>>> sections{
    {"home", {}},
    {"catalogue", {"-studioSection", "catalog"}},
    {"themes", {"-studioSection", "themes"}},
    {"playground", {"-studioSection", "playground"}},
    {"favourites", {"-studioSection", "favorites"}},
    {"settings", {"-studioSection", "settings"}},
};

// Each look is a test of its own, on a data folder of its own: a theme created in English keeps
// its English name in the French walk.
TEST_F(StudioWalkTests, EverySectionBrightEnglish) {
    for (const auto& [name, options] : sections)
        walkScreen({.name = "the " + name + " section", .options = options}, brightEnglish);
}

TEST_F(StudioWalkTests, EverySectionDarkFrenchSmallest) {
    for (const auto& [name, options] : sections)
        walkScreen({.name = "the " + name + " section", .options = options}, darkFrenchSmallest);
}

// French chosen in Settings while the window is open: every section and a component's screen
// follow at once, and the window keeps working when made as small as it can be and back.
TEST_F(StudioWalkTests, FrenchChosenInSettingsReachesEverySection) {
    look = brightEnglish;
    auto host = open({.name = "the settings section", .options = {"-studioSection", "settings"}}, look);
    ui::chooseMenuItem(*host, ui::byLabel("Interface language"), {"Français"});
    settle(*host, "choosing French");
    look.isFrench = true;
    for (const StudioSection section : allCases<StudioSection>) {
        model->setSection(section);
        settle(*host, "the " + std::string(rawValue(section)) + " section");
        checkFrench(*host, "the " + std::string(rawValue(section)) + " section after choosing French");
    }
    model->selectComponent("pelyx-accordion");
    settle(*host, "opening pelyx-accordion");
    checkFrench(*host, "pelyx-accordion after choosing French");
    for (const ui::Size size : {ui::Size{900, 600}, ui::Size{1240, 820}}) {
        host->setSize(size);
        settle(*host, "resizing the window");
        draw(*host, "pelyx-accordion at " + std::to_string(int(size.width)) + " wide");
    }
}

// Every item of the menu bar, chosen in turn on a component's screen (its Preview menu acts on
// the preview) and again through its shortcut; a French window's menus are French too.
class StudioMenuWalkTests : public StudioWalkTests {
protected:
    void walkMenus(const Look& walkedLook) {
        look = walkedLook;
        auto host = open({.name = "pelyx-card", .options = {"-studioComponent", "pelyx-card"}}, look);
        host->setCommands(StudioCommands{});
        std::vector<std::pair<std::vector<std::string>, ui::CommandItem>> items;
        const std::function<void(std::vector<std::string>, const std::vector<ui::CommandItem>&)> collect =
            [&](std::vector<std::string> path, const std::vector<ui::CommandItem>& children) {
                for (const ui::CommandItem& item : children) {
                    auto itemPath = path;
                    itemPath.push_back(item.title);
                    if (item.kind == ui::CommandItem::Kind::section)
                        collect(path, item.items);
                    else if (item.kind == ui::CommandItem::Kind::menu)
                        collect(itemPath, item.items);
                    else if (item.kind != ui::CommandItem::Kind::separator)
                        items.emplace_back(itemPath, item);
                }
            };
        for (const ui::CommandMenu& menu : host->menus()) collect({menu.title}, menu.items);
        ASSERT_FALSE(items.empty());
        for (const auto& entry : items) {
            // Named references, not a structured binding: the lambdas below capture them.
            const auto& path = entry.first;
            const ui::CommandItem& item = entry.second;
            std::string where = "the menu bar";
            for (const std::string& title : path) where += " > " + title;
            for (const std::string& title : path)
                if (look.isFrench && englishOnlyTexts().count(title) && !isShownAsWritten(title, where))
                    ADD_FAILURE() << "\"" << title << "\" is in English in " << where;
            guarded(where, [&] {
                EXPECT_TRUE(host->chooseMenuItem(path) || !item.isEnabled) << where;
                settle(*host, where);
                checkFrench(*host, where);
                if (item.shortcut) {
                    host->pressShortcut(*item.shortcut);
                    settle(*host, where + " by its shortcut");
                }
            });
            closePresentations(*host, where);
        }
        draw(*host, "the menu bar walked");
    }
};

TEST_F(StudioMenuWalkTests, EveryMenuItemBrightEnglish) { walkMenus(brightEnglish); }
TEST_F(StudioMenuWalkTests, EveryMenuItemDarkFrenchSmallest) { walkMenus(darkFrenchSmallest); }

class StudioComponentWalkTests : public StudioWalkTests {
protected:
    // Opens every component of the catalogue in one window, presses each of its variant chips
    // and tabs and draws it on one of the backdrops in turn; one component of each category
    // (a different one in each look) has every control of its screen walked.
    void walkComponents(const Look& walkedLook, std::size_t sample) {
        look = walkedLook;
        auto host = open({.name = "the catalogue", .options = {"-studioSection", "catalog"}}, look);
        const auto catalogue = model;  // walking a screen opens windows with models of their own
        const auto backdrops = allCases<PreviewBackdrop>;
        std::map<PelyxComponentCategory, std::size_t> seen;
        std::size_t index = 0;
        for (const ComponentDescriptor& descriptor : DescriptorRegistry::catalog().descriptors()) {
            const std::string& id = descriptor.id();
            guarded(id + " opened", [&] {
                catalogue->selectComponent(id);
                settle(*host, id + " opened");
                checkUpdates(*host, id + " opened");
                checkFrench(*host, id);
                ASSERT_TRUE(host->find(ui::byId("component-preview")).exists()) << id;
                const auto chips = chipsOf(*host);
                for (const Target& chip : chips) walkPath(*host, {chip}, id, 0);
                if (!chips.empty())  // back to the defaults, whose texts are the studio's own
                    walkPath(*host, {chips.front()}, id, 0);
                for (const DetailTab tab : allCases<DetailTab>) {
                    const auto before = ui::testTargets(host->accessibilityTree().root);
                    host->find(ui::byLabel(title(tab)).within(ui::byId("detail-tabs"))).activate();
                    settle(*host, id + " " + title(tab));
                    checkUpdates(*host, id + " " + title(tab));
                    checkFrench(*host, id + " " + title(tab));
                    for (const auto& [target, elementId] :
                         ui::testTargets(host->accessibilityTree().root))  // the tab's own controls
                        if (std::none_of(before.begin(), before.end(), [&target = target](const auto& old) {
                                return old.first.key() == target.key();
                            }))
                            walkPath(*host, {target}, id + " " + title(tab), 1);
                }
                const PreviewBackdrop backdrop = backdrops[index % backdrops.size()];
                ui::chooseMenuItem(*host, ui::byId("preview-options"),
                                   {StudioL10n::text("Backdrop"), backdropTitle(backdrop)});
                settle(*host, id + " on " + std::string(rawValue(backdrop)));
                checkUpdates(*host, id + " on " + std::string(rawValue(backdrop)));
                EXPECT_EQ(catalogue->preview().backdrop, backdrop) << id;
            });
            if (index % 5 == 0)  // drawing is the slow part: every fifth component is enough
                draw(*host, id);
            ++index;
            if (seen[descriptor.info().category]++ == sample)
                walkScreen({.name = id, .options = {"-studioComponent", id}, .after = "show-gallery"}, look);
        }
    }

    static std::vector<Target> chipsOf(ui::TestHost& host) {
        std::vector<Target> chips;
        const auto strip = host.find(ui::byLabel(StudioL10n::text("Variants")));
        if (!strip.exists()) return chips;
        for (const auto& [target, elementId] : ui::testTargets(host.accessibilityTree().root))
            if (target.role == ui::AccessibilityRole::button &&
                (target.identifier.starts_with("variant-") || target.label == StudioL10n::text("Default")))
                chips.push_back(target);
        return chips;
    }

    static std::string backdropTitle(PreviewBackdrop backdrop) {
        switch (backdrop) {
            case PreviewBackdrop::automatic: return StudioL10n::text("Automatic");
            case PreviewBackdrop::stage: return StudioL10n::text("Colour stage");
            case PreviewBackdrop::themed: return StudioL10n::text("Theme background");
            case PreviewBackdrop::white: return StudioL10n::text("White");
            case PreviewBackdrop::black: return StudioL10n::text("Black");
            case PreviewBackdrop::scene: return StudioL10n::text("Drawn scene");
            case PreviewBackdrop::checkerboard: return StudioL10n::text("Checkerboard");
        }
        return {};
    }
};

// The capture window (a component alone on its backdrop, for screenshots) of every component,
// on each backdrop in turn, with each control of the component pressed.
TEST_F(StudioComponentWalkTests, EveryComponentInACaptureWindow) {
    const auto backdrops = allCases<PreviewBackdrop>;
    std::size_t index = 0;
    for (const ComponentDescriptor& descriptor : DescriptorRegistry::catalog().descriptors()) {
        const Look& walkedLook = index % 2 ? darkFrenchSmallest : brightEnglish;
        const std::string backdrop(rawValue(backdrops[index++ % backdrops.size()]));
        walkScreen(
            {.name = descriptor.id() + " captured on " + backdrop,
             .options = {"-studioCapture", "1", "-studioComponent", descriptor.id(), "-studioBackdrop", backdrop}},
            {walkedLook.scheme, walkedLook.isFrench, {640, 420}});
    }
}

TEST_F(StudioComponentWalkTests, EveryComponentBrightEnglish) { walkComponents(brightEnglish, 0); }
TEST_F(StudioComponentWalkTests, EveryComponentDarkFrenchSmallest) { walkComponents(darkFrenchSmallest, 1); }
}  // namespace
