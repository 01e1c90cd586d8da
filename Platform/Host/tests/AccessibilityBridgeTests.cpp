/*
 * Opens a window on a small panel of controls and checks what its accessible elements say, what
 * acting through them does to the model, and which events go out. The fixture sets a listener that
 * copies each event into one process-wide list, emptied once the first frame is done. A test finds
 * an element by role and name, acts on it or changes the model, lets the window render, then reads
 * the element, the model and the list. The role mapping is tested apart from this, on nodes made
 * by hand.
 */
#include "Platform/Host/internal/AccessibilityBridge.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/internal/AccessibleElement.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/UI/UI.h"

// A real window read as a screen reader reads it: through Qt's accessibility interfaces, the
// window acting as if an assistive technology listened (the offscreen platform has no bus),
// and every event it sends recorded instead of reaching a bus.

namespace {

// The state behind the panel, shared by the views and the test. The setters go through setProperty
// instead of assigning, since the tests count on the panel showing a change after the next render.
class PanelModel : public fnd::Observable {
public:
    int presses() const { return presses_; }
    void press() { setProperty(presses_, presses_ + 1); }
    void reset() { setProperty(presses_, 0); }
    void setPresses(int presses) { setProperty(presses_, presses); }
    double level() const { return level_; }
    void setLevel(double level) { setProperty(level_, level); }
    bool isOn() const { return isOn_; }
    void setOn(bool isOn) { setProperty(isOn_, isOn); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { setProperty(name_, std::move(name)); }
    bool showsSheet() const { return showsSheet_; }
    void setShowsSheet(bool shows) { setProperty(showsSheet_, shows); }

private:
    // Written by the Press button, by its Reset action and by the stepper, so the tests of all
    // three read their result here.
    int presses_ = 0;
    // Already on one of the slider's steps (multiples of 5 from 0 to 100), so the first read gives
    // exactly 40.
    double level_ = 40;
    bool isOn_ = false;
    std::string name_ = "Ada";
    bool showsSheet_ = false;
};

// A button with a custom action, a count, a slider, a stepper, a toggle, a button selected
// while the toggle is on, a text field, a hidden badge, a
// disabled button, a disclosure group and a sheet that covers them.
struct Panel : ui::Component<Panel> {
    std::shared_ptr<PanelModel> model;

