// A view whose size changes after the window opened: what the window lays out, draws and tells
// assistive technologies is what a window opened in the final state shows, however far the
// change has to reach (lazy containers, scroll extents, containers measured in an earlier
// pass).

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/UI.h"

namespace {

void expectShowsWhatAFreshWindowShows(ui::TestHost& changed, ui::TestHost& fresh) {
    EXPECT_EQ(changed.dumpLayout(), fresh.dumpLayout());
    EXPECT_EQ(changed.displayList().dump(), fresh.displayList().dump());
    EXPECT_EQ(changed.dumpAccessibility(), fresh.dumpAccessibility());
}

// The containers a column of rows can stand in.
enum class Column : std::uint8_t { vstack, lazyVStack, lazyVGrid, twoColumnGrid, lazyHStack };

const char* name(Column column) {
    switch (column) {
        case Column::vstack: return "VStack";
        case Column::lazyVStack: return "LazyVStack";
        case Column::lazyVGrid: return "LazyVGrid";
        case Column::twoColumnGrid: return "two-column LazyVGrid";
        case Column::lazyHStack: return "LazyHStack";
    }
    return "";
}

ui::View column(Column kind, std::vector<ui::View> rows) {
    switch (kind) {
        case Column::vstack: return ui::VStack(ui::HorizontalAlignment::leading, 8, std::move(rows));
        case Column::lazyVStack: return ui::LazyVStack(ui::HorizontalAlignment::leading, 8, std::move(rows));
        case Column::lazyVGrid:
            return ui::LazyVGrid({ui::GridItem::flexible()}, ui::HorizontalAlignment::leading, 8, std::move(rows));
        case Column::twoColumnGrid:
            return ui::LazyVGrid({ui::GridItem::flexible(), ui::GridItem::flexible()}, ui::HorizontalAlignment::leading,
                                 8, std::move(rows));
        case Column::lazyHStack: return ui::LazyHStack(ui::VerticalAlignment::top, 8, std::move(rows));
    }
    return ui::EmptyView();
}

// A row of one line, or of two once it shows its details.
ui::View row(int index, bool showsDetails) {
    std::vector<ui::View> lines{ui::Text("Event " + std::to_string(index))};
    if (showsDetails) lines.push_back(ui::Text("Details of event " + std::to_string(index) + "\nand a second line"));
    return ui::VStack(ui::HorizontalAlignment::leading, 4, std::move(lines))
        .padding(4)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// A row whose details it shows itself, switched by a tap on it.
struct DetailedRow : ui::Component<DetailedRow> {
    int index = 0;
    bool startsDetailed = false;
    ui::View body(ui::Context& cx) const {
        auto isDetailed = cx.state<bool>("detailed", startsDetailed);
        return row(index, isDetailed.get())
            .contentShape(ui::Rectangle())
            .onTapGesture([isDetailed] { isDetailed.set(!isDetailed.get()); })
            .accessibilityIdentifier("row-" + std::to_string(index));
    }
    bool operator==(const DetailedRow&) const = default;
};

// Three rows in a column in a card, under a button that shows or hides every row's details
// (the screen's state), or rows that each switch their own (each row's state); a label under
// the card shows where the card ends.
struct Timeline : ui::Component<Timeline> {
    Column kind = Column::vstack;
    bool isScrolled = false;
    bool rowsKeepTheirOwn = false;
    bool startsDetailed = false;
    ui::View body(ui::Context& cx) const {
        auto isDetailed = cx.state<bool>("detailed", startsDetailed);
        std::vector<int> indexes{0, 1, 2};
        const bool rowsKeepTheirOwn = this->rowsKeepTheirOwn;
        const bool detailed = isDetailed.get();
        const bool startsDetailed = this->startsDetailed;
        ui::View rows = column(kind, {ui::ForEach(
                                         indexes, [](int i) { return i; },
                                         [=](int i) -> ui::View {
                                             if (rowsKeepTheirOwn)
                                                 return DetailedRow{.index = i, .startsDetailed = startsDetailed};
                                             return row(i, detailed);
                                         })});
        ui::View card =
            rows.padding(12).background(ui::RoundedRectangle(12).fill(ui::Color::gray)).accessibilityIdentifier("card");
        if (isScrolled) card = ui::ScrollView(card).frame(std::nullopt, 160);
        return ui::VStack(ui::HorizontalAlignment::leading, 10,
                          {ui::Button("Details", [isDetailed] { isDetailed.set(!isDetailed.get()); }), card,
                           ui::Text("Below the card")})
            .padding(10);
    }
    bool operator==(const Timeline&) const = default;
};

// A page of a long paragraph over a canvas that takes any height above its least, read in a
// window resized back and forth: each size shows what a window opened at it shows, though the
// page answered it in an earlier layout.
TEST(SizeChangeTests, AStackPlacedAtASizeItAnsweredBeforeArrangesItsSubviewsAsThen) {
    const auto page = [] {
        std::string paragraph;
        for (int i = 0; i < 24; ++i) paragraph += "A sentence of the documentation. ";
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12,
                                         {ui::Text(paragraph).accessibilityIdentifier("paragraph"),
                                          ui::Color::gray.frame({.minHeight = 120}).accessibilityIdentifier("canvas")})
                                  .padding(16));
    };
    ui::TestHost host(page(), {.size = {400, 600}});
    for (const ui::Size size : {ui::Size{640, 600}, ui::Size{400, 600}, ui::Size{640, 600}, ui::Size{520, 600}}) {
        host.setSize(size);
        ui::TestHost fresh(page(), {.size = size});
        expectShowsWhatAFreshWindowShows(host, fresh);
    }
}

