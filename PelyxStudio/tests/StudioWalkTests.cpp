// A person's walk through the whole studio: every section, every component's screen with its
// variant chips, tabs and preview options, and every control found on the way pressed, stepped
// or opened one at a time, in light and dark, English and French and at the smallest window.
// After each act the window must settle on the test clock, evaluate and lay out without an
// exception, and at the end of each screen draw through the Qt renderer; a French screen must
// show no English text that the French tables translate.

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "PelyxStudioKit/Views/Cards/ComponentCard.h"
#include "PelyxStudioKit/Views/Commands/StudioCommands.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"
#include "Platform/Foundation/StringsTable.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestTargets.h"
#include "Platform/UI/TextEngine.h"
#include "tests/support/BuildFolders.h"

namespace {

using namespace std::chrono_literals;

using Target = ui::TestTarget;

void visit(const ui::AccessibilityNode& node, const std::function<void(const ui::AccessibilityNode&)>& each) {
    each(node);
    for (const auto& child : node.children) visit(child, each);
}

// Texts the French tables translate, as they read in English. A text that reads the same in
// some French entry ("Menu", "Total") is left out: showing it proves nothing.
const std::set<std::string>& englishOnlyTexts() {
    static const std::set<std::string> texts = [] {
        const auto read = [](const std::string& language, std::string_view table) {
            const std::string path =
                fnd::Files::join(build::sourceFolder() + "/Resources/kv-pelyxkit_PelyxStudioKit.bundle",
                                 language + ".lproj/" + std::string(table) + ".strings");
            auto contents = fnd::Files::readAll(path, 1 << 22);
            return fnd::StringsTable::parse(contents ? contents.value() : "");
        };
        std::set<std::string> english;
        std::set<std::string> french;
        for (const std::string_view table : StudioL10n::tables) {
            const auto englishTable = read("en", table);
            const auto frenchTable = read("fr", table);
            for (const auto& [key, value] : frenchTable.entries()) french.insert(value);
            for (const auto& [key, value] : englishTable.entries())
                if (const auto translated = frenchTable.find(key); translated && *translated != value)
                    english.insert(value);
        }
        std::set<std::string> texts;
        std::set_difference(english.begin(), english.end(), french.begin(), french.end(),
                            std::inserter(texts, texts.end()));
        return texts;
    }();
    return texts;
}

// A window configuration of the walk.
struct Look {
    ui::ColorScheme scheme = ui::ColorScheme::light;
    bool isFrench = false;
    ui::Size size{1240, 820};

    std::string name() const {
        return std::string(scheme == ui::ColorScheme::dark ? "dark" : "light") + (isFrench ? "-fr" : "-en") + "-" +
               std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
    }
};

const Look brightEnglish{ui::ColorScheme::light, false, {1240, 820}};
const Look darkFrenchSmallest{ui::ColorScheme::dark, true, {900, 600}};

class StudioWalkTests : public StudioWindowFixture {
protected:
    // A screen to walk: the launch options that open it.
    struct Screen {
        std::string name;
        std::vector<std::string> options;
        // When set, only the targets after the one with this identifier are walked (the
        // sidebar and the catalogue are walked with the sections).
        std::string after;
    };

    std::unique_ptr<ui::TestHost> open(const Screen& screen, const Look& look) {
        auto options = screen.options;
        if (look.isFrench) options.insert(options.end(), {"-studioLanguage", "fr"});
        auto host = window(options, look.scheme, look.size);
        settle(*host, screen.name + " opened");
        return host;
    }

    // Moves the test clock on by two seconds: animations end, timers and tasks run (a spinning
    // indicator keeps its timer), and the window must then be up to date rather than asking for
    // another evaluation after each one.
    void settle(ui::TestHost& host, const std::string& after) {
        for (int step = 0; step < 8; ++step) host.advance(250ms);
        host.update();
        EXPECT_FALSE(host.window().needsFrame())
            << "the window does not settle after " << after << " (" << look.name() << ")";
    }

    // Runs an act as the window's owner would see it fail: any exception is a fault.
    void guarded(const std::string& what, const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << " (" << look.name() << ") threw: " << error.what();
        }
    }