    ui::View body(ui::Context&) const {
        // The closures below hold the model and not this component, so they stay valid after the
        // component value that built them is gone.
        const auto model = this->model;
        const ui::Binding<double> level([model] { return model->level(); },
                                        [model](const double& v) { model->setLevel(v); });
        const ui::Binding<bool> isOn([model] { return model->isOn(); }, [model](const bool& v) { model->setOn(v); });
        const ui::Binding<std::string> name([model] { return model->name(); },
                                            [model](const std::string& v) { model->setName(v); });
        const ui::Binding<int> presses([model] { return model->presses(); },
                                       [model](const int& v) { model->setPresses(v); });
        const ui::Binding<bool> showsSheet([model] { return model->showsSheet(); },
                                           [model](const bool& v) { model->setShowsSheet(v); });
        // The first child is an empty view until the count passes 99; from 100 on, a text stands
        // there, ahead of all the others. The last test uses this to change what comes before the
        // Press button. Lamp does nothing when pressed: it is there for its selected trait, which
        // follows the toggle.
        return ui::VStack(8,
                          {
                              model->presses() > 99 ? ui::View(ui::Text("Pressed a lot")) : ui::View(),
                              ui::Text("Settings").accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                              ui::Button("Press", [model] { model->press(); })
                                  .accessibilityAction("Reset", [model] { model->reset(); }),
                              ui::Text("Presses " + std::to_string(model->presses())),
                              ui::Text("Secret badge").accessibilityHidden(),
                              ui::Slider("Level", level, {0, 100}, 5),
                              ui::Stepper("Steps", presses, 0, 20, 2),
                              ui::Toggle("Lights", isOn),
                              ui::Button("Lamp", [] {})
                                  .accessibilityAddTraits(model->isOn() ? ui::AccessibilityTraits::isSelected
                                                                        : ui::AccessibilityTraits()),
                              ui::TextField("Name", name),
                              ui::Button("Show sheet", [model] { model->setShowsSheet(true); }),
                              ui::Button("Delete", [model] { model->reset(); }).disabled(true),
                              ui::DisclosureGroup("More", ui::Text("Hidden detail")),
                          })
            .padding(16)
            .sheet(showsSheet, [model] {
                // Done closes the sheet by writing the same property the sheet's binding reads.
                return ui::VStack(
                           8, {ui::Text("In the sheet"), ui::Button("Done", [model] { model->setShowsSheet(false); })})
                    .padding(24);
            });
    }
};

// What an event said, copied while it was being sent. The element behind it may be withdrawn soon
// after, and could then no longer be asked for its role or name.
struct Recorded {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// The listener is a plain function with no fixture to reach, so the list is a static one. It
// outlives each test, which is why the fixture empties it at both ends.
std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}

void record(QAccessibleEvent& event) {
    // An event without an element is still recorded, with no role and an empty name.
    QAccessibleInterface* element = event.accessibleInterface();
    recorded().push_back({event.type(), element ? element->role() : QAccessible::NoRole,
                          element ? element->text(QAccessible::Name) : QString()});
}

// Gives each test its own model, application and window, with the panel already rendered once and
// the list of events empty. The helpers search the tree from the content widget down and run
// actions through Qt's interfaces, so a test touches the views only as a reader would, or through
// the model.
class AccessibilityBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        // Set before the window exists, so that its first frame is already made with someone
        // listening.
        host::AccessibilityBridge::setTestListener(&record);
        application = std::make_unique<host::Application>();
        // Without motion a sheet comes and goes at once, with no animation to wait for.
        window = &application->openWindow(
            Panel{.model = model},
            {.title = "Panel", .defaultSize = {480, 520}, .environment = [](ui::EnvironmentValues& environment) {
                 environment.set<ui::ReduceMotionKey>(true);
             }});
        // The first frame and the work it queued are finished before the list is emptied, so a
        // test finds only events sent after this point.
        window->renderNow();
        QCoreApplication::processEvents();
        recorded().clear();
    }
    void TearDown() override {
        // The application goes while the listener is still set, and the list is emptied last, so
        // nothing sent on closing is left for the next test.
        application.reset();
        host::AccessibilityBridge::setTestListener(nullptr);
        recorded().clear();
    }

    QAccessibleInterface* content() { return QAccessible::queryAccessibleInterface(window->contentWidget()); }

    // The first element below `from` (the content when null) with `role` and `name`.
    QAccessibleInterface* find(QAccessible::Role role, const QString& name, QAccessibleInterface* from = nullptr) {
        QAccessibleInterface* start = from ? from : content();
        // Depth first in child order, a child before what is below it; null when nothing matches.
        // Role and name must both match, and with `from` given the search stays below that
        // element.
        for (int i = 0; i < start->childCount(); ++i) {
            QAccessibleInterface* child = start->child(i);
            if (child->role() == role && child->text(QAccessible::Name) == name) return child;
            if (QAccessibleInterface* inner = find(role, name, child)) return inner;
        }
        return nullptr;
    }
    bool contains(const QString& name) {
        // Only these roles are searched, so false does not rule out an element of another role,
        // such as a dialog or a notification.
        for (QAccessible::Role role : {QAccessible::StaticText, QAccessible::Button, QAccessible::Slider,
                                       QAccessible::CheckBox, QAccessible::EditableText, QAccessible::Heading}) {
            if (find(role, name)) return true;
        }
        return false;
    }
    static bool wasSent(QAccessible::Event type, const QString& name) {
        // Looks through everything since the list was last emptied, whatever the order or number
        // of events. The name is the one the element had when the event was sent, so a renamed
        // element is found under its new name.
        for (const Recorded& event : recorded()) {
            if (event.type == type && event.name == name) return true;
        }
        return false;
    }
    // Runs the action the way a screen reader does, then lets the window update.
    void perform(QAccessibleInterface* element, const QString& action) {
        ASSERT_NE(element, nullptr);
        // doAction returns nothing, so the name is checked first: an action that is not offered
        // fails here, under its name, and not later as a model that did not change.
        ASSERT_TRUE(element->actionInterface()->actionNames().contains(action)) << action.toStdString();
        element->actionInterface()->doAction(action);
        window->renderNow();
        QCoreApplication::processEvents();  // withdrawn elements go on the next turn
    }

