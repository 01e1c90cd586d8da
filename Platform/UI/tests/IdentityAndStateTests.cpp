// State lives with a view's identity: position and type, refined by ForEach ids and `.id`.

#include <memory>

#include <gtest/gtest.h>

#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

// An identity that is neither a number nor a string, so it is kept boxed.
struct BoxedKey {
    // Equality and the hash both read this field alone, so equal keys hash alike, as a hashed
    // lookup requires.
    std::string name;
    bool operator==(const BoxedKey&) const = default;
};

template <>
struct std::hash<BoxedKey> {
    std::size_t operator()(const BoxedKey& key) const { return std::hash<std::string>{}(key.name); }
};

namespace {

// A counter whose count is view state; tapping it counts up.
struct StateCounter : ui::Component<StateCounter> {
    // Serves as the accessibility identifier and as the prefix of the text, so a test can find a
    // counter by name and read its count, as in "b:1".
    std::string name;
    ui::View body(ui::Context& cx) const {
        // The key "count" is the same in every counter; their counts stay apart because state
        // belongs to the view's identity, not to the key alone.
        auto count = cx.state<int>("count", 0);
        // The tap closure holds its own copy of the state handle, since this local is gone by the
        // time a tap arrives.
        return ui::Text(name + ":" + std::to_string(count.get())).accessibilityIdentifier(name).onTapGesture([count] {
            count.set(count.get() + 1);
        });
    }
};

// A model the tests change from outside, observed by the views.
class Switches : public fnd::Observable {
public:
    bool showsFirst() const { return showsFirst_; }
    // Writes through setProperty, which tells observers only when the value differs from the one
    // held.
    void setShowsFirst(bool value) { setProperty(showsFirst_, value); }
    int generation() const { return generation_; }
    void setGeneration(int value) { setProperty(generation_, value); }
    const std::vector<std::string>& names() const { return names_; }
    void setNames(std::vector<std::string> value) { setProperty(names_, std::move(value)); }

private:
    bool showsFirst_ = true;
    int generation_ = 0;
    std::vector<std::string> names_{"a", "b", "c"};
};

// Puts the kinds of identity side by side: a conditional child, a plain child at a fixed position,
// one with an explicit id, and children keyed by their data. The body reads the model, so a change
// to it evaluates the screen again.
struct Screen : ui::Component<Screen> {
    std::shared_ptr<Switches> switches;
    ui::View body(ui::Context&) const {
        return ui::VStack({
            ui::when(switches->showsFirst(), [] { return StateCounter{.name = "first"}; }),
            StateCounter{.name = "second"},
            StateCounter{.name = "reset"}.id(switches->generation()),
            ui::HStack({ui::ForEach(
                switches->names(), [](const std::string& n) { return n; },
                [](const std::string& n) { return StateCounter{.name = n}; })}),
        });
    }
};

std::string shown(ui::TestHost& host, const char* id) { return host.find(ui::byId(id)).text(); }

class IdentityTest : public ::testing::Test {
protected:
    // Must stay above the host: members are initialised in order of declaration, and the host's
    // view takes a copy of this pointer.
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
    ui::TestHost host{Screen{.switches = switches}, {.size = {400, 300}}};
};

TEST_F(IdentityTest, StateSurvivesReEvaluation) {
    host.find(ui::byId("second")).tap();
    host.find(ui::byId("second")).tap();
    switches->setGeneration(0);  // equal value: no notification, nothing changes
    // This is the change that evaluates the screen again; the counter's two taps have to survive
    // it.
    switches->setNames({"a", "b", "c", "d"});
    EXPECT_EQ(shown(host, "second"), "second:2");
}

TEST_F(IdentityTest, ChangedIdResetsState) {
    host.find(ui::byId("reset")).tap();
    EXPECT_EQ(shown(host, "reset"), "reset:1");
    // The id goes from 0 to 1 while position and type stay the same, so the id alone makes this a
    // new view with a new count.
    switches->setGeneration(1);
    EXPECT_EQ(shown(host, "reset"), "reset:0");
}

TEST_F(IdentityTest, RemovedViewDropsStateAndSiblingsKeepTheirs) {
    host.find(ui::byId("first")).tap();
    host.find(ui::byId("second")).tap();
    switches->setShowsFirst(false);
    EXPECT_FALSE(host.find(ui::byId("first")).exists());
    EXPECT_EQ(shown(host, "second"), "second:1");  // the empty placeholder kept positions
    // Back at the same position with the same type, yet the count starts at 0: state is dropped on
    // removal, not kept for a return.
    switches->setShowsFirst(true);
    EXPECT_EQ(shown(host, "first"), "first:0");
}

TEST_F(IdentityTest, ForEachStateFollowsIds) {
    host.find(ui::byId("b")).tap();
    host.find(ui::byId("c")).tap();
    host.find(ui::byId("c")).tap();
    // By position, "c" would take over the count of "a" and "b" that of "c"; by id they keep 2 and
    // 1, and "x" starts at 0.
    switches->setNames({"c", "x", "b"});  // reordered, "a" removed, "x" inserted
    EXPECT_EQ(shown(host, "c"), "c:2");
    EXPECT_EQ(shown(host, "b"), "b:1");
    EXPECT_EQ(shown(host, "x"), "x:0");
    EXPECT_FALSE(host.find(ui::byId("a")).exists());
    // Order on screen follows the data.
    EXPECT_LT(host.find(ui::byId("c")).frame().x(), host.find(ui::byId("x")).frame().x());
    EXPECT_LT(host.find(ui::byId("x")).frame().x(), host.find(ui::byId("b")).frame().x());
}

// The node `.id(...)` builds is of the type its element reads the id from: read as another type
// it would be undefined behaviour, which only a sanitizer sees.
TEST(ExplicitIdNodeTests, TheNodeIsOfTheTypeItsElementReads) {
    const ui::View view = ui::Text("a").id(7);
    // The cast gives null when the node is of another type, which the assertion below reports
    // before the node is read.
    const auto* node = dynamic_cast<const ui::detail::IdElement::NodeType*>(view.node().get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->data.id, ui::AnyHashable(7));
}

TEST(ForEachIdentityTests, BoxedIdsKeepStateThroughReordersRemovalsAndReplacements) {
    auto keys = std::make_shared<std::vector<BoxedKey>>(std::vector<BoxedKey>{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    struct Keyed : ui::Component<Keyed> {
        std::shared_ptr<std::vector<BoxedKey>> keys;
        // Not read by the body. The last two lists below both give 1 here, but as this type
        // declares no ==, a new root still evaluates again.
        int generation = 0;
        ui::View body(ui::Context&) const {
            return ui::HStack({ui::ForEach(
                *keys, [](const BoxedKey& key) { return key; },
                [](const BoxedKey& key) { return StateCounter{.name = key.name}; })});
        }
    };
    ui::TestHost host(Keyed{.keys = keys});
    // Changes the shared list in place, then sets a new root so that the view reads it.
    const auto show = [&](std::vector<BoxedKey> next) {
        *keys = std::move(next);
        host.setRootView(Keyed{.keys = keys, .generation = int(keys->size())});
    };
    host.find(ui::byId("b")).tap();
    host.find(ui::byId("d")).tap();
    // Of five keys "a", "c" and "e" go, "d" moves ahead of "b", and "x" comes between them.
    show({{"d"}, {"x"}, {"b"}});  // reordered, three removed, one inserted
    EXPECT_EQ(host.find(ui::byId("d")).text(), "d:1");
    EXPECT_EQ(host.find(ui::byId("b")).text(), "b:1");
    EXPECT_EQ(host.find(ui::byId("x")).text(), "x:0");
    EXPECT_FALSE(host.find(ui::byId("a")).exists());
    // This step and the next share no id with the list before them, so there is no kept child to
    // place the new one by.
    show({{"y"}});  // every id replaced
    show({{"z"}});
    EXPECT_EQ(host.find(ui::byId("z")).text(), "z:0");
    EXPECT_FALSE(host.find(ui::byId("y")).exists());
}

// Every kept child reads what it read before, so none is updated: only the new order of the
// children can move them.
TEST(ForEachIdentityTests, AReorderAloneMovesTheViewsToTheirNewPlaces) {
    auto names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    struct Ordered : ui::Component<Ordered> {
        std::shared_ptr<std::vector<std::string>> names;
        int generation = 0;
        ui::View body(ui::Context&) const {
            // No spacing and boxes 20 points wide: three of them fill the 60-point window, with
            // left edges at 0, 20 and 40.
            return ui::HStack(
                0, {ui::ForEach(
                       *names, [](const std::string& n) { return n; },
                       [](const std::string& n) { return ui::Text(n).frame(20, 10).accessibilityIdentifier(n); })});
        }
    };
    ui::TestHost host(Ordered{.names = names}, {.size = {60, 10}});
    *names = {"c", "a", "b"};
    // "c" has to go from 40 to 0, "a" from 0 to 20 and "b" from 20 to 40, though the content of
    // each is unchanged.
    host.setRootView(Ordered{.names = names, .generation = 1});
    EXPECT_EQ(host.find(ui::byId("c")).frame().x(), 0);
    EXPECT_EQ(host.find(ui::byId("a")).frame().x(), 20);
    EXPECT_EQ(host.find(ui::byId("b")).frame().x(), 40);
}

TEST(StateTests, InitialValueIsUsedOnceAndBindingsWriteThrough) {
    // Counts how often the initial value is made.
    int made = 0;
    struct Probe : ui::Component<Probe> {
        // A pointer, so that the const body can still count through it.
        int* made;
        ui::View body(ui::Context& cx) const {
            // Takes a function rather than a value, so the work of making the initial value can be
            // left out once the state exists.
            auto value = cx.lazyState<int>("value", [this] {
                ++*made;
                return 5;
            });
            auto binding = value.binding();
            return ui::Text(std::to_string(value.get())).accessibilityIdentifier("v").onTapGesture([binding] {
                binding.set(binding.get() * 2);
            });
        }
    };
    ui::TestHost host(Probe{.made = &made});
    host.find(ui::byId("v")).tap();
    host.find(ui::byId("v")).tap();
    // Doubled twice from 5, to 10 and then 20. The second tap must read the value written by the
    // first.
    EXPECT_EQ(host.find(ui::byId("v")).text(), "20");
    // The body ran again to show the new values, but the initial value was not made anew.
    EXPECT_EQ(made, 1);
}

TEST(StateTests, UnchangedComponentsAreNotEvaluatedAgainForAStateChange) {
    struct Leaf : ui::Component<Leaf> {
        int label = 0;
        int* evaluations = nullptr;
        // Leaves the counter pointer out: only the label decides what is drawn, and so whether the
        // leaf has to run again.
        bool operator==(const Leaf& other) const { return label == other.label; }
        ui::View body(ui::Context&) const {
            ++*evaluations;
            return ui::Text(std::to_string(label));
        }
    };
    struct Parent : ui::Component<Parent> {
        int* evaluations = nullptr;
        ui::View body(ui::Context& cx) const {
            auto flag = cx.state<bool>("flag", false);
            // The leaf gets the same label at each evaluation, so it compares equal to the one
            // before.
            return ui::VStack({Leaf{.label = 1, .evaluations = evaluations}, StateCounter{.name = "c"},
                               ui::Text(flag.get() ? "on" : "off").accessibilityIdentifier("flag").onTapGesture([flag] {
                                   flag.set(!flag.get());
                               })});
        }
    };
    int evaluations = 0;
    ui::TestHost host(Parent{.evaluations = &evaluations});
    EXPECT_EQ(evaluations, 1);
    // The count belongs to the sibling, so neither the parent nor the leaf has a reason to run.
    host.find(ui::byId("c")).tap();  // only the counter's own state changed
    EXPECT_EQ(evaluations, 1);
    host.find(ui::byId("flag")).tap();  // the parent runs again; the equal leaf is skipped
    // Shows that the parent did run again, without which the unchanged count below would prove
    // nothing.
    EXPECT_EQ(host.find(ui::byId("flag")).text(), "on");
    EXPECT_EQ(evaluations, 1);
}

// A parent's new values reach child components however they compare: without `==` they
// always run again, with a defaulted one (member or friend) they run when a field changed.
struct PlainChild : ui::Component<PlainChild> {
    int value = 0;
    ui::View body(ui::Context&) const { return ui::Text("plain " + std::to_string(value)); }
};
struct MemberEqualChild : ui::Component<MemberEqualChild> {
    int value = 0;
    bool operator==(const MemberEqualChild&) const = default;
    ui::View body(ui::Context&) const { return ui::Text("member " + std::to_string(value)); }
};
struct FriendEqualChild : ui::Component<FriendEqualChild> {
    int value = 0;
    friend bool operator==(const FriendEqualChild&, const FriendEqualChild&) = default;
    ui::View body(ui::Context&) const { return ui::Text("friend " + std::to_string(value)); }
};
// Settled at compile time, so that the test below really covers a type without equality and both
// ways of declaring it.
static_assert(!ui::detail::DeclaresEquality<PlainChild>);
static_assert(ui::detail::DeclaresEquality<MemberEqualChild> && ui::detail::DeclaresEquality<FriendEqualChild>);

TEST(StateTests, ChildComponentsSeeTheirParentsNewValues) {
    struct Parent : ui::Component<Parent> {
        ui::View body(ui::Context& cx) const {
            auto count = cx.state<int>("count", 0);
            // The same count goes to all three kinds of child, so a kind that misses an update
            // shows a number behind the others.
            return ui::VStack({PlainChild{.value = count.get()}, MemberEqualChild{.value = count.get()},
                               FriendEqualChild{.value = count.get()},
                               ui::Text("bump").onTapGesture([count] { count.set(count.get() + 1); })});
        }
    };
    ui::TestHost host(Parent{});
    host.find(ui::byText("bump")).tap();
    // A second bump checks that a child already updated once is updated again, and so must show 2.
    host.find(ui::byText("bump")).tap();
    for (const char* kind : {"plain", "member", "friend"}) {
        EXPECT_TRUE(host.find(ui::byText(std::string(kind) + " 2")).exists()) << kind;
    }
}

}  // namespace
