#pragma once

// ui::TestHost: a headless window for view tests. It evaluates and lays out like a real
// window (with the fixed-metrics text engine unless told otherwise), on a test clock, with
// fake services that record what views do. Tests find elements as a person would, act on
// them, advance time and read what is shown.
//
//   ui::TestHost host(PelyxPanel{...}, {.size = {400, 300}});
//   host.find(ui::byLabel("Close")).tap();
//   EXPECT_TRUE(closed);
//   host.find(ui::byId("resize-handle")).drag({50, 0});
//   EXPECT_EQ(host.find(ui::byId("panel")).frame().width(), 290);
//   host.advance(2s);
//   EXPECT_EQ(host.announcements().back().text, "Saved");
//
// Every act updates the window afterwards, so reads see the result. Elements are looked up
// again on every use, so a handle stays valid across updates (and reports `exists()` false
// when its element is gone; other reads and acts on a missing element throw TestHostError,
// which fails the test with the query in its message).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Foundation/TestClock.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Commands.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/View.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace ui {

class Rasterizer;
class TextEngine;
class TestHost;

// A query that found nothing, or an act the element cannot do.
class TestHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
class Element;
}

// What to find: an accessibility identifier, an accessibility label, a text's string, or a
// role; `.within(other)` restricts the search to the subtree of another match.
struct Query {
    enum class Kind : std::uint8_t { identifier, label, text, role, symbol };
    Kind kind = Kind::identifier;
    std::string value;
    AccessibilityRole role = AccessibilityRole::group;
    std::shared_ptr<const Query> scope;

    Query within(const Query& ancestor) const;
    std::string description() const;
};
Query byId(std::string identifier);
Query byLabel(std::string label);
Query byText(std::string text);
Query byRole(AccessibilityRole role);
// An image showing the system symbol `name`.
Query bySymbol(std::string name);

// A found element (re-found on every use).
class TestElement {
public:
    TestElement(TestHost& host, Query query, std::size_t index)
        : host_(&host), query_(std::move(query)), index_(index) {}

    bool exists() const;
    // --- Reading ---
    std::string label() const;
    std::string value() const;
    std::string hint() const;
    std::string identifier() const;
    AccessibilityTraits traits() const;
    AccessibilityRole role() const;
    bool isEnabled() const;
    bool isFocused() const;
    bool isHiddenFromAccessibility() const;
    std::vector<std::string> customActions() const;
    // The frame in window points.
    Rect frame() const;
    // The element's text (its first text, for containers), its font and colour.
    std::string text() const;
    ResolvedFont font() const;
    ResolvedColor foregroundColor() const;
    // The name of its first symbol image ("" when none).
    std::string symbolName() const;
    // --- Acting ---
    void tap() const;
    void doubleClick() const;
    void rightClick() const;
    // Presses at the centre, moves by `translation` in `steps` moves, releases.
    void drag(Size translation, int steps = 4) const;
    void longPress(std::chrono::duration<double> duration = std::chrono::seconds(1)) const;
    void hover() const;
    // Clicks the element to focus it, then types.
    void typeText(const std::string& text) const;
    void scroll(double deltaX, double deltaY) const;
    void increment() const;
    void decrement() const;
    void performAction(const std::string& name) const;
    // The accessibility default action (a button's press).
    void activate() const;
    void focus() const;

    const Query& query() const { return query_; }

private:
    TestHost* host_;
    Query query_;
    std::size_t index_;
};

// A pasteboard that remembers its text.
class FakePasteboard final : public Pasteboard {
public:
    std::optional<std::string> string() const override { return text_; }
    void setString(const std::string& text) override;
    void clearContents() override;
    std::uint64_t changeCount() const override { return changeCount_; }

private:
    std::optional<std::string> text_;
    std::uint64_t changeCount_ = 0;
};