    // Made with the fixture, so it is there when SetUp hands it to the panel.
    std::shared_ptr<PanelModel> model = std::make_shared<PanelModel>();
    std::unique_ptr<host::Application> application;
    // Belongs to the application, so it must not be used once TearDown has reset that.
    host::Window* window = nullptr;
};

// Calls the mapping directly: its answer is expected to follow from the node and the role of its
// container alone, so no window is needed.
TEST(AccessibleRoles, FollowTheRoleTheTraitsAndWhatHoldsTheElement) {
    using ui::AccessibilityRole;
    using Traits = ui::AccessibilityTraits;
    struct Case {
        const char* what;
        AccessibilityRole role;
        Traits traits;
        // The role of what holds the node. A plain button with no traits is a button in a window
        // but a page tab in a tab group.
        AccessibilityRole container;
        QAccessible::Role expected;
        // Defaulted, as are the adjustable flag below and its false, so only the rows that turn on
        // them spell them out.
        std::string label = "Label";
        bool isAdjustable = false;
    };
    // The group rows show how the inputs combine: in a list, a group labelled "Label" is a list
    // item and one with an empty label a grouping; in a window the labelled group is a grouping,
    // until being adjustable makes it a slider.
    const std::vector<Case> cases = {
        {"a button", AccessibilityRole::button, {}, AccessibilityRole::window, QAccessible::Button},
        {"a button that toggles", AccessibilityRole::button, Traits::isToggle, AccessibilityRole::window,
         QAccessible::CheckBox},
        {"a button in a tab bar", AccessibilityRole::button, {}, AccessibilityRole::tabGroup, QAccessible::PageTab},
        {"a link", AccessibilityRole::button, Traits::isLink, AccessibilityRole::window, QAccessible::Link},
        {"a header", AccessibilityRole::staticText, Traits::isHeader, AccessibilityRole::window, QAccessible::Heading},
        {"a search field", AccessibilityRole::textField, Traits::isSearchField, AccessibilityRole::window,
         QAccessible::EditableText},
        {"a modal layer", AccessibilityRole::group, Traits::isModal, AccessibilityRole::window, QAccessible::Dialog},
        {"a labelled row of a list", AccessibilityRole::group, {}, AccessibilityRole::list, QAccessible::ListItem},
        {"a section of a list", AccessibilityRole::group, {}, AccessibilityRole::list, QAccessible::Grouping, ""},
        {"a group elsewhere", AccessibilityRole::group, {}, AccessibilityRole::window, QAccessible::Grouping},
        {"an adjustable group",
         AccessibilityRole::group,
         {},
         AccessibilityRole::window,
         QAccessible::Slider,
         "Label",
         true},
        {"an image", AccessibilityRole::image, Traits::isImage, AccessibilityRole::window, QAccessible::Graphic},
        {"a progress bar",
         AccessibilityRole::progressIndicator,
         {},
         AccessibilityRole::window,
         QAccessible::ProgressBar},
        {"a pop-up button", AccessibilityRole::popUpButton, {}, AccessibilityRole::window, QAccessible::ComboBox},
    };
    for (const Case& c : cases) {
        ui::AccessibilityNode node;
        node.role = c.role;
        node.traits = c.traits;
        node.label = c.label;
        node.isAdjustable = c.isAdjustable;
        EXPECT_EQ(host::accessibleRoleOf(node, c.container), c.expected) << c.what;
    }
}

