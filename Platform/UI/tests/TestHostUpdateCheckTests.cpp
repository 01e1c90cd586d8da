// The test host's comparison of a window as its updates left it with the same window evaluated
// again whole: it finds a view that an update missed and names it, what differs and both
// values, in layout, drawing or accessibility; it finds nothing where updates are right; and
// it changes nothing a person sees, mid-animation included.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

using namespace std::chrono_literals;

// What a faulty view reads without the window seeing the read: a plain value its body takes
// from outside, which only an evaluation of that view picks up. A partial update leaves the
// view alone; a whole evaluation runs its body again.
struct Unseen {
    double width = 80;
    ui::Color color = ui::Color::blue;
    std::string label = "Before";
    int rows = 1;
};

struct UnseenReader : ui::Component<UnseenReader> {
    std::shared_ptr<Unseen> unseen;
    ui::View body(ui::Context&) const {
        std::vector<ui::View> rows;
        for (int row = 0; row < unseen->rows; ++row) rows.push_back(ui::Text("Row " + std::to_string(row)));
        return ui::VStack(
                   {ui::Rectangle().fill(unseen->color).frame(unseen->width, 20).accessibilityLabel(unseen->label),
                    ui::VStack(std::move(rows))})
            .accessibilityElement(ui::AccessibilityChildBehavior::contain)
            .accessibilityIdentifier("reader");
    }
    bool operator==(const UnseenReader&) const = default;
};

// A counter with a state of its own beside the reader: pressing it updates the counter alone.
struct Counter : ui::Component<Counter> {
    ui::View body(ui::Context& cx) const {
        auto count = cx.state<int>("count", 0);
        return ui::Button("Count " + std::to_string(count.get()), [count] { count.set(count.get() + 1); })
            .accessibilityIdentifier("counter");
    }
    bool operator==(const Counter&) const = default;
};

ui::View screen(const std::shared_ptr<Unseen>& unseen) {
    return ui::VStack(ui::HorizontalAlignment::leading, 8, {Counter{}, UnseenReader{.unseen = unseen}}).padding(10);
}

// The first difference in words, or "" where there is none.
std::string differenceIn(ui::TestHost& host) {
    const auto difference = host.differenceFromWholeEvaluation();
    return difference ? difference->description() : "";
}

TEST(TestHostUpdateCheckTests, AViewAnUpdateMissedIsNamedWithWhatDiffersAndBothValues) {
    struct Case {
        const char* name;
        std::function<void(Unseen&)> change;
        ui::UpdateDifference::Kind kind;
        std::string what;
        std::string whereEnd;  // how the path to what differs ends
        std::string updated;   // a part of each value
        std::string whole;
    };
    const std::vector<Case> cases{
        // The innermost view whose size differs, not the stacks around it that follow its size.
        {"a size", [](Unseen& u) { u.width = 120; }, ui::UpdateDifference::Kind::layout, "frame", "Frame > Rectangle",
         ", 80, 20)", ", 120, 20)"},
        {"a colour", [](Unseen& u) { u.color = ui::Color::red; }, ui::UpdateDifference::Kind::drawing, "operation",
         "Frame > Rectangle", "fill rect(", "fill rect("},
        {"a label", [](Unseen& u) { u.label = "After"; }, ui::UpdateDifference::Kind::accessibility, "label",
         "\"Before\"", "Before", "After"},
        {"the views", [](Unseen& u) { u.rows = 2; }, ui::UpdateDifference::Kind::layout, "frame", "VStack > VStack",
         "(", "("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto unseen = std::make_shared<Unseen>();
        ui::TestHost host(screen(unseen), {.size = {300, 200}});
        EXPECT_EQ(differenceIn(host), "");
        c.change(*unseen);
        host.find(ui::byId("counter")).tap();
        EXPECT_EQ(host.find(ui::byId("counter")).label(), "Count 1");

        const auto difference = host.differenceFromWholeEvaluation();
        ASSERT_TRUE(difference.has_value());
        EXPECT_EQ(difference->kind, c.kind);
        EXPECT_EQ(difference->what.substr(0, c.what.size()), c.what);
        EXPECT_TRUE(difference->where.ends_with(c.whereEnd)) << difference->where;
        EXPECT_NE(difference->where.find("#reader"), std::string::npos) << difference->where;
        EXPECT_NE(difference->updated.find(c.updated), std::string::npos) << difference->updated;
        EXPECT_NE(difference->whole.find(c.whole), std::string::npos) << difference->whole;
        EXPECT_NE(difference->updated, difference->whole);
        const std::string description = difference->description();
        EXPECT_NE(description.find(difference->updated + " after the update"), std::string::npos) << description;
        EXPECT_NE(description.find(difference->whole + " when evaluated whole"), std::string::npos) << description;

        // The window now shows what the whole evaluation made, which holds.
        EXPECT_EQ(differenceIn(host), "");
    }
}

TEST(TestHostUpdateCheckTests, CheckingEveryActFailsTheActThatLeftADifference) {
    auto unseen = std::make_shared<Unseen>();
    ui::TestHost host(screen(unseen), {.size = {300, 200}, .checksUpdates = true});
    host.find(ui::byId("counter")).tap();
    host.find(ui::byId("counter")).activate();
    EXPECT_EQ(host.find(ui::byId("counter")).label(), "Count 2");

    unseen->width = 150;
    try {
        host.find(ui::byId("counter")).tap();
        ADD_FAILURE() << "the tap that left a difference passed";
    } catch (const ui::TestHostError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("layout of "), std::string::npos) << message;
        EXPECT_NE(message.find("Rectangle: frame is ("), std::string::npos) << message;
        EXPECT_NE(message.find(", 80, 20) after the update, ("), std::string::npos) << message;
        EXPECT_NE(message.find(", 150, 20) when evaluated whole"), std::string::npos) << message;
    }
    // Acts of the test's own, made through the window, are checked as one.
    unseen->label = "Later";
    EXPECT_THROW(host.act([&] { host.find(ui::byId("counter")).tap(); }), ui::TestHostError);
    host.setChecksUpdates(false);
    unseen->label = "Unchecked";
    EXPECT_NO_THROW(host.find(ui::byId("counter")).tap());
}