// File dialogs answered by the test: queue the paths the next dialog returns.
class FakeFileDialogs final : public FileDialogs {
public:
    void present(const FileDialogRequest& request, std::function<void(std::vector<std::string>)> completion) override;
    // The next dialog returns these paths (empty: cancelled). Without a queued answer a
    // dialog stays open until `answer` is called.
    void queueAnswer(std::vector<std::string> paths) { queued_.push_back(std::move(paths)); }
    void answer(std::vector<std::string> paths);
    const std::vector<FileDialogRequest>& requests() const { return requests_; }
    bool isPresenting() const { return static_cast<bool>(pending_); }

private:
    std::vector<FileDialogRequest> requests_;
    std::vector<std::vector<std::string>> queued_;
    std::function<void(std::vector<std::string>)> pending_;
};

struct Announcement {
    std::string text;
    AnnouncementPriority priority = AnnouncementPriority::default_;
};

class TestHost final : public WindowServices {
public:
    struct Options {
        Size size{800, 600};
        // Changes to the root environment (colour scheme, locale, accessibility settings...).
        std::function<void(EnvironmentValues&)> environment;
        // Defaults to FixedMetricsTextEngine.
        std::shared_ptr<TextEngine> textEngine;
        bool isKeyWindow = true;
        // After every act, compare the window with its whole evaluation and throw
        // TestHostError naming the first difference (see differenceFromWholeEvaluation).
        bool checksUpdates = false;
    };

    explicit TestHost(View root);
    TestHost(View root, Options options);
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    WindowRoot& window() { return *window_; }
    fnd::TestClock& clock() { return *clock_; }

    // --- Time and updates ---
    // Runs due jobs and re-evaluates when something changed.
    void update();
    // Component and modifier bodies run since the host opened, over every frame: what an action
    // evaluated is the difference across it.
    std::uint64_t bodiesEvaluated() const { return bodiesEvaluated_; }
    // Moves the test clock (running timers, tasks and animation frames on the way) and
    // updates.
    void advance(std::chrono::duration<double> duration);
    void setSize(Size size);
    void updateEnvironment(const std::function<void(EnvironmentValues&)>& change);
    void setRootView(View root);

    // --- Partial updates ---
    // An update evaluates, lays out and draws again only what a change reached, and must show
    // what evaluating every view again whole shows with the views' state kept, which is what
    // a window opened in that state shows. This compares the two at the current instant of
    // the test clock. It brings the window up to date and draws a frame now along the updates'
    // own path (timelines evaluated again alone, everything drawn again), so that whatever
    // moves with time (animations, timelines, carets) stands at the same phase as in the whole
    // evaluation that follows; then keeps every element's frame, the display list and the
    // accessibility tree; then evaluates every view again whole, lays out and draws. It returns
    // the first difference, or nothing: the frames of the elements both kept and the whole
    // evaluation drew (the innermost element whose size differs before any that only moved),
    // then the display list, then the accessibility tree. Numbers closer than a ten-thousandth
    // of a point count as equal. The window stays as the whole evaluation left it;
    // bodiesEvaluated() and the window's statistics leave the check's evaluations out.
    std::optional<UpdateDifference> differenceFromWholeEvaluation();
    // Runs `body` as one act. The host's acts are pointer events and clicks, scrolls, pinches,
    // keys, typed and composed text, menu choices, a new size, environment or root view, and
    // time advanced; TestElement's acts are each one act, however many of those they make. With
    // Options::checksUpdates the window is compared once the outermost act ends. For acts a
    // test makes through the window itself (WindowRoot::performAccessibilityAction).
    void act(const std::function<void()>& body);
    void setChecksUpdates(bool checksUpdates) { checksUpdates_ = checksUpdates; }
    bool checksUpdates() const { return checksUpdates_; }

    // --- Finding ---
    TestElement find(const Query& query, std::size_t index = 0);
    std::size_t count(const Query& query);
    std::vector<TestElement> findAll(const Query& query);