// Walks the panel as first rendered and checks each element on its own and in its place in the
// tree: role, name, actions, rectangle, parent and hit test.
TEST_F(AccessibilityBridgeTest, PublishesEachElementWithItsRoleNameAndActions) {
    struct Case {
        QAccessible::Role role;
        QString name;
        QStringList actions;
    };
    // The standard actions go by Qt's own names, the custom one by the name the view gave it.
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    // The action lists are compared whole and in order: the Press button offers press, then focus,
    // then its custom action. An empty list means the element must offer nothing.
    const std::vector<Case> cases = {
        {QAccessible::Heading, "Settings", {}},
        {QAccessible::Button, "Press", {press, focus, "Reset"}},
        {QAccessible::StaticText, "Presses 0", {}},
        {QAccessible::Slider,
         "Level",
         {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(), focus}},
        {QAccessible::CheckBox, "Lights", {QAccessibleActionInterface::toggleAction(), focus}},
        {QAccessible::EditableText, "Name", {focus}},
        {QAccessible::Button, "Show sheet", {press, focus}},
    };
    QAccessibleInterface* area = content();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->role(), QAccessible::Client);
    EXPECT_EQ(area->parent()->role(), QAccessible::Window) << "the content sits in its desktop window";
    // The widget's corner is moved to screen coordinates, since that is where the elements'
    // rectangles are.
    const QRect screenArea(window->contentWidget()->mapToGlobal(QPoint(0, 0)), window->contentWidget()->size());
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name.toStdString());
        QAccessibleInterface* element = find(expected.role, expected.name);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->isValid());
        EXPECT_EQ(element->actionInterface()->actionNames(), expected.actions);
        EXPECT_TRUE(screenArea.contains(element->rect())) << "in screen coordinates, inside the window";
        QAccessibleInterface* parent = element->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->child(parent->indexOfChild(element)), element) << "parent and child agree";
        // The hit test is asked of the content area with the centre of the element, and must give
        // back the very same interface object, not just one with equal role and name.
        EXPECT_EQ(area->childAt(element->rect().center().x(), element->rect().center().y()), element);
    }
    EXPECT_FALSE(contains("Secret badge")) << "what is hidden from accessibility is not published";
    // Unlike the hidden badge, a disabled button stays in the tree: it is found by name and
    // reports its state.
    QAccessibleInterface* remove = find(QAccessible::Button, "Delete");
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->state().disabled);
    EXPECT_TRUE(remove->actionInterface()->actionNames().isEmpty()) << "a disabled button offers nothing to do";
}

// Covers three kinds of value: a slider that snaps to its steps, a stepper that can only be
// stepped, and a field whose text is read through the text interface.
TEST_F(AccessibilityBridgeTest, NumbersAndTextAreReadAndSetThroughTheirInterfaces) {
    QAccessibleInterface* level = find(QAccessible::Slider, "Level");
    ASSERT_NE(level, nullptr);
    QAccessibleValueInterface* value = level->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 5);
    // 72 is not on a step: its neighbours are 70 and 75, and the nearer one, 70, is expected.
    value->setCurrentValue(72);
    window->renderNow();
    EXPECT_EQ(model->level(), 70) << "set as a drag to it would, on the slider's steps";
    EXPECT_EQ(value->currentValue().toDouble(), 70);
    EXPECT_TRUE(wasSent(QAccessible::ValueChanged, "Level"));
    value->setCurrentValue(500);
    window->renderNow();
    EXPECT_EQ(model->level(), 100) << "kept within the range";

    // The stepper is published with the slider role too, so it is found and set in the same way.
    QAccessibleInterface* steps = find(QAccessible::Slider, "Steps");
    ASSERT_NE(steps, nullptr);
    ASSERT_NE(steps->valueInterface(), nullptr);
    EXPECT_EQ(steps->valueInterface()->maximumValue().toDouble(), 20);
    // The count is 0 here and a step is 2, so the steps pass 2, 4 and 6, still short of 7, and end
    // on 8.
    steps->valueInterface()->setCurrentValue(7);
    window->renderNow();
    EXPECT_EQ(model->presses(), 8) << "a stepper is stepped to the value, as many steps as reach it";

    QAccessibleInterface* name = find(QAccessible::EditableText, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->state().editable);
    ASSERT_NE(name->textInterface(), nullptr);
    // An end of -1 reads up to the end of the text here; the later read passes the character count
    // and gets the whole text as well.
    EXPECT_EQ(name->textInterface()->text(0, -1), "Ada");
    EXPECT_EQ(name->text(QAccessible::Description), "") << "the text is read as text, not described";
    // Changed from the program's side this time, so the element has to pick up the new text from
    // the next frame and report it.
    model->setName("Ada L");
    window->renderNow();
    EXPECT_EQ(name->textInterface()->text(0, name->textInterface()->characterCount()), "Ada L");
    EXPECT_TRUE(wasSent(QAccessible::TextUpdated, "Name"));
}