// A page whose part switches between a short note and a long paragraph over a canvas that
// takes any height above its least, as a tab does: the part lays out in place first, and its
// page with it once its size turns out to change.
struct SwitchingPart : ui::Component<SwitchingPart> {
    bool startsLong = false;
    ui::View body(ui::Context& cx) const {
        auto isLong = cx.state<bool>("long", startsLong);
        const ui::View toggle = ui::Button("Switch", [isLong] { isLong.set(!isLong.get()); });
        if (!isLong.get()) return ui::VStack(ui::HorizontalAlignment::leading, 8, {toggle, ui::Text("A short note.")});
        std::string paragraph;
        for (int i = 0; i < 24; ++i) paragraph += "A sentence of the documentation. ";
        return ui::VStack(ui::HorizontalAlignment::leading, 8,
                          {toggle, ui::VStack(ui::HorizontalAlignment::leading, 12,
                                              {ui::Text(paragraph), ui::Color::gray.frame({.minHeight = 120})})
                                       .padding(16)
                                       .background(ui::Color::white)});
    }
    bool operator==(const SwitchingPart&) const = default;
};

TEST(SizeChangeTests, APartThatChangesSizeIsPlacedAsItWasMeasuredWhereItWasLaidOutInPlace) {
    const auto page = [](bool startsLong) {
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12,
                                         {ui::Text("Title").font(ui::Font::title),
                                          SwitchingPart{.startsLong = startsLong}, ui::Text("Footer")})
                                  .padding(16));
    };
    for (const bool startsLong : {false, true}) {
        ui::TestHost host(page(startsLong), {.size = {480, 600}});
        host.find(ui::byLabel("Switch")).activate();
        ui::TestHost fresh(page(!startsLong), {.size = {480, 600}});
        expectShowsWhatAFreshWindowShows(host, fresh);
    }
}

// A list of rows whose last is shorter than the others, in a scroll view.
struct ResultList : ui::Component<ResultList> {
    ui::View body(ui::Context&) const {
        return ui::ScrollView(
                   ui::LazyVStack(
                       ui::HorizontalAlignment::leading, 0,
                       {ui::ForEach::indices(
                           4, [](int i) { return ui::Text(i == 3 ? "The last place" : "A place\nand its street"); })}))
            .frame(std::nullopt, 300);
    }
    bool operator==(const ResultList&) const = default;
};

// The list inside content a reader builds as it is laid out: placing the rows finds the list's
// size other than the first row let it estimate, and every container up to the window lays
// out again, through the views that only stand for their content.
TEST(SizeChangeTests, ALazyStackBuiltWhileLayingOutTellsEveryAncestorItsSize) {
    ui::TestHost host(ui::GeometryReader([](const ui::GeometryProxy&) {
                          return ui::VStack({ResultList{}, ui::Text("Below the list")}).padding(8);
                      }),
                      {.size = {400, 500}});
    const std::optional<ui::UpdateDifference> difference = host.differenceFromWholeEvaluation();
    EXPECT_FALSE(difference) << difference->description();
}

struct SizeChangeCase {
    Column kind;
    bool isScrolled;
    bool rowsKeepTheirOwn;
    bool startsDetailed;
};

void PrintTo(const SizeChangeCase& c, std::ostream* out) {
    *out << name(c.kind) << (c.isScrolled ? " in a scroll view" : "")
         << (c.rowsKeepTheirOwn ? ", rows switched one by one" : ", rows switched together")
         << (c.startsDetailed ? ", shrinking" : ", growing");
}

class RowsThatGrowOrShrink : public ::testing::TestWithParam<SizeChangeCase> {};

TEST_P(RowsThatGrowOrShrink, LayOutTheirContainerAsAWindowOpenedInTheFinalState) {
    const SizeChangeCase& c = GetParam();
    const auto timeline = [&](bool detailed) {
        return Timeline{.kind = c.kind,
                        .isScrolled = c.isScrolled,
                        .rowsKeepTheirOwn = c.rowsKeepTheirOwn,
                        .startsDetailed = detailed};
    };
    constexpr ui::Size window{420, 420};
    ui::TestHost host(timeline(c.startsDetailed), {.size = window});
    if (c.rowsKeepTheirOwn) {
        for (int i = 0; i < 3; ++i) host.find(ui::byId("row-" + std::to_string(i))).tap();
    } else {
        host.find(ui::byLabel("Details")).activate();
    }
    ui::TestHost fresh(timeline(!c.startsDetailed), {.size = window});
    expectShowsWhatAFreshWindowShows(host, fresh);
    EXPECT_NE(host.find(ui::byId("card")).frame().height(),
              ui::TestHost(timeline(c.startsDetailed), {.size = window}).find(ui::byId("card")).frame().height());

    // And back.
    if (c.rowsKeepTheirOwn) {
        for (int i = 0; i < 3; ++i) host.find(ui::byId("row-" + std::to_string(i))).tap();
    } else {
        host.find(ui::byLabel("Details")).activate();
    }
    ui::TestHost back(timeline(c.startsDetailed), {.size = window});
    expectShowsWhatAFreshWindowShows(host, back);
}

std::vector<SizeChangeCase> sizeChangeCases() {
    std::vector<SizeChangeCase> cases;
    for (Column kind :
         {Column::vstack, Column::lazyVStack, Column::lazyVGrid, Column::twoColumnGrid, Column::lazyHStack})
        for (bool isScrolled : {false, true})
            for (bool rowsKeepTheirOwn : {false, true})
                for (bool startsDetailed : {false, true})
                    cases.push_back({kind, isScrolled, rowsKeepTheirOwn, startsDetailed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Containers, RowsThatGrowOrShrink, ::testing::ValuesIn(sizeChangeCases()));

}  // namespace