    // Texts that read the same in every interface language by design, and where ("" for any
    // text, or anywhere): the values of inspector fields, variants and documents (the user's
    // own texts, defaults included), labels the button group shows as written, the built-in
    // theme's name, the documentation pages (written in English only), and the kit's own
    // texts, which follow the system's language rather than the studio's. Component names
    // ("Sheet" on PelyxSheet's card) are names, not texts.
    static bool isShownAsWritten(const std::string& text, const std::string& where) {
        const auto& descriptors = DescriptorRegistry::catalog().descriptors();
        if (std::any_of(descriptors.begin(), descriptors.end(), [&](const ComponentDescriptor& each) {
                return ComponentCard::shortName(each.info().name) == text;
            }))
            return true;
        if (std::any_of(allCases<PelyxL10n::Key>.begin(), allCases<PelyxL10n::Key>.end(),
                        [&](PelyxL10n::Key key) { return PelyxL10n::string(key) == text; }))
            return true;
        static const std::vector<std::pair<std::string, std::string>> allowed{
            {"Filters", ""},
            {"Price details", ""},
            {"Bold", ""},
            {"Italic", ""},
            {"Underline", ""},
            {"Strikethrough", ""},
            {"System", ""},
            {"Book a visit", "playground"},
            {"Save", "playground"},
            {"Close", "panel"},
            {"Delete", "variant-"},
            {"Favourite", "variant-"},
            {"Error", "metric-card"},
            // The gallery viewer's close button, read in the system's language.
            {"Close", "pelyx-gallery"},
            {"", "Documentation"},
            // The search field's kit texts (its spoken label and clear button, wherever it is shown,
            // the playground included), and the secure field preset's label (the user's own text).
            {"Search", "pelyx-search-field"},
            {"Clear", "pelyx-search-field"},
            {"Search", "PelyxSearchField"},
            {"Clear", "PelyxSearchField"},
            {"Search", "playground"},
            {"Clear", "playground"},
            {"New password", "pelyx-secure-field"},
            // The segmented control's sample periods, names of the sample data shown as they are.
            {"Day", "segmented-control"},
            {"Week", "segmented-control"},
            {"Month", "segmented-control"},
            {"Quarter", "segmented-control"},
            {"Year", "segmented-control"},
            {"Decade", "segmented-control"},
            {"All", "segmented-control"},
            // The chart's sample plants, named as in its snippet.
            {"North", "pelyx-chart"},
            {"Day", "SegmentedControl"},
            {"Week", "SegmentedControl"},
            {"Month", "SegmentedControl"},
            {"Week", "playground"},
            // Inspector defaults and presets of the feedback components that their galleries
            // also show, translated, as samples.
            {"New", "pelyx-badge"},
            {"New", "playground"},
            {"Online", "variant-status"},
            {"Payment received", "variant-"},
            {"Your card expires soon", "variant-"},
            {"Synchronisation failed", "variant-"},
            {"Update your payment method before the end of the month.", "variant-"},
            // The kit's result list, read in the system's language.
            {"Results", "map-panel"},
            {"No results", "map-panel"},
            // Sample folders, mailboxes and tabs of the navigation previews, written as in their snippets.
            {"Home", ""},
            {"Today", "pelyx-tab-bar"},
            {"Inbox", "pelyx-tab-bar"},
            {"Inbox", "pelyx-sidebar"},
            {"Drafts", "pelyx-sidebar"},
            {"Travel", "pelyx-sidebar"},
            {"New note", "pelyx-navigation-bar"},
            {"Share", "pelyx-navigation-bar"},
            {"Share", "pelyx-toolbar"},
            // The chat bubble's default answer and user preset, also its conversation's samples.
            {"Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.", ""},
            {"Can you sum up the Harbour Yard note in two points?", ""},
        };
        return std::any_of(allowed.begin(), allowed.end(), [&](const auto& each) {
            return (each.first.empty() || each.first == text) && where.find(each.second) != std::string::npos;
        });
    }

    void checkFrench(ui::TestHost& host, const std::string& where) {
        if (!look.isFrench) return;
        std::set<std::string> shown;
        for (const auto* text : host.displayList().all<ui::display::DrawText>()) {
            std::string paragraph;
            for (const auto& run : text->layout->request.runs) paragraph += run.text;
            shown.insert(paragraph);
        }
        visit(host.accessibilityTree().root, [&](const ui::AccessibilityNode& node) {
            shown.insert(node.label);
            if (node.role == ui::AccessibilityRole::textField) typed.insert(node.value);
        });
        for (const std::string& text : shown)
            if (englishOnlyTexts().count(text) && !typed.count(text) && !isShownAsWritten(text, where) &&
                reported.insert(text).second)
                ADD_FAILURE() << "\"" << text << "\" is shown in English on " << where;
    }