TEST_F(AccessibilityBridgeTest, ActionsChangeTheViewsAndTheChangesAreSentForTheSameElements) {
    // Kept across the press on purpose: a new search for "Presses 1" would find an element but
    // would not show that it is the same one.
    QAccessibleInterface* count = find(QAccessible::StaticText, "Presses 0");
    ASSERT_NE(count, nullptr);
    perform(find(QAccessible::Button, "Press"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model->presses(), 1);
    EXPECT_EQ(count->text(QAccessible::Name), "Presses 1") << "the element keeps its identity as its label changes";
    EXPECT_TRUE(wasSent(QAccessible::NameChanged, "Presses 1"));

    // The count is 1 at this point, so 0 shows that Reset ran; a plain press would have made it 2.
    perform(find(QAccessible::Button, "Press"), "Reset");
    EXPECT_EQ(model->presses(), 0) << "a custom action by its name";

    QAccessibleInterface* lights = find(QAccessible::CheckBox, "Lights");
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->state().checkable);
    EXPECT_FALSE(lights->state().checked);
    perform(lights, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(model->isOn());
    EXPECT_TRUE(lights->state().checked);
    EXPECT_TRUE(wasSent(QAccessible::StateChanged, "Lights"));
    // Lamp was not acted on: its trait follows the toggle, so one action changes two elements and
    // an event is expected for each.
    EXPECT_TRUE(find(QAccessible::Button, "Lamp")->state().selected);
    EXPECT_TRUE(wasSent(QAccessible::SelectionAdd, "Lamp")) << "the selection is followed";

    QAccessibleInterface* level = find(QAccessible::Slider, "Level");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->valueInterface(), nullptr);
    EXPECT_EQ(level->valueInterface()->currentValue().toDouble(), 40);
    perform(level, QAccessibleActionInterface::increaseAction());
    // Only the direction is checked, not the size of the step; the element must then agree with
    // the model, whatever value that is.
    EXPECT_GT(model->level(), 40);
    EXPECT_EQ(level->valueInterface()->currentValue().toDouble(), model->level());
    EXPECT_TRUE(wasSent(QAccessible::ValueChanged, "Level"));
}

// The group's title is published as a button, and pressing it is what opens the group.
TEST_F(AccessibilityBridgeTest, ADisclosureGroupSaysWhetherItIsExpandedAndShowsItsContentWhenItIs) {
    QAccessibleInterface* more = find(QAccessible::Button, "More");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->state().expandable);
    EXPECT_TRUE(more->state().collapsed);
    // Content of a closed group is left out of the tree, not marked as hidden, which is why
    // opening the group is expected to send a created event for it.
    EXPECT_FALSE(contains("Hidden detail"));
    perform(more, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(more->state().expanded);
    EXPECT_FALSE(more->state().collapsed);
    EXPECT_TRUE(wasSent(QAccessible::StateChanged, "More"));
    EXPECT_TRUE(wasSent(QAccessible::ObjectCreated, "Hidden detail"));
    EXPECT_TRUE(contains("Hidden detail"));
}

TEST_F(AccessibilityBridgeTest, ASheetHidesWhatItCoversUntilItCloses) {
    QAccessibleInterface* showSheet = find(QAccessible::Button, "Show sheet");
    ASSERT_NE(showSheet, nullptr);
    // The id is kept because the element is about to be withdrawn: looking up an id gives null
    // once its interface is gone, while the old pointer must not be used any more. The same is
    // done for Done below.
    const QAccessible::Id showSheetId = QAccessible::uniqueId(showSheet);
    perform(showSheet, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QAccessible::accessibleInterface(showSheetId), nullptr) << "the covered button is withdrawn";
    EXPECT_TRUE(wasSent(QAccessible::ObjectDestroyed, "Show sheet"));
    EXPECT_FALSE(contains("Press"));
    QAccessibleInterface* sheet = nullptr;
    // Found by role alone, among the direct children of the content, so this also shows that the
    // sheet sits at the top of the tree.
    for (int i = 0; i < content()->childCount(); ++i) {
        if (content()->child(i)->role() == QAccessible::Dialog) sheet = content()->child(i);
    }
    ASSERT_NE(sheet, nullptr) << "the sheet is a dialog";
    EXPECT_TRUE(sheet->state().modal);
    // The sheet is given no title, so its creation is looked for under an empty name.
    EXPECT_TRUE(wasSent(QAccessible::ObjectCreated, ""));
    // Searched for below the sheet, to show that the button and the text are inside the dialog and
    // not beside it.
    QAccessibleInterface* done = find(QAccessible::Button, "Done", sheet);
    ASSERT_NE(done, nullptr);
    EXPECT_NE(find(QAccessible::StaticText, "In the sheet", sheet), nullptr);
    const QAccessible::Id doneId = QAccessible::uniqueId(done);

    perform(done, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QAccessible::accessibleInterface(doneId), nullptr);
    // Searched for again, since the button comes back as a new element. The list was emptied after
    // the first frame, so the created event below can only come from the sheet closing.
    EXPECT_NE(find(QAccessible::Button, "Show sheet"), nullptr) << "the window's content is back";
    EXPECT_TRUE(wasSent(QAccessible::ObjectCreated, "Show sheet"));
}