// A box that slides across when tapped, over a second, beside a field with its blinking caret.
struct SlidingBox : ui::Component<SlidingBox> {
    ui::View body(ui::Context& cx) const {
        auto isRight = cx.state<bool>("right", false);
        auto text = cx.state<std::string>("text", "Draft");
        return ui::VStack(ui::HorizontalAlignment::leading, 8,
                          {ui::Rectangle()
                               .fill(isRight.get() ? ui::Color::orange : ui::Color::green)
                               .frame(40, 40)
                               .offset(isRight.get() ? 200 : 0, 0)
                               .onTapGesture([isRight] {
                                   ui::withAnimation(ui::Animation::linear(1), [&] { isRight.set(!isRight.get()); });
                               })
                               .accessibilityIdentifier("box"),
                           ui::TextField("Note", text.binding()).accessibilityIdentifier("note")});
    }
    bool operator==(const SlidingBox&) const = default;
};

TEST(TestHostUpdateCheckTests, CheckingChangesNothingAPersonSeesMidAnimationIncluded) {
    const std::vector<std::function<void(ui::TestHost&)>> acts{
        [](ui::TestHost& host) { host.find(ui::byId("note")).typeText(" one"); },
        [](ui::TestHost& host) { host.find(ui::byId("box")).tap(); },
        [](ui::TestHost& host) { host.advance(300ms); },
        [](ui::TestHost& host) { host.find(ui::byId("note")).typeText("!"); },
        [](ui::TestHost& host) { host.advance(250ms); },
        [](ui::TestHost& host) { host.find(ui::byId("box")).tap(); },
        [](ui::TestHost& host) { host.advance(2s); },
    };
    // What a window shows after each act, and when (hosts share the main actor: one at a time).
    struct Shown {
        fnd::Duration at;
        std::string drawing;
        std::string accessibility;
        std::uint64_t bodies;
    };
    const auto run = [&](bool checksUpdates) {
        ui::TestHost host(SlidingBox{}, {.size = {400, 200}, .checksUpdates = checksUpdates});
        const fnd::Instant start = host.clock().now();
        std::vector<Shown> shown;
        for (const auto& act : acts) {
            act(host);
            shown.push_back({host.clock().now() - start, host.displayList().dump(), host.dumpAccessibility(),
                             host.bodiesEvaluated()});
        }
        return shown;
    };
    const std::vector<Shown> unchecked = run(false);
    std::vector<Shown> checked;
    EXPECT_NO_THROW(checked = run(true));
    ASSERT_EQ(checked.size(), unchecked.size());
    for (std::size_t step = 0; step < acts.size(); ++step) {
        SCOPED_TRACE("act " + std::to_string(step));
        EXPECT_EQ(checked[step].at, unchecked[step].at);
        EXPECT_EQ(checked[step].drawing, unchecked[step].drawing);
        EXPECT_EQ(checked[step].accessibility, unchecked[step].accessibility);
        EXPECT_EQ(checked[step].bodies, unchecked[step].bodies);
    }
}

}  // namespace
