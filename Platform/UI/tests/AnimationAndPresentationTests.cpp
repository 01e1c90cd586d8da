/*
 * Drives animations, transitions and presentation layers in a test host whose clock moves only
 * when a test advances it, so the state halfway through can be checked with plain arithmetic. The
 * usual path is that a component reads a shared model in its body, the test changes the model and
 * advances the host, and the display list or the element tree shows the result. The animation
 * tests look at drawn fills and layers. The presentation tests click and dismiss, then check which
 * layers remain and what was written back.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// The one flag the views here switch on. A test keeps a shared pointer to the model and changes it
// from outside, and setProperty is the route by which views that read it learn of the change.
class Model : public fnd::Observable {
public:
    bool flag() const { return flag_; }
    void setFlag(bool value) { setProperty(flag_, value); }

private:
    bool flag_ = false;
};

// The frame of the first filled rectangle drawn.
ui::Rect firstFill(ui::TestHost& host) {
    const auto fills = host.displayList().all<ui::display::FillPath>();
    // With nothing filled the result is an empty rectangle, so a width check fails with a plain
    // number and front() is never called on an empty list.
    return fills.empty() ? ui::Rect() : fills.front()->path.boundingRect();
}

TEST(AnimationTests, WithAnimationInterpolatesFramesOnTheClock) {
    auto model = std::make_shared<Model>();
    struct Box : ui::Component<Box> {
        std::shared_ptr<Model> model;
        ui::View body(ui::Context&) const {
            // The inner frame is the one that changes, from 20 to 100 points. The outer one fills
            // the host's 200 points and holds the box at the leading edge.
            return ui::Color::red.frame(model->flag() ? 100.0 : 20.0, 20)
                .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
        }
    };
    ui::TestHost host(Box{.model = model}, {.size = {200, 20}});
    // The box has no animation modifier, so the change must be made inside this closure to be
    // animated.
    ui::withAnimation(ui::Animation::linear(1), [&] { model->setFlag(true); });
    host.update();
    // The clock has not moved yet, so the box is still drawn at its old width although the model
    // already holds the new value.
    EXPECT_NEAR(firstFill(host).width(), 20, 0.5);
    host.advance(0.5s);
    // Half of a one second linear animation: 20 + 0.5 * (100 - 20) = 60.
    EXPECT_NEAR(firstFill(host).width(), 60, 2);
    host.advance(0.6s);
    // At 1.1 s the animation is over and the width is held at 100, not carried past it. The window
    // then asks for no more frames, so a finished animation does not keep it drawing.
    EXPECT_NEAR(firstFill(host).width(), 100, 0.01);
    EXPECT_FALSE(host.window().needsFrame());
}

TEST(AnimationTests, ValueBoundAnimationAppliesOnlyWhenItsValueChanges) {
    auto model = std::make_shared<Model>();
    struct Box : ui::Component<Box> {
        std::shared_ptr<Model> model;
        ui::View body(ui::Context&) const {
            // The animation is tied to the flag, so a plain setFlag with no withAnimation around
            // it is enough to make the opacity fade.
            return ui::Color::red.frame(20, 20)
                .opacity(model->flag() ? 0.0 : 1.0)
                .animation(ui::Animation::linear(1), model->flag());
        }
    };
    ui::TestHost host(Box{.model = model}, {.size = {20, 20}});
    model->setFlag(true);
    host.advance(0.5s);
    // A partly transparent view is drawn through a pushed layer, so the opacity is read there. At
    // 0.5 s it is halfway from 1 to 0.
    const auto layers = host.displayList().all<ui::display::PushLayer>();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_NEAR(layers.front()->opacity, 0.5, 0.05);
}

TEST(TransitionTests, RemovedViewsLeaveThroughTheirTransitionWithoutTakingInput) {
    auto model = std::make_shared<Model>();
    model->setFlag(true);
    int taps = 0;
    struct Screen : ui::Component<Screen> {
        std::shared_ptr<Model> model;
        int* taps;
        ui::View body(ui::Context&) const {
            // The pointer is copied to a local so that the tap closure holds the counter itself
            // and not this component, which may be gone when the tap comes.
            int* counter = taps;
            return ui::ZStack({ui::when(model->flag(), [&] {
                return ui::Color::red.frame(40, 40)
                    .onTapGesture([counter] { ++*counter; })
                    .transition(ui::Transition::opacity());
            })});
        }
    };
    ui::TestHost host(Screen{.model = model, .taps = &taps}, {.size = {40, 40}});
    ui::withAnimation(ui::Animation::linear(1), [&] { model->setFlag(false); });
    host.advance(0.5s);
    EXPECT_EQ(host.displayList().all<ui::display::PushLayer>().size(), 1u);  // fading out
    // The box is still drawn under this point while it fades, yet the tap must not count: a view
    // stops taking input as soon as it is removed, not when it has finished leaving.
    host.click({20, 20});
    EXPECT_EQ(taps, 0);
    // 1.1 s is past the one second transition, so the view is now truly gone and nothing is drawn.
    host.advance(0.6s);
    EXPECT_TRUE(host.displayList().isEmpty());
}

// A window with a tappable background and a modal sheet shown while the model's flag is true. The
// counter behind the sheet tells whether a click got through to the window.
struct Sheet : ui::Component<Sheet> {
    std::shared_ptr<Model> model;
    std::shared_ptr<int> behind;
    ui::View body(ui::Context&) const {
        // Locals with the members' names let the closures capture the shared pointers by value, so
        // they do not depend on this component staying alive.
        auto model = this->model;
        auto behind = this->behind;
        // The sheet has no state of its own. The Done button and the dismiss request both write
        // false to the model, and the next evaluation takes the layer away because its condition
        // no longer holds.
        return ui::Color::gray.onTapGesture([behind] { ++*behind; }).presentation(model->flag(), [model] {
            return ui::Presentation{
                .content = ui::VStack({ui::Text("Sheet"), ui::Button("Done", [model] { model->setFlag(false); })})
                               .padding()
                               .accessibilityIdentifier("sheet"),
                .isModal = true,
                .dimming = 0.2,
                .onDismissRequest = [model] { model->setFlag(false); }};
        });
    }
};

TEST(PresentationTests, ModalLayersBlockTheWindowAndEveryDismissalWritesBack) {
    auto model = std::make_shared<Model>();
    auto behind = std::make_shared<int>(0);
    ui::TestHost host(Sheet{.model = model, .behind = behind}, {.size = {400, 300}});
    model->setFlag(true);
    host.update();
    ASSERT_TRUE(host.find(ui::byId("sheet")).exists());
    // With no placement given the sheet stands in the middle of the 400 by 300 window, at 200,
    // 150.
    const ui::Rect sheet = host.find(ui::byId("sheet")).frame();
    EXPECT_NEAR(sheet.midX(), 200, 0.01);
    EXPECT_NEAR(sheet.midY(), 150, 0.01);
    host.click({10, 10});  // beneath the modal layer: blocked
    EXPECT_EQ(*behind, 0);
    EXPECT_TRUE(host.find(ui::byText("Done")).isFocused());  // focus moved into the layer
    // The way out that goes through the dismiss request. The sheet is shown again further down to
    // try the button as the other way.
    host.dismissPresentation();
    EXPECT_FALSE(model->flag());
    EXPECT_FALSE(host.find(ui::byId("sheet")).exists());
    // The same point as before now reaches the background, which shows that it was the sheet that
    // blocked the earlier click.
    host.click({10, 10});
    EXPECT_EQ(*behind, 1);
    model->setFlag(true);
    host.find(ui::byText("Done")).tap();
    EXPECT_FALSE(model->flag());
}

TEST(PresentationTests, AnchoredLayersSitBesideTheirPresenterAndCloseOnOutsideClicks) {
    auto model = std::make_shared<Model>();
    model->setFlag(true);
    auto dismissals = std::make_shared<int>(0);
    // The layer is shown by a constant true and its request only counts. A close is therefore seen
    // as a request made, not as the layer going away.
    ui::TestHost host(ui::Color::red.frame(50, 20).accessibilityIdentifier("anchor").presentation(
                          true,
                          [dismissals] {
                              return ui::Presentation{
                                  .content = ui::Color::blue.frame(80, 40).accessibilityIdentifier("menu"),
                                  .placement = ui::PresentationPlacement::anchored(ui::Edge::bottom,
                                                                                   ui::HorizontalAlignment::leading),
                                  .isModal = false,
                                  .dismissesOnOutsideClick = true,
                                  .onDismissRequest = [dismissals] { ++*dismissals; }};
                          }),
                      {.size = {300, 300}});
    const ui::Rect anchor = host.find(ui::byId("anchor")).frame();
    const ui::Rect menu = host.find(ui::byId("menu")).frame();
    // The menu hangs below its presenter with a gap of 6 points, their leading edges in line, and
    // keeps its own size of 80 by 40.
    EXPECT_EQ(menu, ui::Rect(anchor.x(), anchor.maxY() + 6, 80, 40));
    // This point is outside the menu, so the click asks for one dismissal.
    host.click({5, 5});
    EXPECT_EQ(*dismissals, 1);
}

// A menu with a submenu open beside its "More" item, both closed by clicks outside them.
struct StackedMenus : ui::Component<StackedMenus> {
    std::shared_ptr<std::vector<std::string>> log;
    ui::View body(ui::Context& cx) const {
        // Both layers start open and each has its own state, so a test can see one closed while
        // the other stays.
        auto menu = cx.state<bool>("menu", true);
        auto submenu = cx.state<bool>("submenu", true);
        // Builds either layer. The request writes only the state it was given, so closing several
        // layers takes one request to each.
        const auto layer = [](ui::View content, ui::Edge edge, ui::State<bool> shown) {
            return ui::Presentation{.content = std::move(content),
                                    .placement = ui::PresentationPlacement::anchored(edge),
                                    .isModal = false,
                                    .dismissesOnOutsideClick = true,
                                    .onDismissRequest = [shown] { shown.set(false); }};
        };
        // A local copy, so that the closure below captures the shared log and not this component.
        const auto log = this->log;
        // The submenu's presenter sits inside the menu's content, which is what makes the submenu
        // a layer above the menu.
        ui::View more = ui::Text("More").presentation(submenu.get(), [=] {
            return layer(ui::Text("Deeper").accessibilityIdentifier("submenu"), ui::Edge::trailing, submenu);
        });
        ui::View items = ui::VStack({ui::Text("Item").onTapGesture([log] { log->push_back("item"); }), more})
                             .accessibilityIdentifier("menu");
        return ui::Text("Open").presentation(menu.get(), [=] { return layer(items, ui::Edge::bottom, menu); });
    }
};

TEST(PresentationTests, AClickInALowerLayerClosesTheLayersAboveItAndReachesIt) {
    auto log = std::make_shared<std::vector<std::string>>();
    ui::TestHost host(StackedMenus{.log = log}, {.size = {300, 200}});
    ASSERT_TRUE(host.find(ui::byId("submenu")).exists());
    // The item is inside the menu but outside the submenu. One click both closes the submenu and
    // runs the item, while the menu, clicked within its bounds, stays open.
    host.find(ui::byText("Item")).tap();
    EXPECT_EQ(*log, std::vector<std::string>{"item"});
    EXPECT_FALSE(host.find(ui::byId("submenu")).exists());
    EXPECT_TRUE(host.find(ui::byId("menu")).exists());
}

TEST(PresentationTests, AClickOutsideStackedLayersClosesThemAll) {
    auto log = std::make_shared<std::vector<std::string>>();
    ui::TestHost host(StackedMenus{.log = log}, {.size = {300, 200}});
    host.click({2, 2});
    EXPECT_FALSE(host.find(ui::byId("submenu")).exists());
    EXPECT_FALSE(host.find(ui::byId("menu")).exists());
    // The click was outside both layers, so the item's tap action must not have run.
    EXPECT_TRUE(log->empty());
}

}  // namespace

namespace {

TEST(AnimationTests, FillColoursPassThroughTheColoursBetween) {
    auto model = std::make_shared<Model>();
    struct Swatch : ui::Component<Swatch> {
        std::shared_ptr<Model> model;
        ui::View body(ui::Context&) const {
            // Black to white moves each colour channel from 0 to 1, so the red channel can be read
            // directly as the animation's progress.
            return ui::Rectangle()
                .fill(model->flag() ? ui::Color(1, 1, 1) : ui::Color(0, 0, 0))
                .animation(ui::Animation::linear(1), model->flag());
        }
    };
    ui::TestHost host(Swatch{.model = model}, {.size = {10, 10}});
    model->setFlag(true);
    host.advance(std::chrono::milliseconds(500));
    const auto fills = host.displayList().all<ui::display::FillPath>();
    ASSERT_EQ(fills.size(), 1u);
    // Half a second into one second, linear, so the channel stands near 0.5.
    EXPECT_NEAR(fills.front()->paint.color.red, 0.5, 0.05);
    host.advance(std::chrono::milliseconds(600));
    // At 1.1 s the colour must be exactly the target, with no remainder of the interpolation left.
    // The list is asked for again since the earlier one shows an older frame.
    EXPECT_EQ(host.displayList().all<ui::display::FillPath>().front()->paint.color.hex(), "#FFFFFFFF");
}

}  // namespace

namespace {

TEST(AnimationTests, CompletionRunsWhenTheAnimationHasFinished) {
    auto model = std::make_shared<Model>();
    bool isDone = false;
    // The text does not read the model, so nothing on screen moves. The completion has to follow
    // the animation's duration even so.
    ui::TestHost host(ui::Text("x"));
    ui::withAnimation(
        ui::Animation::linear(0.5), [&] { model->setFlag(true); }, [&] { isDone = true; });
    // The checks fall on either side of the 0.5 s end: 0.4 s is too early, and 0.2 s more makes
    // 0.6 s.
    host.advance(std::chrono::milliseconds(400));
    EXPECT_FALSE(isDone);
    host.advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(isDone);
}

}  // namespace