// Moves the focus in three ways: by an accessibility action, by the Tab key, and by the widget
// losing and regaining it.
TEST_F(AccessibilityBridgeTest, KeyboardFocusMovesAreSent) {
    QAccessibleInterface* name = find(QAccessible::EditableText, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->state().focused);
    perform(name, QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(name->state().focused);
    EXPECT_EQ(content()->focusChild(), name);
    EXPECT_TRUE(wasSent(QAccessible::Focus, "Name"));

    // Emptied so that the focus event checked next comes from the Tab key and not from the action
    // above.
    recorded().clear();
    // Show sheet follows the text field in the panel, so one Tab from the field is expected to
    // reach it.
    QTest::keyClick(window->contentWidget(), Qt::Key_Tab);
    window->renderNow();
    QAccessibleInterface* next = find(QAccessible::Button, "Show sheet");
    EXPECT_TRUE(next->state().focused);
    EXPECT_FALSE(name->state().focused);
    EXPECT_TRUE(wasSent(QAccessible::Focus, "Show sheet"));

    // Emptied again, since the Tab above has already sent a focus event for the same button.
    recorded().clear();
    // Only Qt's widget loses and regains the focus. Within the panel it stays on the button, which
    // has to be reported again although it did not move.
    window->contentWidget()->clearFocus();
    window->contentWidget()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wasSent(QAccessible::Focus, "Show sheet"))
        << "coming back to the window, the focus is on the button again";
}

TEST_F(AccessibilityBridgeTest, AnnouncementsChangeTheNotificationsText) {
    content()->childCount();  // a screen reader has read the window
    ui::announce("Copied to the clipboard");
    // The announcement is expected as the last child of the content area, after the panel's own
    // elements.
    QAccessibleInterface* area = content();
    QAccessibleInterface* notification = area->child(area->childCount() - 1);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), "Copied to the clipboard");
    // One announcement is expected to send three events, each with the new text as its name.
    EXPECT_TRUE(wasSent(QAccessible::NameChanged, "Copied to the clipboard"));
    EXPECT_TRUE(wasSent(QAccessible::ObjectShow, "Copied to the clipboard"));
    EXPECT_TRUE(wasSent(QAccessible::Alert, "Copied to the clipboard"));
}

// Without a listener the window renders but sends nothing, so the elements a reader already holds
// can fall behind the views. Both halves of the test change the model in that state, then set the
// listener again.
TEST_F(AccessibilityBridgeTest, ChangesMadeWhileNobodyListensAreThereWhenSomeoneReadsAgain) {
    QAccessibleInterface* count = find(QAccessible::StaticText, "Presses 0");
    ASSERT_NE(count, nullptr);
    host::AccessibilityBridge::setTestListener(nullptr);
    model->press();
    window->renderNow();
    host::AccessibilityBridge::setTestListener(&record);
    EXPECT_TRUE(recorded().empty()) << "nothing is compared or sent while nobody listens";
    // No frame is rendered between setting the listener and this search, so reading alone has to
    // bring the tree up to date.
    EXPECT_NE(find(QAccessible::StaticText, "Presses 1"), nullptr);

    // A reader holding an element acts on the view it stands for, even when the views before
    // it changed while nobody listened.
    QAccessibleInterface* press = find(QAccessible::Button, "Press");
    host::AccessibilityBridge::setTestListener(nullptr);
    // 100 is above 99, so a text now stands first in the panel, ahead of the Press button. An
    // element tied to a place in the order and not to its view could now stand for a neighbour.
    model->setPresses(100);
    window->renderNow();
    host::AccessibilityBridge::setTestListener(&record);
    // The pointer dates from before the change. One press takes the count from 100 to 101, which
    // shows that the action reached the Press button.
    perform(press, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model->presses(), 101);
}

}  // namespace
