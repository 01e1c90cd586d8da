/*
 * Drives a hosted accordion as a user would and checks what it shows, what it writes back and how
 * it is laid out. FaqScreen plays the app: it keeps the open set as state and hands the accordion
 * a binding that logs each write in a shared Caller. Taps travel through that binding, and the
 * state change rebuilds the screen. The opened content is a probe that notes the transaction it
 * was first built in, which lets a test see whether the opening was animated.
 */
#include "DODivadComponents/PelyxAccordion.h"

#include <memory>

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Transaction.h"

using kit_test::Conditions;

namespace {

struct Faq {
    std::string id;
    std::string question;
};

// The order matters to the single mode tests: where several sections are open, the one listed
// first here is kept.
const std::vector<Faq> faqs{{"a", "Shipping"}, {"b", "Returns"}, {"c", "Warranty"}};

using IDs = std::unordered_set<std::string>;

// What the content of an opened section saw of the change that opened it.
struct SeenTransaction {
    bool hasAnimation = false;
    bool disablesAnimations = false;
    bool wasSeen = false;
};

// Stands in for a section's answer. It shows its text and reports through the shared record, as a
// component's body is const and cannot keep the result itself.
struct TransactionProbe : ui::Component<TransactionProbe> {
    std::shared_ptr<SeenTransaction> seen;
    std::string text;
    ui::View body(ui::Context& cx) const {
        // Only the first build is recorded. Later rebuilds, for instance during an animation,
        // would otherwise overwrite the transaction that opened the section.
        if (!seen->wasSeen) {
            seen->wasSeen = true;
            seen->hasAnimation = cx.transaction().animation.has_value();
            seen->disablesAnimations = cx.transaction().disablesAnimations;
        }
        return ui::Text(text);
    }
};

// The caller of an accordion: it owns the open set as state and records every write.
struct Caller {
    IDs initial;
    // Every set the accordion wrote, oldest first. It stays empty as long as the accordion only
    // reads.
    std::vector<IDs> writes;
    std::shared_ptr<SeenTransaction> seen = std::make_shared<SeenTransaction>();
};

struct FaqScreen : ui::Component<FaqScreen> {
    std::shared_ptr<Caller> caller;
    std::vector<Faq> items;
    PelyxAccordionMode mode = PelyxAccordionMode::multiple;
    PelyxAccordionStyle style = PelyxAccordionStyle::plain;

    ui::View body(ui::Context& cx) const {
        // The initial set is only the starting value; after the first write the state holds the
        // accordion's own set.
        auto open = cx.state<IDs>("open", caller->initial);
        // Reading goes straight to the state, while writing logs the set first and then stores it.
        // Without the store the accordion would never see its change and the tapped section would
        // not open.
        ui::Binding<IDs> recorded([open] { return open.get(); },
                                  [open, caller = caller](const IDs& next) {
                                      caller->writes.push_back(next);
                                      open.set(next);
                                  });
        const auto seen = caller->seen;
        return ui::View(
                   PelyxAccordion::over(
                       items, recorded, [](const Faq& faq) { return ui::Text(faq.question); },
                       [seen](const Faq& faq) { return TransactionProbe{.seen = seen, .text = "Answer " + faq.id}; },
                       mode, style))
            .accessibilityIdentifier("accordion");
    }
};

std::unique_ptr<ui::TestHost> showFaqs(const std::shared_ptr<Caller>& caller, PelyxAccordionMode mode,
                                       Conditions conditions = {},
                                       PelyxAccordionStyle style = PelyxAccordionStyle::plain,
                                       std::vector<Faq> items = faqs) {
    return kit_test::host(FaqScreen{.caller = caller, .items = std::move(items), .mode = mode, .style = style},
                          conditions);
}

std::size_t hairlines(ui::TestHost& host) {
    std::size_t count = 0;
    // A hairline is recognised by its shape alone: a fill whose bounding box is exactly one point
    // high. Any other fill of that height would be counted too.
    for (const auto* fill : host.displayList().all<ui::display::FillPath>())
        count += fill->path.boundingRect().height() == 1 ? 1 : 0;
    return count;
}

}  // namespace

TEST(PelyxAccordionTests, ShowsTheNormalisedSetWithoutWritingItBack) {
    // Normalising drops z, which has no section, and in single mode keeps a rather than c, because
    // a comes first in faqs.
    auto caller = std::make_shared<Caller>(Caller{.initial = {"c", "a", "z"}});
    auto shown = showFaqs(caller, PelyxAccordionMode::single);
    EXPECT_TRUE(shown->find(ui::byText("Answer a")).exists());
    EXPECT_FALSE(shown->find(ui::byText("Answer c")).exists());
    EXPECT_EQ(shown->find(ui::byLabel("Shipping")).value(), "expanded");
    EXPECT_EQ(shown->find(ui::byLabel("Warranty")).value(), "collapsed");
    // Showing a cleaned-up set must not change the caller's data; only a user's action may write.
    EXPECT_TRUE(caller->writes.empty());
}