    // --- Window-level input ---
    void click(Point location, int clickCount = 1, EventModifiers modifiers = {});
    void movePointer(Point location);
    void scroll(Point location, double deltaX, double deltaY, EventModifiers modifiers = {});
    // A pinch at `location`: it begins, grows by `magnification` (0.1: by 10 %, −0.5: to half)
    // and twists by `rotation` (degrees, clockwise) in `steps` equal events, and ends.
    void magnify(Point location, double magnification, double rotation = 0, int steps = 1);
    // A key press (down and up) delivered to the focused view, then to shortcuts and commands.
    void pressKey(KeyEquivalent key, EventModifiers modifiers = {});
    // A key held down: its press, `repeats` repeats from the desktop's autorepeat, its release.
    void holdKey(KeyEquivalent key, EventModifiers modifiers, int repeats);
    void pressShortcut(const KeyboardShortcut& shortcut) { pressKey(shortcut.key, shortcut.modifiers); }
    // Text typed into the focused view (committed text, one grapheme per event).
    void typeText(const std::string& text);
    // Text being composed by an input method.
    void composeText(const std::string& composition, int cursor);
    void pressTab(bool backwards = false);
    // Escape: dismisses the topmost presentation (or runs the focused view's exit command).
    void dismissPresentation();

    // --- Commands ---
    void setCommands(Commands commands);
    std::vector<CommandMenu> menus();
    // The item at a path of titles ({"Go", "Themes"}), or nullptr.
    std::optional<CommandItem> menuItem(const std::vector<std::string>& path);
    // Runs an enabled item's action; false when it is missing or disabled.
    bool chooseMenuItem(const std::vector<std::string>& path);
    FocusedValues focusedValues() { return window_->focusedValues(); }

    // --- Services (fakes) ---
    FakePasteboard& fakePasteboard() { return pasteboard_; }
    FakeFileDialogs& fakeFileDialogs() { return fileDialogs_; }
    const std::vector<Announcement>& announcements() const { return announcements_; }
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    int closeRequests() const { return closeRequests_; }
    // Whether openURL reports success (default true).
    void setOpensURLs(bool opensURLs) { opensURLs_ = opensURLs; }

    // --- Output ---
    const DisplayList& displayList();
    std::string dumpLayout();
    std::string dumpAccessibility();
    const AccessibilityTree& accessibilityTree();
    // The frame as pixels through a rasterizer (the Qt renderer in tests that link it).
    void setRasterizer(std::shared_ptr<Rasterizer> rasterizer) { rasterizer_ = std::move(rasterizer); }
    Bitmap capture(double scale = 1);
    std::vector<std::uint8_t> capturePng(double scale = 1);

    // WindowServices
    Pasteboard& pasteboard() override { return pasteboard_; }
    FileDialogs& fileDialogs() override { return fileDialogs_; }
    bool openURL(const std::string& url) override;
    void announce(const std::string& text, AnnouncementPriority priority) override;
    void closeWindow() override { ++closeRequests_; }
    void playFeedback(SensoryFeedback feedback) override { playedFeedback_.push_back(feedback); }
    const std::vector<SensoryFeedback>& playedFeedback() const { return playedFeedback_; }

    // For TestElement and extensions: the matches of a query in tree order.
    struct Match {
        detail::Element* element = nullptr;
        const AccessibilityNode* node = nullptr;  // the accessibility element, when there is one
    };
    std::vector<Match> matches(const Query& query);
    Match match(const Query& query, std::size_t index);
    // Sends a pointer event and updates.
    void sendPointer(const PointerEvent& event);

private:
    std::unique_ptr<fnd::TestClock> clock_;
    FakePasteboard pasteboard_;
    FakeFileDialogs fileDialogs_;
    std::vector<Announcement> announcements_;
    std::vector<std::string> openedURLs_;
    std::vector<SensoryFeedback> playedFeedback_;
    int closeRequests_ = 0;
    bool opensURLs_ = true;
    std::unique_ptr<WindowRoot> window_;
    std::uint64_t bodiesEvaluated_ = 0;
    std::unique_ptr<WindowServices::Installation> installation_;
    Commands commands_;
    std::shared_ptr<Rasterizer> rasterizer_;
    Point pointer_;
    bool checksUpdates_ = false;
    int actDepth_ = 0;

    void sendKey(KeyEquivalent key, EventModifiers modifiers, int repeats);
};

}  // namespace ui