    void closePresentations(ui::TestHost& host, const std::string& after) {
        for (int attempt = 0; attempt < 6 && ui::modalLayer(host.accessibilityTree().root); ++attempt)
            host.dismissPresentation();
        if (ui::modalLayer(host.accessibilityTree().root))
            ADD_FAILURE() << "Escape does not close what " << after << " opened (" << look.name() << ")";
        host.update();
    }

    // Acts on the target as a person would: presses it, or steps it up then down.
    void actOn(ui::TestHost& host, std::uint64_t elementId, const Target& target) {
        if (target.isAdjustable) {
            host.window().performAccessibilityAction(elementId, ui::AccessibilityActionKind::increment);
            host.update();
            if (const auto again = ui::locate(host.accessibilityTree().root, target))
                host.window().performAccessibilityAction(*again, ui::AccessibilityActionKind::decrement);
        } else {
            EXPECT_TRUE(host.window().performAccessibilityAction(elementId, ui::AccessibilityActionKind::activate))
                << target.description();
        }
        host.update();
    }

    // Follows `path` (menus opened on the way), acts on its last element, and when that opened
    // a menu, sheet or alert, walks each of its elements the same way, down to `depth` levels.
    void walkPath(ui::TestHost& host, const std::vector<Target>& path, const std::string& where, int depth) {
        std::string description = where;
        for (const Target& step : path) description += " > " + step.description();
        bool reached = true;
        guarded(description, [&] {
            for (const Target& step : path) {
                const ui::AccessibilityNode* layer = ui::modalLayer(host.accessibilityTree().root);
                const auto elementId = ui::locate(layer ? *layer : host.accessibilityTree().root, step);
                if (!elementId) {
                    reached = false;
                    return;
                }
                actOn(host, *elementId, step);
            }
            settle(host, description);
            checkFrench(host, description);
            (void)host.displayList();  // the frame's drawing list builds too
        });
        const ui::AccessibilityNode* layer = reached ? ui::modalLayer(host.accessibilityTree().root) : nullptr;
        if (!layer || depth == 0 || path.size() > 3) {
            closePresentations(host, description);
            return;
        }
        const auto items = ui::testTargets(*layer);
        closePresentations(host, description);
        std::string signature;
        for (const auto& [item, elementId] : items) signature += item.description() + "\n";
        if (!walkedLayers.insert(signature).second) return;
        for (const auto& [item, elementId] : items) {
            auto deeper = path;
            deeper.push_back(item);
            walkPath(host, deeper, where, depth - 1);
        }
    }

    void draw(ui::TestHost& host, const std::string& where) {
        const std::string path = fnd::Files::join(data.path, "frame.png");
        guarded(where + " drawn", [&] {
            const auto written = render::capture(host, path, 0.5);
            EXPECT_TRUE(written.ok()) << where << " (" << look.name() << ") is not drawn";
        });
    }

    // Opens the screen afresh, then acts on each of its targets in turn; a target whose act
    // changed the screen for good (another section, a hidden sidebar) gets a fresh window for
    // those after it.
    void walkScreen(const Screen& screen, const Look& walkedLook, int menuDepth = 2) {
        look = walkedLook;
        auto host = open(screen, look);
        checkFrench(*host, screen.name);
        draw(*host, screen.name);
        std::vector<Target> targets;
        bool isPast = screen.after.empty();
        for (const auto& [target, elementId] : ui::testTargets(host->accessibilityTree().root)) {
            if (isPast) targets.push_back(target);
            isPast = isPast || target.identifier == screen.after;
        }
        for (const Target& target : targets) {
            std::set<Target> present;
            for (const auto& [each, elementId] : ui::testTargets(host->accessibilityTree().root)) present.insert(each);
            const bool isWhole = std::all_of(targets.begin(), targets.end(),
                                             [&](const Target& each) { return present.count(each) > 0; });
            if (!isWhole) host = open(screen, look);
            walkPath(*host, {target}, screen.name, menuDepth);
        }
        draw(*host, screen.name + " after the walk");
    }

    Look look;
    std::set<std::string> reported;
    // What the text fields met so far hold: the user's texts (the inspector's sample values
    // included), however they read, and still drawn while a menu hides the field from readers.
    std::set<std::string> typed;
    // The menus, sheets and alerts already walked (by what they hold): the same menu of every
    // card of a list is walked once.
    std::set<std::string> walkedLayers;
};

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
