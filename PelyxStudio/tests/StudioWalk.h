#pragma once

// What the walks through the studio share: a window opened on launch options in one of the
// looks walked (colour scheme, interface language, size), a person's acts on every control found
// in the accessibility tree (pressed, stepped, opened and walked inside, typed into), the clock
// moved on until the window settles, and the faults found on the way reported by where they
// happened: an exception, a window that does not settle, a frame that cannot be drawn, English
// text on a French screen, and a window that shows after an act anything else than it shows
// evaluated whole.

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PelyxStudio/tests/EnglishOnlyTexts.h"
#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "Platform/Foundation/Files.h"
#include "Platform/UI/Testing/TestTargets.h"
#include "Platform/UI/TextEngine.h"

namespace studiotest {

using Target = ui::TestTarget;

inline void visit(const ui::AccessibilityNode& node, const std::function<void(const ui::AccessibilityNode&)>& each) {
    each(node);
    for (const auto& child : node.children) visit(child, each);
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

inline const Look brightEnglish{ui::ColorScheme::light, false, {1240, 820}};
inline const Look darkFrenchSmallest{ui::ColorScheme::dark, true, {900, 600}};

class StudioWalkTests : public StudioWindowFixture {
protected:
    // A screen to walk: the launch options that open it.
    struct Screen {
        std::string name;
        std::vector<std::string> options;
        // When set, only the targets after the one with this identifier are walked (the
        // sidebar and the catalogue are walked with the sections).
        std::string after;
        // What a person does on the screen as it opens, before each act of the walk.
        std::function<void(ui::TestHost&)> prepare;
    };

    std::unique_ptr<ui::TestHost> open(const Screen& screen, const Look& look) {
        auto options = screen.options;
        if (look.isFrench) options.insert(options.end(), {"-studioLanguage", "fr"});
        auto host = window(options, look.scheme, look.size);
        settle(*host, screen.name + " opened");
        checkUpdates(*host, screen.name + " opened");
        if (screen.prepare) {
            guarded(screen.name + " prepared", [&] { screen.prepare(*host); });
            settle(*host, screen.name + " prepared");
            checkUpdates(*host, screen.name + " prepared");
        }
        return host;
    }

    // Moves the test clock on by two seconds: animations end, timers and tasks run (a spinning
    // indicator keeps its timer), and the window must then be up to date rather than asking for
    // another evaluation after each one.
    void settle(ui::TestHost& host, const std::string& after) {
        for (int step = 0; step < 8; ++step) host.advance(std::chrono::milliseconds(250));
        host.update();
        EXPECT_FALSE(host.window().needsFrame())
            << "the window does not settle after " << after << " (" << look.name() << ")";
    }

    // What the last act left must be what the window shows evaluated whole.
    void checkUpdates(ui::TestHost& host, const std::string& after) {
        if (const auto difference = host.differenceFromWholeEvaluation())
            ADD_FAILURE() << "after " << after << " (" << look.name() << "), " << difference->description();
    }

    // Runs an act as the window's owner would see it fail: any exception is a fault.
    void guarded(const std::string& what, const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << " (" << look.name() << ") threw: " << error.what();
        }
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

    // Acts on the target as a person would: presses it, steps it up then down, or types into it.
    void actOn(ui::TestHost& host, std::uint64_t elementId, const Target& target) {
        EXPECT_TRUE(ui::actOn(host, elementId, target)) << target.description();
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
            // Keystrokes are checked as they land too, before any timer runs.
            if (path.back().role == ui::AccessibilityRole::textField) checkUpdates(host, description + ", typed");
            settle(host, description);
            checkUpdates(host, description);
            checkFrench(host, description);
            (void)host.displayList();  // the frame's drawing list builds too
        });
        const ui::AccessibilityNode* layer = reached ? ui::modalLayer(host.accessibilityTree().root) : nullptr;
        if (!layer || depth == 0 || path.size() > 3) {
            closePresentations(host, description);
            return;
        }
        const auto items = ui::walkTargets(*layer);
        closePresentations(host, description);
        if (!walkedLayers.insert(ui::targetsSignature(items)).second) return;
        for (const auto& [item, elementId] : items) {
            auto deeper = path;
            deeper.push_back(item);
            walkPath(host, deeper, where, depth - 1);
        }
    }

    // The text fields of the window in tree order, those after the element with the
    // identifier `after` when it is set.
    static std::vector<Target> textFieldsAfter(const ui::AccessibilityNode& root, const std::string& after) {
        std::set<std::uint64_t> past;
        bool isPast = after.empty();
        visit(root, [&](const ui::AccessibilityNode& node) {
            if (isPast) past.insert(node.elementId);
            isPast = isPast || node.identifier == after;
        });
        std::vector<Target> fields;
        for (const auto& [field, elementId] : ui::textFieldTargets(root))
            if (past.count(elementId)) fields.push_back(field);
        return fields;
    }

    void draw(ui::TestHost& host, const std::string& where) {
        const std::string path = fnd::Files::join(data.path, "frame.png");
        guarded(where + " drawn", [&] {
            const auto written = render::capture(host, path, 0.5);
            EXPECT_TRUE(written.ok()) << where << " (" << look.name() << ") is not drawn";
        });
    }

    // Opens the screen afresh, then acts on each of its targets in turn and types into each of
    // its text fields; a target whose act changed the screen for good (another section, a hidden
    // sidebar) gets a fresh window for those after it.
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
        for (const Target& field : textFieldsAfter(host->accessibilityTree().root, screen.after))
            targets.push_back(field);
        for (const Target& target : targets) {
            std::set<Target> present;
            for (const auto& [each, elementId] : ui::walkTargets(host->accessibilityTree().root)) present.insert(each);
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

}  // namespace studiotest
