// The walk of an example screen: every control found in the accessibility tree acted on in
// turn, and what each act opens walked too, with the window required to come to rest and to
// draw after every act.

#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Testing/TestTargets.h"
#include "Platform/UI/WindowRoot.h"

namespace example_test {

namespace {

using namespace std::chrono_literals;

using Target = ui::TestTarget;
using Found = std::vector<std::pair<Target, std::uint64_t>>;

// Where a person can act now: inside the topmost modal layer, else anywhere.
const ui::AccessibilityNode& reachable(ui::TestHost& host) {
    const auto& root = host.accessibilityTree().root;
    const auto* layer = ui::modalLayer(root);
    return layer ? *layer : root;
}

bool contains(const Found& found, const Target& target) {
    return std::any_of(found.begin(), found.end(), [&](const auto& each) { return each.first.key() == target.key(); });
}

class Walker {
public:
    Walker(const ui::View& screen, const WalkOptions& options) : screen_(screen), options_(options) {}

    void run() {
        if (!reopen("showing it")) return;
        std::vector<Target> targets;
        for (const auto& [target, elementId] : ui::walkTargets(host_->accessibilityTree().root))
            targets.push_back(target);
        for (const Target& target : targets) {
            const bool isThere = host_ && ui::locate(host_->accessibilityTree().root, target);
            if (!isThere && !reopen("showing it again for " + target.description())) return;
            walkPath({target}, options_.depth, true);
        }
        if (host_) guarded("drawing it after the walk", [&] { draw("after the walk"); });
    }

private:
    // A fresh window (the previous one, and its clock with the work still pending, gone first).
    bool reopen(const std::string& what) {
        host_.reset();
        return guarded(what, [&] {
            host_ = host(screen_, options_.host);
            host_->setRasterizer(render::sharedRasterizer());
            settle(what);
            checkUpdates(what);
            draw(what);
        });
    }

    // What the last act left must be what the screen shows evaluated whole.
    void checkUpdates(const std::string& after) {
        if (!options_.checksUpdates) return;
        if (const auto difference = host_->differenceFromWholeEvaluation())
            ADD_FAILURE() << options_.name << ": after " << after << ", " << difference->description();
    }

    // Runs an act; an exception fails the test and leaves a window that must be made anew.
    bool guarded(const std::string& what, const std::function<void()>& act) {
        try {
            act();
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << options_.name << ": " << what << " threw: " << error.what();
        }
        host_.reset();
        return false;
    }

    // Moves the virtual clock on until nothing is left to run: no task or timer waiting, no
    // animation going, nothing changed that the window has not shown. A field typed into keeps
    // its caret blinking, as what moves forever does.
    void settle(const std::string& after, bool movesForever = false) {
        constexpr auto step = 250ms;
        auto& window = host_->window();
        auto& actor = host_->clock().actor();
        movesForever = movesForever || options_.movesForever;
        for (std::chrono::duration<double> waited{}; waited < options_.patience; waited += step) {
            host_->advance(step);
            if (window.needsFrame()) continue;
            if (movesForever ? waited >= 2s : !window.nextFrameDeadline() && !actor.nextDeadline()) return;
        }
        throw ui::TestHostError("it does not come to rest within " + std::to_string(options_.patience.count()) +
                                " s of virtual time after " + after);
    }

    void draw(const std::string& what) {
        const auto png = host_->capturePng(0.5);
        if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG", 4) != 0)
            ADD_FAILURE() << options_.name << ": the frame " << what << " cannot be drawn";
    }

    // Presses the target, steps it up then down, or types into it.
    void actOn(std::uint64_t elementId, const Target& target) {
        if (!ui::actOn(*host_, elementId, target))
            ADD_FAILURE() << options_.name << ": " << target.description() << " offers a press that does nothing";
    }

    // Escape closes sheets, alerts and menus; one that stays open leaves a window made anew.
    void closePresentations(const std::string& after) {
        for (int attempt = 0; attempt < 6 && ui::modalLayer(host_->accessibilityTree().root); ++attempt)
            host_->dismissPresentation();
        if (ui::modalLayer(host_->accessibilityTree().root)) reopen("showing it again after " + after);
    }

    // Acts on the last element of `path`: where it can be reached now or, when `replays` or it
    // cannot, after following the path from its start. What the act opens or reveals (a modal
    // layer's controls, or controls that were not there before) is walked the same way, down
    // to `depth` levels.
    void walkPath(const std::vector<Target>& path, int depth, bool replays) {
        std::string description;
        for (const Target& step : path) description += (description.empty() ? "" : " > ") + step.description();
        if (!host_ && !reopen("showing it again for " + description)) return;
        bool reached = true;
        Found before;
        const bool succeeded = guarded(description, [&] {
            const auto direct = replays ? std::nullopt : ui::locate(reachable(*host_), path.back());
            const std::size_t first = direct ? path.size() - 1 : 0;
            for (std::size_t index = first; index < path.size(); ++index) {
                const auto elementId = ui::locate(reachable(*host_), path[index]);
                if (!elementId) {
                    reached = false;
                    return;
                }
                if (index + 1 == path.size()) before = ui::walkTargets(host_->accessibilityTree().root);
                actOn(*elementId, path[index]);
            }
            checkUpdates(description);
            settle(description, path.back().role == ui::AccessibilityRole::textField);
            checkUpdates(description + ", at rest");
            draw("after " + description);
        });
        if (!succeeded || !reached) return;
        if (path.back().role == ui::AccessibilityRole::textField) {
            // The field keeps the focus and its caret blinks for good: what comes next gets a
            // window made anew.
            host_.reset();
            return;
        }
        const auto* layer = ui::modalLayer(host_->accessibilityTree().root);
        Found opened;
        if (layer)
            opened = ui::walkTargets(*layer);
        else
            for (const auto& each : ui::walkTargets(host_->accessibilityTree().root))
                if (!contains(before, each.first)) opened.push_back(each);
        closePresentations(description);
        if (depth == 0 || opened.empty()) return;
        if (!walked_.insert(ui::targetsSignature(opened)).second) return;
        for (const auto& [item, elementId] : opened) {
            auto deeper = path;
            deeper.push_back(item);
            walkPath(deeper, depth - 1, layer != nullptr);
        }
    }

    ui::View screen_;
    WalkOptions options_;
    std::unique_ptr<ui::TestHost> host_;
    // What acts opened and were walked already (by the controls they hold): the same menu
    // under every row of a list is walked once.
    std::set<std::string> walked_;
};

}  // namespace

void walk(const ui::View& screen, const WalkOptions& options) { Walker(screen, options).run(); }

}  // namespace example_test