TEST(PelyxAccordionTests, TheFirstChangeStartsFromTheNormalisedSet) {
    auto single = std::make_shared<Caller>(Caller{.initial = {"c", "a", "z"}});
    auto shown = showFaqs(single, PelyxAccordionMode::single);
    shown->find(ui::byLabel("Returns")).tap();
    // Lets the change finish, so the closing answer has gone by the time its absence is checked.
    shown->advance(std::chrono::seconds(1));
    ASSERT_EQ(single->writes.size(), 1u);
    EXPECT_EQ(single->writes.back(), IDs{"b"});
    EXPECT_TRUE(shown->find(ui::byText("Answer b")).exists());
    EXPECT_FALSE(shown->find(ui::byText("Answer a")).exists());

    auto multiple = std::make_shared<Caller>(Caller{.initial = {"a", "z"}});
    auto many = showFaqs(multiple, PelyxAccordionMode::multiple);
    many->find(ui::byLabel("Warranty")).tap();
    // The start set {a, z} counts as {a}, so opening c writes {a, c}. Had the raw set been used, z
    // would turn up here.
    EXPECT_EQ(multiple->writes.back(), (IDs{"a", "c"}));
    many->find(ui::byLabel("Shipping")).tap();
    // The second tap closes a, which leaves c alone. It builds on the set written by the first
    // tap.
    EXPECT_EQ(multiple->writes.back(), IDs{"c"});
    EXPECT_EQ(multiple->writes.size(), 2u);
}

TEST(PelyxAccordionTests, SectionsAreSeparatedByHairlinesButTheLastHasNone) {
    auto caller = std::make_shared<Caller>();
    auto shown = showFaqs(caller, PelyxAccordionMode::multiple, {.theme = kit_test::paletteTheme()});
    // Three sections have two gaps between them, so two lines; the single section below has no gap
    // and no line.
    EXPECT_EQ(hairlines(*shown), 2u);
    auto one = showFaqs(caller, PelyxAccordionMode::multiple, {.theme = kit_test::paletteTheme()},
                        PelyxAccordionStyle::plain, {faqs.front()});
    EXPECT_EQ(hairlines(*one), 0u);
}

TEST(PelyxAccordionTests, OpeningAnimatesWithTheThemeUnlessMotionIsReduced) {
    struct Case {
        const char* name;
        Conditions conditions;
        bool animates;
    };
    const Case cases[] = {
        {"motion", {}, true},
        {"kit override", {.reduceMotion = true}, false},
        {"system setting", {.systemReducesMotion = true}, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new caller, because the probe's record is filled only once.
        auto caller = std::make_shared<Caller>();
        auto shown = showFaqs(caller, PelyxAccordionMode::multiple, c.conditions);
        shown->find(ui::byLabel("Returns")).tap();
        // The record starts with both flags false, so without this check a probe that never ran
        // would look like an opening without animation.
        ASSERT_TRUE(caller->seen->wasSeen) << c.name;
        EXPECT_EQ(caller->seen->hasAnimation, c.animates) << c.name;
        // Under reduced motion it is not enough that no animation is set; the transaction must
        // also switch animations off.
        EXPECT_EQ(caller->seen->disablesAnimations, !c.animates) << c.name;
    }
}

TEST(PelyxAccordionTests, GroupedStyleInsetsTheSectionsOnTheOpaqueSurface) {
    auto caller = std::make_shared<Caller>();
    // Without sections only the insets are left, so the frame measures them directly: 2 × 16 = 32
    // wide and 2 × 4 = 8 high.
    auto empty = showFaqs(caller, PelyxAccordionMode::multiple, {}, PelyxAccordionStyle::grouped, {});
    EXPECT_EQ(empty->find(ui::byId("accordion")).frame().size,
              (ui::Size{32, 8}));  // md on the sides, xxs above and below

    // The grouped surface has to stay opaque even when the kit's override explicitly allows
    // transparency.
    for (Conditions conditions : {Conditions{}, Conditions{.reduceTransparency = false}}) {
        auto grouped = showFaqs(caller, PelyxAccordionMode::multiple, conditions, PelyxAccordionStyle::grouped);
        EXPECT_TRUE(grouped->displayList().all<ui::display::GlassRegion>().empty());
        const ui::Rect frame = grouped->find(ui::byId("accordion")).frame();
        const ui::Rect first = grouped->find(ui::byLabel("Shipping")).frame();
        EXPECT_DOUBLE_EQ(first.minX() - frame.minX(), 16);
        // The 4 is the inset of the surface, as in the empty case, and the 12 is the space the
        // section adds above its label.
        EXPECT_DOUBLE_EQ(first.minY() - frame.minY(), 4 + 12);
    }
}

TEST(PelyxAccordionTests, LabelsAreHeadlinesAtLeast28PointsHigh) {
    auto caller = std::make_shared<Caller>();
    auto shown = showFaqs(caller, PelyxAccordionMode::multiple);
    EXPECT_EQ(shown->find(ui::byText("Shipping")).font().weight, 600);
    // The height is measured on the element found by its label, not on the bare text as the weight
    // is.
    EXPECT_GE(shown->find(ui::byLabel("Shipping")).frame().height(), 28);
}
