/*
 * Checks how environment values travel down a view tree: the nearest write above a reader wins, a
 * transform builds on what it inherits, and objects are looked up by their type. Small components
 * read one value in `body` and show it as text under an identifier, so a test can observe what
 * arrived at that place. The host's `environment` callback sets values for the whole tree, and
 * modifiers then override them for their own subtrees. The last test also rebuilds the tree, to
 * check that a changed chain of writers leaves no stale value.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

struct Accent {
    // What a reader gets when nothing above it writes the key, as `defaultValue` returns a plain
    // Accent.
    std::string name = "default";
    friend bool operator==(const Accent&, const Accent&) = default;
};
struct AccentKey {
    using Value = Accent;
    static Value defaultValue() { return {}; }
};

// Shows the accent it reads, identified by `id`.
struct AccentLabel : ui::Component<AccentLabel> {
    std::string id;
    ui::View body(ui::Context& cx) const {
        return ui::Text(cx.environment().get<AccentKey>().name).accessibilityIdentifier(id);
    }
};

// The unset and sibling labels stand before and after the stack that is written to, so a write
// that leaked out of its subtree in either direction would show in one of them.
TEST(EnvironmentTests, InnerWritesWinAndOnlyReachTheirSubtree) {
    ui::TestHost host(ui::VStack({
        AccentLabel{.id = "unset"},
        ui::VStack({AccentLabel{.id = "outer"}, AccentLabel{.id = "inner"}.environment<AccentKey>(Accent{"inner"})})
            .environment<AccentKey>(Accent{"outer"}),
        AccentLabel{.id = "sibling"},
    }));
    EXPECT_EQ(host.find(ui::byId("unset")).text(), "default");
    EXPECT_EQ(host.find(ui::byId("outer")).text(), "outer");
    EXPECT_EQ(host.find(ui::byId("inner")).text(), "inner");
    EXPECT_EQ(host.find(ui::byId("sibling")).text(), "default");
}

// A modifier applied later is further out. The transform therefore receives the "base" written
// around it and makes "base+more"; in the opposite order the write would be the nearer one and the
// label would read "base".
TEST(EnvironmentTests, TransformChangesTheInheritedValue) {
    ui::TestHost host(AccentLabel{.id = "x"}
                          .transformEnvironment<AccentKey>([](Accent& a) { a.name += "+more"; })
                          .environment<AccentKey>(Accent{"base"}));
    EXPECT_EQ(host.find(ui::byId("x")).text(), "base+more");
}

TEST(EnvironmentTests, PlatformValuesReachTextAndDisablingCannotBeUndoneBelow) {
    // The button enables itself inside a disabled stack and must stay disabled: a view is enabled
    // only if nothing around it disables it.
    ui::TestHost host(ui::VStack({ui::Text("title").font(ui::Font::headline).accessibilityIdentifier("t"),
                                  ui::Button("Go", [] {}).disabled(false).accessibilityIdentifier("b")})
                          .disabled(true)
                          .foregroundStyle(ui::Color::red),
                      {.environment = [](ui::EnvironmentValues& e) {
                          e.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
                          e.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge);
                      }});
    const ui::ResolvedFont font = host.find(ui::byId("t")).font();
    // About 17.59 points; the tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(font.pointSize, 13 * 23.0 / 17, 1e-9);  // headline scaled by the text size
    EXPECT_EQ(font.weight, 600);
    EXPECT_EQ(host.find(ui::byId("t")).foregroundColor(), ui::Color::red.resolve(ui::ColorScheme::dark));
    EXPECT_FALSE(host.find(ui::byId("b")).isEnabled());
}

TEST(EnvironmentTests, ObjectsAreFoundByType) {
    struct Center : fnd::Observable {
        std::string name = "toasts";
    };
    struct Reader : ui::Component<Reader> {
        ui::View body(ui::Context& cx) const {
            auto center = cx.environment().object<Center>();
            // The lookup yields a null pointer when no ancestor supplies a Center, so a reader has
            // to test it before use.
            return ui::Text(center ? center->name : "none").accessibilityIdentifier("r");
        }
    };
    ui::TestHost withObject(Reader{}.environmentObject(std::make_shared<Center>()));
    EXPECT_EQ(withObject.find(ui::byId("r")).text(), "toasts");
    ui::TestHost without(Reader{});
    EXPECT_EQ(without.find(ui::byId("r")).text(), "none");
}

// Clearing is a write of its own and differs from leaving the tint out: a inherits green from the
// stack, while b falls back to the accent colour.
TEST(EnvironmentTests, TintNulloptClearsAnInheritedTint) {
    ui::TestHost host(
        ui::VStack(
            {ui::Text("a").foregroundStyle(ui::ShapeStyle::tint).accessibilityIdentifier("a"),
             ui::Text("b").foregroundStyle(ui::ShapeStyle::tint).tint(std::nullopt).accessibilityIdentifier("b")})
            .tint(ui::Color::green));
    EXPECT_EQ(host.find(ui::byId("a")).foregroundColor(), ui::Color::green.resolve(ui::ColorScheme::light));
    EXPECT_EQ(host.find(ui::byId("b")).foregroundColor(), ui::Color::accentColor.resolve(ui::ColorScheme::light));
}

}  // namespace

namespace {

// Shows the colour scheme it reads.
struct SchemeLabel : ui::Component<SchemeLabel> {
    ui::View body(ui::Context& cx) const {
        const bool isDark = cx.environment().get<ui::ColorSchemeKey>() == ui::ColorScheme::dark;
        return ui::Text(isDark ? "dark" : "light").accessibilityIdentifier("scheme");
    }
};

// A writer of another key standing where one of the scheme stood (a modifier that writes the
// scheme only for some of its values, before a write of its own): the scheme is written anew,
// whatever the value the other key held compares as.
TEST(EnvironmentTests, AWriterOfAnotherKeyInTheSamePlaceWritesItsOwn) {
    struct Switching : ui::Component<Switching> {
        ui::View body(ui::Context& cx) const {
            auto isLight = cx.state<bool>("light", false);
            // Left-to-right and light are both the first value of their one-byte enumerations.
            ui::View label = SchemeLabel{}.environment<ui::LayoutDirectionKey>(ui::LayoutDirection::leftToRight);
            // Adding this write changes which key stands outermost. While off, the layout
            // direction is the outer writer; while on, the scheme takes that place and the
            // direction moves one level in. An update that matched writers by place and compared
            // only their values could take the two for equal and skip the scheme.
            if (isLight.get()) label = label.environment<ui::ColorSchemeKey>(ui::ColorScheme::light);
            return ui::VStack({ui::Toggle("Light", isLight.binding()), label});
        }
    };
    // The window is dark, so "light" can come only from the conditional write.
    ui::TestHost host(Switching{}, {.size = {300, 200}, .environment = [](ui::EnvironmentValues& e) {
                                        e.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
                                    }});
    EXPECT_EQ(host.find(ui::byId("scheme")).text(), "dark");
    host.find(ui::byLabel("Light")).tap();
    EXPECT_EQ(host.find(ui::byId("scheme")).text(), "light");
    // Switching back removes the writer, and the window's dark scheme must show through again.
    host.find(ui::byLabel("Light")).tap();
    EXPECT_EQ(host.find(ui::byId("scheme")).text(), "dark");
}

}  // namespace
