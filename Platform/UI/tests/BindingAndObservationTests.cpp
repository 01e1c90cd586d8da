#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// A tiny slider-like control: shows its binding and writes it when incremented.
struct Stepper : ui::Component<Stepper> {
    ui::Binding<int> value;
    ui::View body(ui::Context&) const {
        auto value = this->value;
        return ui::Text(std::to_string(value.get()))
            .accessibilityIdentifier("stepper")
            .accessibilityAdjustableAction([value](ui::AccessibilityAdjustmentDirection direction) {
                value.set(value.get() + (direction == ui::AccessibilityAdjustmentDirection::increment ? 5 : -5));
            });
    }
};

class Counter : public fnd::Observable {
public:
    int value() const { return value_; }
    void setValue(int value) { setProperty(value_, value); }

private:
    int value_ = 0;
};

struct Fixture {
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
    ui::Binding<int> binding{[c = counter] { return c->value(); }, [c = counter](const int& v) { c->setValue(v); }};
};

TEST(BindingTests, ControlsShowWhatTheBindingReadsAfterAWrite) {
    Fixture f;
    struct Case {
        const char* name;
        ui::Binding<int> binding;
        int expectedAfterTwoIncrements;
    };
    const Case cases[] = {
        {"plain", f.binding, 10},
        {"sanitised", f.binding.sanitized([](const int& v) { return std::min(v, 7); }), 7},
        {"refused", f.binding.refusing([](const int& v) { return v < 0; }), 0},
        {"constant", ui::Binding<int>::constant(3), 3},
    };
    for (const Case& c : cases) {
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
    auto width = whole.member(&ui::Size::width);
    width.set(140);
    EXPECT_EQ(*size, (ui::Size{140, 50}));
    auto percent =
        width.transformed<int>([](const double& w) { return int(w / 2); }, [](const int& p) { return p * 2.0; });
    EXPECT_EQ(percent.get(), 70);
    percent.set(30);
    EXPECT_EQ(size->width, 60);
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
    EXPECT_FALSE(host.window().needsFrame());
    counter->setValue(4);
    EXPECT_TRUE(host.window().needsFrame());
    EXPECT_EQ(host.find(ui::byId("n")).text(), "n=4");
    EXPECT_EQ(counter->notificationCount(), 1u);
}

// A model that says which property each change touches.
class Document : public fnd::Observable {
public:
    const std::string& title() const {
        noteRead(titleProperty);
        return title_;
    }
    void setTitle(std::string title) { setProperty(titleProperty, title_, std::move(title)); }
    int count() const {
        noteRead(countProperty);
        return count_;
    }
    void setCount(int count) { setProperty(countProperty, count_, count); }

private:
    static constexpr int titleProperty = 0;
    static constexpr int countProperty = 1;
    std::string title_ = "Draft";
    int count_ = 0;
};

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
    const Evaluations first = *evaluations;

    document->setTitle("Final");
    EXPECT_EQ(host.find(ui::byId("title")).text(), "Final");
    EXPECT_EQ(evaluations->title, first.title + 1);
    EXPECT_EQ(evaluations->count, first.count);

    // A control reads the count through its binding, as it updates.
    host.find(ui::byId("stepper")).increment();
    EXPECT_EQ(document->count(), 5);
    EXPECT_EQ(host.find(ui::byId("stepper")).text(), "5");
    EXPECT_EQ(evaluations->title, first.title + 1);

    // An equal value changes nothing; a view gone reads nothing.
    document->setTitle("Final");
    EXPECT_FALSE(host.window().needsFrame());
    host.setRootView(CountView{.document = document, .evaluations = evaluations});
    document->setTitle("Gone");
    EXPECT_EQ(evaluations->title, first.title + 1);
}

TEST(ObservationTests, APropertyReadOnlyWhileDrawingShowsItsChanges) {
    auto document = std::make_shared<Document>();
    ui::TestHost host(countBar(document));
    const auto drawsBarOf = [&](int width) {
        return host.window().displayList().dump().find("rect(0,0," + std::to_string(width) + ",4)") !=
               std::string::npos;
    };
    ASSERT_TRUE(drawsBarOf(10));
    document->setCount(7);
    host.update();
    EXPECT_TRUE(drawsBarOf(17));
}

}  // namespace
