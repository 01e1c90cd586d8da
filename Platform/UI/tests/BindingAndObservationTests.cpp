/*
 * Checks how values get from a model or a component's state to the views that show them, and which
 * views run again when a value changes. The first tests cover bindings: what a control shows after
 * a write, how a derived binding writes back to the whole, and when two bindings count as equal.
 * The rest count body runs or log what was read, change one property and compare with a baseline
 * taken after the first frame. Equality and observation meet in the last part, where a view whose
 * binding compares equal is passed over unless something it read itself has changed.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// A tiny slider-like control: shows its binding and writes it when incremented.
struct Stepper : ui::Component<Stepper> {
    // The control keeps no number of its own. What it shows is always read back through the
    // binding, so a write the binding alters or drops is visible in the text.
    ui::Binding<int> value;
    ui::View body(ui::Context&) const {
        // Copied to a local so that the action captures the binding and not this component.
        auto value = this->value;
        return ui::Text(std::to_string(value.get()))
            .accessibilityIdentifier("stepper")
            .accessibilityAdjustableAction([value](ui::AccessibilityAdjustmentDirection direction) {
                // One step is 5 in either direction, counted from what the binding reads at that
                // moment and not from the number last shown.
                value.set(value.get() + (direction == ui::AccessibilityAdjustmentDirection::increment ? 5 : -5));
            });
    }
};

// A model with one property, stored in a plain member and written through setProperty.
class Counter : public fnd::Observable {
public:
    int value() const { return value_; }
    void setValue(int value) { setProperty(value_, value); }

private:
    int value_ = 0;
};

// The binding's closures hold the counter by shared pointer, so a copy of the binding stays usable
// on its own. The cases below are all but one derived from this binding and so share one counter.
struct Fixture {
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
    ui::Binding<int> binding{[c = counter] { return c->value(); }, [c = counter](const int& v) { c->setValue(v); }};
};

TEST(BindingTests, ControlsShowWhatTheBindingReadsAfterAWrite) {
    Fixture f;
    struct Case {
        const char* name;
        ui::Binding<int> binding;
        // What the control shows after two steps of 5 from zero. The constant starts at its own
        // value.
        int expectedAfterTwoIncrements;
    };
    // Plain goes 0, 5, 10. Sanitised writes min(5, 7) = 5 and then min(10, 7) = 7. The constant
    // reads 3 whatever is written to it.
    const Case cases[] = {
        {"plain", f.binding, 10},
        {"sanitised", f.binding.sanitized([](const int& v) { return std::min(v, 7); }), 7},
        {"refused", f.binding.refusing([](const int& v) { return v < 0; }), 0},
        {"constant", ui::Binding<int>::constant(3), 3},
    };
    for (const Case& c : cases) {
        // The counter is shared by the cases, so what the one before left in it has to be cleared
        // first.
        f.counter->setValue(0);
        ui::TestHost host(Stepper{.value = c.binding});
        host.find(ui::byId("stepper")).increment();
        host.find(ui::byId("stepper")).increment();
        EXPECT_EQ(host.find(ui::byId("stepper")).text(), std::to_string(c.expectedAfterTwoIncrements)) << c.name;
    }
}

TEST(BindingTests, MemberAndTransformedBindingsWriteTheWhole) {
    auto size = std::make_shared<ui::Size>(ui::Size{100, 50});
    ui::Binding<ui::Size> whole{[size] { return *size; }, [size](const ui::Size& s) { *size = s; }};
    // A binding to one field. Writing it has to read the whole size, replace the width and write
    // the whole back, which is why the height of 50 survives the write of 140.
    auto width = whole.member(&ui::Size::width);
    width.set(140);
    EXPECT_EQ(*size, (ui::Size{140, 50}));
    // Built on the width binding, so a write passes through two steps: percent to width, then
    // width to the whole size.
    auto percent =
        width.transformed<int>([](const double& w) { return int(w / 2); }, [](const int& p) { return p * 2.0; });
    // Read as 140 / 2 = 70. The write of 30 below goes the other way and stores 30 * 2 = 60.
    EXPECT_EQ(percent.get(), 70);
    percent.set(30);
    EXPECT_EQ(size->width, 60);
}

TEST(BindingTests, BindingsAreEqualOnlyWhenKnownToReadAndWriteTheSameValue) {
    // Makes a state with a box of its own, outside any component. Two calls with equal values
    // therefore give two different states, which the cases below rely on.
    const auto stateOf = [](auto value) {
        using T = decltype(value);
        return ui::State<T>(std::make_shared<ui::detail::TypedStateBox<T>>(value));
    };
    const ui::State<double> number = stateOf(2.0);
    const ui::State<double> equalNumber = stateOf(2.0);
    // Width and height are both 2, so if the bindings to the two members compare unequal, it is
    // not because their values differ.
    const ui::State<ui::Size> size = stateOf(ui::Size{2, 2});
    const ui::State<ui::Size> equalSize = stateOf(ui::Size{2, 2});
    const ui::Binding<double> closures{[] { return 2.0; }, [](const double&) {}};
    // Changes nothing, yet a binding passed through it must not equal the one it came from:
    // equality cannot look inside a function to see that it has no effect.
    const auto same = [](const double& value) { return value; };
    struct Case {
        const char* name;
        ui::Binding<double> a;
        ui::Binding<double> b;
        bool isEqual;
    };
    // Equality goes by where a binding reads and writes, not by the value it gives at the moment.
    // Constants have no place behind them and are compared by value. A false negative only costs a
    // view an extra run, while a false positive would leave it showing the wrong value.
    const Case cases[] = {
        {"one state, bound twice", number.binding(), number.binding(), true},
        {"two states of equal values", number.binding(), equalNumber.binding(), false},
        {"one member of one state", size.binding().member(&ui::Size::width), size.binding().member(&ui::Size::width),
         true},
        {"two members of one state", size.binding().member(&ui::Size::width), size.binding().member(&ui::Size::height),
         false},
        {"one member of two states", size.binding().member(&ui::Size::width),
         equalSize.binding().member(&ui::Size::width), false},
        {"equal constants", ui::Binding<double>::constant(2), ui::Binding<double>::constant(2), true},
        {"unequal constants", ui::Binding<double>::constant(2), ui::Binding<double>::constant(3), false},
        {"a constant and a state of its value", ui::Binding<double>::constant(2), number.binding(), false},
        {"closures and their copy", closures, closures, false},
        // Writes differ, or may: what a view does with the binding is not the same.
        {"a state and its sanitised binding", number.binding(), number.binding().sanitized(same), false},
        {"a state and its animated binding", number.binding(), number.binding().animation(ui::Animation::linear()),
         false},
        {"a state transformed twice alike", number.binding().transformed<double>(same, same),
         number.binding().transformed<double>(same, same), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.isEqual) << c.name;
        // Tried the other way round as well, since equality has to be symmetric even when the two
        // bindings are of different kinds.
        EXPECT_EQ(c.b == c.a, c.isEqual) << c.name;
    }
}

TEST(ObservationTests, AChangedModelReEvaluatesTheWindow) {
    auto counter = std::make_shared<Counter>();
    struct View : ui::Component<View> {
        std::shared_ptr<Counter> counter;
        ui::View body(ui::Context&) const {
            return ui::Text("n=" + std::to_string(counter->value())).accessibilityIdentifier("n");
        }
    };
    ui::TestHost host(View{.counter = counter});
    // The host has already drawn its first frame, so the pending frame seen after the write comes
    // from the write alone.
    EXPECT_FALSE(host.window().needsFrame());
    counter->setValue(4);
    EXPECT_TRUE(host.window().needsFrame());
    // No update is called here: looking up an element brings the window up to date first.
    EXPECT_EQ(host.find(ui::byId("n")).text(), "n=4");
    EXPECT_EQ(counter->notificationCount(), 1u);
}

// A model with two properties, each in its own cell.
class Document : public fnd::Observable {
public:
    const std::string& title() const { return title_.get(); }
    void setTitle(std::string title) { title_.set(std::move(title)); }
    int count() const { return count_.get(); }
    void setCount(int count) { count_.set(count); }

private:
    // Each cell is given the document it belongs to. Because title and count are separate cells, a
    // reader of one is not run again for a change in the other.
    fnd::Observed<std::string> title_{*this, "Draft"};
    fnd::Observed<int> count_{*this, 0};
};

// How often each body ran. The views share it by pointer, since a body is const and cannot count
// in a member of its own.
struct Evaluations {
    int title = 0;
    int count = 0;
};

struct TitleView : ui::Component<TitleView> {
    std::shared_ptr<Document> document;
    std::shared_ptr<Evaluations> evaluations;
    ui::View body(ui::Context&) const {
        ++evaluations->title;
        return ui::Text(document->title()).accessibilityIdentifier("title");
    }
};

// Shows the count without reading it in this body. The read happens inside Stepper, when it calls
// the binding's getter.
struct CountView : ui::Component<CountView> {
    std::shared_ptr<Document> document;
    std::shared_ptr<Evaluations> evaluations;
    ui::View body(ui::Context&) const {
        ++evaluations->count;
        auto document = this->document;
        return Stepper{.value = ui::Binding<int>([document] { return document->count(); },
                                                 [document](const int& count) { document->setCount(count); })};
    }
};

// The count as a bar as wide, read only as the bar is drawn.
ui::View countBar(std::shared_ptr<Document> document) {
    // The read sits in the drawing closure, so no body depends on the count. A count of 0 draws a
    // bar 10 wide, a count of 7 one of 17.
    return ui::Canvas([document](ui::GraphicsContext& context, ui::Size) {
               context.fill(ui::Path(ui::Rect(0, 0, 10 + document->count(), 4)), ui::Color::red);
           })
        .frame(200, 4);
}

TEST(ObservationTests, AChangeEvaluatesAgainOnlyTheViewsThatReadWhatChanged) {
    auto document = std::make_shared<Document>();
    auto evaluations = std::make_shared<Evaluations>();
    ui::TestHost host(ui::VStack({TitleView{.document = document, .evaluations = evaluations},
                                  CountView{.document = document, .evaluations = evaluations}}));
    // A copy of the counts after the first frame. Later checks are made against it, so they do not
    // depend on how many runs the first frame took.
    const Evaluations first = *evaluations;

    document->setTitle("Final");
    EXPECT_EQ(host.find(ui::byId("title")).text(), "Final");
    EXPECT_EQ(evaluations->title, first.title + 1);
    // The neighbour in the same stack did not run, so the title change was not handled by
    // evaluating the whole window again.
    EXPECT_EQ(evaluations->count, first.count);

    // A control reads the count through its binding, as it updates.
    host.find(ui::byId("stepper")).increment();
    EXPECT_EQ(document->count(), 5);
    EXPECT_EQ(host.find(ui::byId("stepper")).text(), "5");
    EXPECT_EQ(evaluations->title, first.title + 1);

    // An equal value changes nothing; a view gone reads nothing.
    document->setTitle("Final");
    // Setting the title it already has must not even ask for a frame, let alone run a body.
    EXPECT_FALSE(host.window().needsFrame());
    // The new root has no title view. The next change of title therefore has no reader left, and
    // the count of title runs stays where it was.
    host.setRootView(CountView{.document = document, .evaluations = evaluations});
    document->setTitle("Gone");
    EXPECT_EQ(evaluations->title, first.title + 1);
}

// Who read the title, what they read, and how often a bystander reading the count ran. Views
// hold the document weakly, so it may go away under them.
struct Probe {
    std::shared_ptr<Document> document = std::make_shared<Document>();
    std::shared_ptr<std::vector<std::string>> titlesRead = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> bystanderRuns = std::make_shared<int>(0);

    // The title, noted as read (nothing once the document is gone).
    std::function<std::string()> readTitle() const {
        // Captures the document weakly and the log strongly, so a view holding this closure does
        // not keep the document alive. The lock holds it for the length of the read, and each
        // successful read is logged.
        return [document = std::weak_ptr<Document>(document), read = titlesRead] {
            const auto alive = document.lock();
            if (!alive) return std::string("gone");
            read->push_back(alive->title());
            return read->back();
        };
    }
};

// Claims to be equal to any other reader, so an evaluation of its parent is no reason to run it.
// What makes it run again is its own read of the title.
struct TitleReader : ui::Component<TitleReader> {
    std::function<std::string()> readTitle;
    bool operator==(const TitleReader&) const { return true; }
    ui::View body(ui::Context&) const { return ui::Text(readTitle()).accessibilityIdentifier("title"); }
};

// Reads the title too, and holds a reader that compares equal whatever the parent evaluates.
struct ParentOfEqualReader : ui::Component<ParentOfEqualReader> {
    std::weak_ptr<Document> document;
    std::function<std::string()> readTitle;
    ui::View body(ui::Context&) const {
        const auto alive = document.lock();
        // Parent and child both read the title. When it changes the parent runs and hands over a
        // child that compares equal, yet the child must still show the new title.
        return ui::VStack({ui::Text(alive ? alive->title() : ""), TitleReader{.readTitle = readTitle}});
    }
};

// Reads the count and never the title, so a change of title must leave its number of runs
// untouched.
struct Bystander : ui::Component<Bystander> {
    std::weak_ptr<Document> document;
    std::shared_ptr<int> runs;
    ui::View body(ui::Context&) const {
        ++*runs;
        const auto alive = document.lock();
        return ui::Text(std::to_string(alive ? alive->count() : 0));
    }
};

// As wide as ten points a letter of the title, measured as the layout asks.
struct TitleWideLayout : ui::Layout {
    explicit TitleWideLayout(std::function<std::string()> readTitle) : readTitle(std::move(readTitle)) {}
    std::function<std::string()> readTitle;
    ui::Size sizeThatFits(const ui::ProposedSize&, const ui::LayoutSubviews&) const override {
        // "Draft" has 5 letters and measures 50 points, "Published" has 9 and measures 90. The
        // title is read here and in no body, so the layout pass itself has to be observed.
        return {10.0 * double(readTitle().size()), 20};
    }
    // Places nothing: only the read during measuring matters to this test.
    void placeSubviews(const ui::Rect&, const ui::ProposedSize&, const ui::LayoutSubviews&) const override {}
};

// Reads the title in every place a view can be asked for content here, then changes it once. The
// readers must see the new title and the bystander beside them must not run.
TEST(ObservationTests, ReadersOfAChangedPropertyRunAgainAndOthersDoNot) {
    struct Case {
        const char* name;
        std::function<ui::View(const Probe&)> reader;
        int windows = 1;
        // After the first frame, before the title changes: the document the views read may go.
        bool documentGoes = false;
    };
    const Case cases[] = {
        {"in a body", [](const Probe& p) { return TitleReader{.readTitle = p.readTitle()}; }},
        {"in a geometry reader",
         [](const Probe& p) {
             return ui::GeometryReader([read = p.readTitle()](const ui::GeometryProxy&) { return ui::Text(read()); });
         }},
        {"in a lazy row",
         [](const Probe& p) {
             // Only row 3 of 200 reads the title. It is near the top, so it is among the rows made
             // for the first frame.
             return ui::ScrollView(ui::LazyVStack({ui::ForEach::indices(200, [read = p.readTitle()](int index) {
                 return index == 3 ? ui::Text(read()) : ui::Text("row " + std::to_string(index));
             })}));
         }},
        {"during layout",
         [](const Probe& p) { return ui::CustomLayout(TitleWideLayout(p.readTitle()), {ui::Text("x")}); }},
        {"while drawing",
         [](const Probe& p) {
             return ui::Canvas([read = p.readTitle()](ui::GraphicsContext& context, ui::Size) {
                 context.fill(ui::Path(ui::Rect(0, 0, double(read().size()), 4)), ui::Color::red);
             });
         }},
        {"in an ==-equal child",
         [](const Probe& p) { return ParentOfEqualReader{.document = p.document, .readTitle = p.readTitle()}; }},
        {"by two windows", [](const Probe& p) { return TitleReader{.readTitle = p.readTitle()}; }, 2},
        {"by a model that goes away", [](const Probe& p) { return TitleReader{.readTitle = p.readTitle()}; }, 1, true},
    };
    for (const Case& c : cases) {
        Probe probe;
        // Hosts are held by pointer in a vector that lives for the whole case, so all windows are
        // open when the title changes.
        std::vector<std::unique_ptr<ui::TestHost>> hosts;
        // The windows share one probe, so the reads of both end up in the same log and the
        // bystanders in the same count.
        for (int i = 0; i < c.windows; ++i)
            hosts.push_back(std::make_unique<ui::TestHost>(
                ui::VStack({c.reader(probe), Bystander{.document = probe.document, .runs = probe.bystanderRuns}})));
        // If the title was not read in the first frame the case would prove nothing, so the test
        // stops here.
        ASSERT_FALSE(probe.titlesRead->empty()) << c.name;
        // The probe holds the one lasting strong reference, so this assignment destroys the old
        // document while the views that read it are still on screen.
        if (c.documentGoes) {
            // A new document may take the place of the old: its changes are no one's.
            probe.document = std::make_shared<Document>();
        }
        // Both baselines are taken just before the change, so reads from the first frame are left
        // out.
        const std::size_t readsBefore = probe.titlesRead->size();
        const int bystanderBefore = *probe.bystanderRuns;

        probe.document->setTitle("Published");
        for (auto& host : hosts) host->update();

        // Only the reads made since the baseline.
        const std::vector<std::string> readsAfter(probe.titlesRead->begin() + std::ptrdiff_t(readsBefore),
                                                  probe.titlesRead->end());
        if (c.documentGoes) {
            // The change was made to the new document, which no view has read, so none may run for
            // it.
            EXPECT_TRUE(readsAfter.empty()) << c.name;
        } else {
            // A lower bound, as a single update may read more than once, for example when a layout
            // is measured repeatedly.
            EXPECT_GE(readsAfter.size(), std::size_t(c.windows)) << c.name;
            // All the new reads must give the new title. One "Draft" among them would mean that a
            // view ran before the value was in place.
            EXPECT_EQ(std::count(readsAfter.begin(), readsAfter.end(), "Published"), std::ptrdiff_t(readsAfter.size()))
                << c.name;
        }
        EXPECT_EQ(*probe.bystanderRuns, bystanderBefore) << c.name;
    }
}

// Shows the number it is bound to, counting its runs: equal to its last evaluation whenever its
// binding is.
struct BoundNumber : ui::Component<BoundNumber> {
    ui::Binding<double> number;
    std::shared_ptr<int> runs;
    // Compares the binding and the shared counter's address. A new evaluation of the owner makes a
    // new binding to the same member of the same state, which compares equal, so this view can be
    // passed over.
    bool operator==(const BoundNumber&) const = default;
    ui::View body(ui::Context&) const {
        ++*runs;
        return ui::Text(std::to_string(int(number.get()))).accessibilityIdentifier("number");
    }
};

// Passes the binding on, unread.
struct NumberRelay : ui::Component<NumberRelay> {
    // Never read here, only handed down. When the width changes this view still compares equal, so
    // the view inside has to be reached through its own read.
    ui::Binding<double> number;
    std::shared_ptr<int> runs;
    bool operator==(const NumberRelay&) const = default;
    ui::View body(ui::Context&) const { return BoundNumber{.number = number, .runs = runs}; }
};

// Owns a size and a caption, and shows the width through what `show` makes of a binding to it.
struct SizeOwner : ui::Component<SizeOwner> {
    // Lets each case decide what stands between the owner and the view that shows the number.
    std::function<ui::View(ui::Binding<double>)> show;
    ui::View body(ui::Context& cx) const {
        // Two separate states in one component: the caption can change while the size, and so the
        // binding to its width, stays as it is.
        const auto size = cx.state<ui::Size>("size", ui::Size{10, 4});
        const auto caption = cx.state<std::string>("caption", "Width");
        return ui::VStack({ui::Text(caption.get()).accessibilityIdentifier("caption"),
                           ui::Button("Rename", [caption] { caption.set("Breadth"); }),
                           ui::Button("Widen",
                                      [size] {
                                          // Writes a whole new size with the old height, so the
                                          // width goes from 10 to 11.
                                          size.set({size->width + 1, size->height});
                                      }),
                           show(size.binding().member(&ui::Size::width))});
    }
};

TEST(ObservationTests, AViewBoundToItsOwnersStateRunsAgainWhenTheStateChangesAndOnlyThen) {
    struct Case {
        const char* name;
        std::function<ui::View(ui::Binding<double>, std::shared_ptr<int>)> show;
    };
    const Case cases[] = {
        {"as its child", [](ui::Binding<double> width,
                            std::shared_ptr<int> runs) { return BoundNumber{.number = width, .runs = runs}; }},
        {"through an equal view between",
         [](ui::Binding<double> width, std::shared_ptr<int> runs) {
             return NumberRelay{.number = width, .runs = runs};
         }},
    };
    for (const Case& c : cases) {
        auto runs = std::make_shared<int>(0);
        // The case is captured by reference, which holds because the array outlives the host. The
        // counter is captured by value and so shared with the views.
        ui::TestHost host(SizeOwner{.show = [&c, runs](ui::Binding<double> width) { return c.show(width, runs); }});
        const int first = *runs;

        host.find(ui::byLabel("Rename")).tap();
        EXPECT_EQ(host.find(ui::byId("caption")).text(), "Breadth") << c.name;
        // Changing the caption runs the owner's body, which makes the child anew with an equal
        // binding. The number of runs must not move.
        EXPECT_EQ(*runs, first) << c.name << ": the owner ran again, and the view bound to the width with it";

        host.find(ui::byLabel("Widen")).tap();
        EXPECT_EQ(host.find(ui::byId("number")).text(), "11") << c.name;
        // Exactly one more run: the view must not run once for its own read and again because its
        // owner ran.
        EXPECT_EQ(*runs, first + 1) << c.name;
    }
}

TEST(ObservationTests, APropertyReadOnlyWhileDrawingShowsItsChanges) {
    auto document = std::make_shared<Document>();
    ui::TestHost host(countBar(document));
    // Looks for the bar in the text of the display list. The comma after the width ends the
    // number, so asking for 1 would not match a bar of 17.
    const auto drawsBarOf = [&](int width) {
        return host.window().displayList().dump().find("rect(0,0," + std::to_string(width) + ",4)") !=
               std::string::npos;
    };
    ASSERT_TRUE(drawsBarOf(10));
    // No body reads the count, so the redraw can only come from the read made while drawing: 10 +
    // 7 gives the 17 expected below.
    document->setCount(7);
    host.update();
    EXPECT_TRUE(drawsBarOf(17));
}

}  // namespace
