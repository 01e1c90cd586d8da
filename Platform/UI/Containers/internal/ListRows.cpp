/*
 * Turns views into rows and lists, for List and Table alike. listRows rewrites the content:
 * sections become header, rows and footer, groups are opened, and each remaining view is wrapped
 * in a ListRowElement; listContainer puts the result in a ListElement. The list hands its
 * selection and style down through the environment, and rows read them in update. The other way
 * round, a clicked or dragged row walks up its parents to the nearest ListElement, which keeps the
 * ends of the selected range and finds its rows in the element tree. The selection itself lives
 * behind the functions of ListSelection.
 */
#include "Platform/UI/Containers/internal/ListRows.h"

#include <algorithm>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Containers/internal/RowInsets.h"
#include "Platform/UI/Containers/internal/SwipeActionStyle.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/ShownWhen.h"
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/Extension/Window.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace containers {

namespace {

// The callbacks of an editable ForEach, shared by its rows.
struct EditingGroup {
    // Either callback is null when the ForEach has no such modifier, so rows test it before they
    // offer a drag or an action.
    std::function<void(std::vector<std::size_t>, std::size_t)> onMove;
    std::function<void(std::vector<std::size_t>)> onDelete;
    // Taken when the rows are made; the row whose index + 1 equals it gets no "Move Down".
    std::size_t count = 0;
};

// A row's place in its editable ForEach. Rows are siblings when they hold the same group pointer,
// so the rows of one ForEach must share one EditingGroup and two ForEach must not.
struct RowEditing {
    std::shared_ptr<const EditingGroup> group;
    std::size_t index = 0;
};

// Carries the callbacks from applyOnMove and applyOnDelete to listRows, which makes an
// EditingGroup of them.
struct EditableRowsData {
    View content;  // a ForEach
    std::function<void(std::vector<std::size_t>, std::size_t)> onMove;
    std::function<void(std::vector<std::size_t>)> onDelete;
};

// Outside a list an editable ForEach is its rows.
class EditableRowsElement final : public detail::MarkerElement<EditableRowsElement, EditableRowsData> {};

struct SwipeData {
    View content;
    View actions;
    bool allowsFullSwipe = true;
};

// Outside a list a row with swipe actions is the row.
class SwipeActionsElement final : public detail::MarkerElement<SwipeActionsElement, SwipeData> {};

struct SlotData {
    View content;
};

// Where a row's swipe buttons are.
class SwipeSlotElement final : public detail::MarkerElement<SwipeSlotElement, SlotData> {};

class ListRowElement;
class ListElement;

// A ForEach's rows, each knowing its place.
class IndexedRows final : public detail::ForEachSource {
public:
    IndexedRows(std::shared_ptr<const detail::ForEachSource> base, std::shared_ptr<EditingGroup> group)
        : base_(std::move(base)), group_(std::move(group)) {}
    // Count and ids pass through unchanged, so rows keep the identity given by the caller's
    // ForEach; only the views are wrapped.
    std::size_t count() const override { return base_->count(); }
    AnyHashable id(std::size_t index) const override { return base_->id(index); }
    View view(std::size_t index) const override;

private:
    std::shared_ptr<const detail::ForEachSource> base_;
    std::shared_ptr<EditingGroup> group_;
};

// Without editing the row comes from no editable ForEach: it cannot be moved and deleteSelected
// passes over it.
struct RowData {
    View content;
    std::optional<RowEditing> editing;
};

// Visits the nearest descendants of type T in tree order, starting with the children and not with
// the element itself. It does not go below a match, so a T inside another T is not reported.
template <class T, class Visit>
void visitUnder(detail::Element& element, Visit&& visit) {
    for (auto& child : element.children()) {
        if (!child) continue;
        if (auto* found = dynamic_cast<T*>(child.get())) {
            visit(*found);
            continue;
        }
        visitUnder<T>(*child, visit);
    }
}

// The text of a button, for naming it as an action.
std::string buttonTitle(detail::Element& button) {
    // The first text that is not empty wins; without one the title stays empty.
    std::string title;
    visitUnder<detail::TextElement>(button, [&](detail::TextElement& text) {
        if (title.empty()) title = text.plainText();
    });
    return title;
}

class ListRowElement final : public detail::DataElement<ListRowElement, RowData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "ListRow"; }

    // Builds the row from the inside out: insets and minimum size, the swipe buttons laid over
    // them, then the tap, hover and drag handling. The tag and the buttons are looked up last,
    // because they are elements that updateContent makes or renews.
    void update(detail::Evaluation& evaluation) override {
        context_ = environment().get<ListContextKey>();
        View inner = data().content;
        View actions;
        allowsFullSwipe_ = false;
        // Swipe actions count only as the outermost node of the row's content. The marker is then
        // replaced by the view inside it, and its buttons go to the overlay.
        if (const auto* swipe = dynamic_cast<const SwipeActionsElement::NodeType*>(inner.node().get())) {
            inner = swipe->data.content;
            actions = swipe->data.actions;
            allowsFullSwipe_ = swipe->data.allowsFullSwipe;
        }
        const bool isSidebar = context_ && context_->style == ListStyle::sidebar;
        const double sideInset = isSidebar ? 10 : 8;
        View row =
            rowWithInsets(inner, {4, sideInset, 4, sideInset})
                .frame({.maxWidth = infinity, .minHeight = isSidebar ? 28.0 : 24.0, .alignment = Alignment::leading});
        // The buttons have to be in the element tree even while hidden: swipeButtons_ is filled
        // from it, and dragChanged starts a swipe only when that is not empty.
        if (!actions.isEmpty())
            row = row.overlay(
                detail::shownWhen(
                    detail::wrap<SwipeSlotElement>(
                        HStack(4, {actions}).buttonStyle(SwipeActionStyle{}).padding(EdgeSet::all, 2), SlotData{}),
                    isSwipeRevealed_),
                Alignment::trailing);
        const bool isEnabled = environment().platform().isEnabled;
        if (isEnabled) {
            // The handlers hold a plain pointer to the row and could be called after it is gone.
            // The token expires with the element's lifetime, so each handler tests it before it
            // touches a member.
            auto alive = lifetime().token();
            row = row.contentShape(Rectangle()).onTapGesture(1, [this, alive](Point, EventModifiers held) {
                if (!alive.expired()) click(held);
            });
            row = row.onHover([this, alive](bool isInside) {
                if (alive.expired() || isHovered_ == isInside) return;
                isHovered_ = isInside;
                // Hovering changes only what draw paints, so a new rendering is enough. The
                // revealed state is used in update and needs markDirty instead.
                detail::setNeedsRender(*this);
            });
            // The drag is followed in global coordinates because its y is compared with the frames
            // of other rows in insertionIndex.
            if (!actions.isEmpty() || (data().editing && data().editing->group->onMove))
                row = row.gesture(DragGesture(6, CoordinateSpace::global())
                                      .onChanged([this, alive](const DragValue& drag) {
                                          if (!alive.expired()) dragChanged(drag);
                                      })
                                      .onEnded([this, alive](const DragValue& drag) {
                                          if (!alive.expired()) dragEnded(drag);
                                      }));
        }
        updateContent(evaluation, row);
        // Cleared first, since the content may have lost its tag since the last update. Of several
        // tags the first in tree order counts; isFound decides, so a first tag with an empty value
        // is not replaced by a later one.
        tag_ = AnyHashable();
        bool isFound = false;
        visitUnder<detail::TagElement>(*this, [&](detail::TagElement& tag) {
            if (!isFound) tag_ = tag.data().value;
            isFound = true;
        });
        // These are pointers into the row's own subtree, so they are collected again after each
        // updateContent. Tree order makes the front one the button that a full swipe triggers.
        swipeButtons_.clear();
        visitUnder<SwipeSlotElement>(*this, [&](SwipeSlotElement& slot) {
            visitUnder<detail::ButtonElement>(slot,
                                              [&](detail::ButtonElement& button) { swipeButtons_.push_back(&button); });
        });
    }

    void draw(detail::RenderContext& context) override {
        Path plate;
        plate.addRoundedRect(frame().insetBy(4, 0), 5, RoundedCornerStyle::continuous);
        const bool isSidebar = context_ && context_->style == ListStyle::sidebar;
        // Selected, or under the pointer (a fainter tone of the same highlight) while it can be
        // chosen by a click.
        const bool isPointedAt = isHovered_ && isSelectable() && !isSelected() && dragMode_ == DragMode::none;
        if (isSelected() || isPointedAt) {
            ResolvedColor color = isSidebar ? controls::controlPalette(environment()).track.resolve(environment())
                                            : controls::controlTint(environment()).resolve(environment());
            // Outside a sidebar a selected row has 0.22 of the tint's opacity and a hovered one
            // 0.22 * 0.45 = 0.099; in a sidebar the factors are 1 and 0.45.
            if (!isSidebar) color.opacity *= 0.22f;
            if (!isSelected()) color.opacity *= 0.45f;
            context.draw(display::FillPath{plate, Paint::solid(color), {}});
        }
        // A row being moved is lifted: on a plate of its own with a shadow, while a line shows
        // where it will land.
        const bool isLifted = dragMode_ == DragMode::move;
        if (isLifted) {
            // The layer puts plate and content under one shadow. It must be matched by the pop
            // after the children are drawn.
            context.pushLayer(display::PushLayer{.shadow = display::Shadow{{0, 0, 0, 0.28f}, 8, 0, 3}});
            context.draw(display::FillPath{plate, Paint::solid(Color::controlBackground.resolve(environment())), {}});
        }
        renderChildren(context);
        if (isLifted) context.pop();
        // The dragged row paints the line itself, even where it lies outside its own frame, and
        // after the pop, so that the line has no shadow. It is 2 high, centred on the target.
        if (moveTarget_) {
            const double y = *moveTarget_;
            context.draw(display::FillPath{Path(Rect(frame().minX() + 4, y - 1, frame().width() - 8, 2)),
                                           Paint::solid(controls::controlTint(environment()).resolve(environment())),
                                           {}});
        }
    }

    // Content that gives exactly one node lends that node to the row; with none or several, a cell
    // is made around them. The actions are stored under the node's id, so the id has to be settled
    // before they are added, and the node is handed over last, when it is complete.
    void buildAccessibility(detail::AccessibilityBuilder& builder) override {
        std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
        AccessibilityNode node;
        if (nodes.size() == 1) {
            node = std::move(nodes.front());
        } else {
            node.elementId = builder.newId();
            node.role = AccessibilityRole::cell;
            node.frame = effectiveFrame();
            node.isEnabled = environment().platform().isEnabled;
            node.children = std::move(nodes);
        }
        detail::AccessibilityActions& actions = builder.actionsOf(node.elementId);
        auto alive = lifetime().token();
        auto addAction = [&](std::string name, std::function<void()> action) {
            // The name is copied here and moved away in the next statement, so the order of the
            // two matters.
            node.customActions.push_back(name);
            actions.custom.emplace_back(std::move(name), [alive, action = std::move(action)] {
                if (!alive.expired()) action();
            });
        };
        if (isSelectable()) {
            if (isSelected()) node.traits = node.traits | AccessibilityTraits::isSelected;
            // A node that already has an activation keeps it; only otherwise does activating it
            // click the row.
            if (!actions.activate) {
                actions.activate = [this, alive] {
                    if (!alive.expired()) click();
                };
                node.hasDefaultAction = true;
            }
        }
        if (const auto& editing = data().editing) {
            const EditingGroup& group = *editing->group;
            const std::size_t index = editing->index;
            // Destinations count positions before the move: the row at 2 goes up with destination
            // 1, in front of row 1. The first row has nowhere to go.
            if (group.onMove && index > 0)
                addAction(controls::platformText("Move Up", environment()),
                          [&group, index] { group.onMove({index}, index - 1); });
            // Down needs index + 2: to pass row 3, the row at 2 goes before position 4.
            // Destination index + 1 would be the place it already has.
            if (group.onMove && index + 1 < group.count)
                addAction(controls::platformText("Move Down", environment()),
                          [&group, index] { group.onMove({index}, index + 2); });
            if (group.onDelete)
                addAction(controls::platformText("Delete", environment()),
                          [&group, index] { group.onDelete({index}); });
        }
        // Triggers the button directly, so the action works without the buttons being revealed.
        for (detail::ButtonElement* button : swipeButtons_)
            addAction(buttonTitle(*button), [button] { button->trigger(); });
        builder.associate(*this, node.elementId);
        builder.add({std::move(node)});
    }

    // Needs a list's context, a selection in it and a tag on the row. isSelected and
    // selectFromClick dereference the context and its selection, so this test has to come before
    // them.
    bool isSelectable() const { return context_ && context_->selection && !tag_.isEmpty(); }
    bool isSelected() const { return isSelectable() && context_->selection->isSelected(tag_); }
    const AnyHashable& tag() const { return tag_; }
    const std::optional<RowEditing>& editing() const { return data().editing; }

    // Chooses the row; in a multiple selection Ctrl adds or removes it and Shift takes the rows
    // from the last one clicked to this one.
    void click(EventModifiers held = {}) {
        // A click on a row that shows its buttons hides them and still goes on to select the row.
        if (isSwipeRevealed_) {
            isSwipeRevealed_ = false;
            markDirty();
        }
        if (isSelectable()) selectFromClick(*this, held);
    }

private:
    enum class DragMode : std::uint8_t { none, swipe, move };

    // The first movement that fits sets the mode, which then holds until dragEnded, so a swipe
    // does not become a move when the pointer drifts. Equal width and height count as vertical.
    // When neither mode fits, it stays none and the next change is tried again.
    void dragChanged(const DragValue& drag) {
        if (dragMode_ == DragMode::none) {
            const bool isHorizontal = std::abs(drag.translation.width) > std::abs(drag.translation.height);
            if (isHorizontal && !swipeButtons_.empty())
                dragMode_ = DragMode::swipe;
            else if (!isHorizontal && data().editing && data().editing->group->onMove)
                dragMode_ = DragMode::move;
            else
                return;
        }
        if (dragMode_ == DragMode::swipe) {
            // Toward the leading edge reveals, back hides.
            const double toward = environment().platform().layoutDirection == LayoutDirection::rightToLeft
                                      ? drag.translation.width
                                      : -drag.translation.width;
            // The width is that of the whole drag so far. Between -30 and 30 the buttons stay as
            // they are, which keeps them from flickering around one limit. Left to right, a width
            // of -40 gives toward = 40 and reveals; a width of 40 gives -40 and hides.
            const bool reveals = toward > 30 ? true : toward < -30 ? false : isSwipeRevealed_;
            if (reveals != isSwipeRevealed_) {
                isSwipeRevealed_ = reveals;
                markDirty();
            }
            return;
        }
        moveTarget_ = insertionY(drag.location.y);
        markDirty();
    }

    // A swipe leaves the buttons as dragChanged set them, unless it was long enough to run the
    // first one. A move calls onMove once, here; while dragging only the line moved, not the order
    // of the rows.
    void dragEnded(const DragValue& drag) {
        const DragMode mode = dragMode_;
        dragMode_ = DragMode::none;
        if (mode == DragMode::swipe) {
            const double toward = environment().platform().layoutDirection == LayoutDirection::rightToLeft
                                      ? drag.translation.width
                                      : -drag.translation.width;
            // On a row 300 wide a full swipe has to be longer than 180.
            if (allowsFullSwipe_ && toward > frame().width() * 0.6 && !swipeButtons_.empty()) {
                isSwipeRevealed_ = false;
                markDirty();
                swipeButtons_.front()->trigger();
            }
            return;
        }
        if (mode != DragMode::move) return;
        moveTarget_.reset();
        markDirty();
        // Move mode is entered only by a row that has editing and an onMove.
        const RowEditing& editing = *data().editing;
        const std::size_t destination = insertionIndex(drag.location.y);
        // A place before the row itself or right after it changes nothing: for the row at 2,
        // destinations 2 and 3 do not call onMove.
        if (destination != editing.index && destination != editing.index + 1)
            editing.group->onMove({editing.index}, destination);
    }

    // The rows of this row's ForEach, in order.
    std::vector<ListRowElement*> siblings() const;
    friend void selectFromClick(ListRowElement& row, EventModifiers held);

    // The position before which a row dropped at y goes: one past the last sibling whose middle
    // lies above y, or 0 when none does. For three rows 24 high starting at 0 the middles are 12,
    // 36 and 60, so y = 40 gives 2.
    std::size_t insertionIndex(double y) const {
        std::size_t index = 0;
        for (ListRowElement* row : siblings())
            if (row->effectiveFrame().midY() < y) index = row->data().editing->index + 1;
        return index;
    }

    // The height of the line for that position: the top edge of the sibling now standing there, or
    // the bottom edge of the last one when the position is past the end. In the example above, y =
    // 40 gives 48.
    std::optional<double> insertionY(double y) const {
        const std::size_t index = insertionIndex(y);
        for (ListRowElement* row : siblings())
            if (row->data().editing->index == index) return row->effectiveFrame().minY();
        const auto rows = siblings();
        return rows.empty() ? std::nullopt : std::optional<double>(rows.back()->effectiveFrame().maxY());
    }

    std::shared_ptr<const ListContext> context_;
    AnyHashable tag_;
    std::vector<detail::ButtonElement*> swipeButtons_;
    bool allowsFullSwipe_ = false;
    bool isSwipeRevealed_ = false;
    bool isHovered_ = false;
    DragMode dragMode_ = DragMode::none;
    // Set only while the row is being moved; draw paints the landing line whenever it has a value.
    std::optional<double> moveTarget_;
};

// The view is wrapped as it is, without going through listRows, so one member of the ForEach is
// exactly one row and a row's index is the position the callbacks expect.
View IndexedRows::view(std::size_t index) const {
    return ListRowElement::make(RowData{base_->view(index), RowEditing{group_, index}});
}

// A component, because the list style is known only from the environment when the body is
// evaluated; listSection has no environment to ask.
struct ListHeaderBody : Component<ListHeaderBody> {
    View header;
    View body(Context& cx) const {
        const bool isSidebar = cx.environment().get<ListStyleKey>() == ListStyle::sidebar;
        View styled =
            header.font(isSidebar ? Font::caption.bold() : Font::headline).foregroundStyle(ShapeStyle::secondary);
        return styled.accessibilityAddTraits(AccessibilityTraits::isHeader)
            .padding(EdgeSet::horizontal, 12)
            .padding(EdgeSet::top, 10)
            .padding(EdgeSet::bottom, 4)
            .frame({.maxWidth = infinity, .alignment = Alignment::leading});
    }
};

// The content goes back through listRows, so an editable ForEach or a further section inside this
// one is handled too. An absent header or footer stays an empty view without padding.
View listSection(const detail::SectionParts& parts) {
    View header = parts.header.isEmpty() ? View() : View(ListHeaderBody{.header = parts.header});
    View footer = parts.footer.isEmpty() ? View()
                                         : parts.footer.font(Font::footnote)
                                               .foregroundStyle(ShapeStyle::secondary)
                                               .padding(EdgeSet::horizontal, 12)
                                               .padding(EdgeSet::vertical, 4);
    return VStack(HorizontalAlignment::leading, 0, {header, listRows(parts.content), footer});
}

struct ListData {
    std::optional<detail::ListSelection> selection;
    View rows;
    View header;
};

class ListElement final : public detail::DataElement<ListElement, ListData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "List"; }

    // The header stands outside the scroll view, so it stays in place while the rows scroll.
    // Selection and style reach the rows through ListContextKey, which is set around the whole
    // body; a list inside a row sets its own.
    void update(detail::Evaluation& evaluation) override {
        const ListStyle style = environment().get<ListStyleKey>();
        auto context = std::make_shared<ListContext>(ListContext{data().selection, style});
        auto alive = lifetime().token();
        const bool isLazy = environment().get<ListRowLoadingKey>() == ListRowLoading::lazy;
        View column = isLazy ? View(LazyVStack(HorizontalAlignment::leading, 0, topLevelPieces(data().rows)))
                             : View(VStack(HorizontalAlignment::leading, 0, {data().rows}));
        View scrolling = ScrollView(column.padding(EdgeSet::vertical, 4));
        View body = VStack(HorizontalAlignment::leading, 0, {data().header, scrolling});
        if (environment().get<controls::ScrollContentBackgroundKey>() != Visibility::hidden)
            body = body.background(style == ListStyle::sidebar ? Color::windowBackground : Color::controlBackground);
        // A list without a selection has nothing for the keyboard to move: Tab goes on to its
        // rows' controls.
        body = body.environment<ListContextKey>(context)
                   .focusable(data().selection.has_value())
                   .onKeyPress([this, alive](const KeyPress& press) {
                       const bool isVertical =
                           press.key == KeyEquivalent::upArrow || press.key == KeyEquivalent::downArrow;
                       // Takes the arrows only with Shift and no other modifier. Plain arrows are
                       // ignored here and dealt with by onMoveCommand.
                       if (alive.expired() || !isVertical || press.modifiers != EventModifiers::shift)
                           return KeyPressResult::ignored;
                       return extendSelection(press.key == KeyEquivalent::downArrow) ? KeyPressResult::handled
                                                                                     : KeyPressResult::ignored;
                   })
                   .onMoveCommand([this, alive](MoveCommandDirection direction) {
                       if (!alive.expired()) moveSelection(direction);
                   })
                   .onDeleteCommand([this, alive] {
                       if (!alive.expired()) deleteSelected();
                   });
        updateContent(evaluation, body);
    }

    void buildAccessibility(detail::AccessibilityBuilder& builder) override {
        std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
        AccessibilityNode node;
        node.elementId = builder.newId();
        node.role = AccessibilityRole::list;
        node.frame = effectiveFrame();
        node.isEnabled = environment().platform().isEnabled;
        // The list takes the keyboard focus to move its selection with the arrow keys; a control
        // in a row that takes it (a menu, a button) is focused in the list's place.
        node.isFocused = builder.holdsFocus(*this) && !holdsFocusedNode(nodes);
        node.children = std::move(nodes);
        builder.associate(*this, node.elementId);
        builder.add({std::move(node)});
    }

    // Walks the tree at each call and keeps nothing, so the result has just the rows built at that
    // moment, in tree order.
    std::vector<ListRowElement*> rowElements() {
        std::vector<ListRowElement*> found;
        collectRows(*this, found);
        return found;
    }

    // The row a plain or Ctrl click (or a plain arrow) chose last: where a Shift click's or
    // Shift+arrow's range starts.
    AnyHashable anchor;
    // The other end of that range: the row Shift+arrow moves from.
    AnyHashable cursor;

private:
    // The pieces a lazy column builds one by one: groups opened, each ForEach kept whole (its
    // views load one by one), anything else one piece.
    static std::vector<View> topLevelPieces(const View& rows) {
        std::vector<View> pieces;
        // A std::function, so that the lambda can call itself and open groups within groups. Empty
        // views give no piece.
        std::function<void(const View&)> add = [&](const View& view) {
            if (view.isEmpty()) return;
            if (const auto* group = dynamic_cast<const detail::GroupElement::NodeType*>(view.node().get())) {
                for (const View& member : group->data) add(member);
                return;
            }
            pieces.push_back(view);
        };
        add(rows);
        return pieces;
    }

    // Rows of a list inside this one belong to that list and are left out. Unlike visitUnder, the
    // walk goes on below a row it has found.
    static void collectRows(detail::Element& element, std::vector<ListRowElement*>& found) {
        for (auto& child : element.children()) {
            if (!child || dynamic_cast<ListElement*>(child.get())) continue;
            if (auto* row = dynamic_cast<ListRowElement*>(child.get())) found.push_back(row);
            collectRows(*child, found);
        }
    }

    std::vector<ListRowElement*> selectableRows() {
        std::vector<ListRowElement*> selectable;
        for (ListRowElement* row : rowElements())
            if (row->isSelectable()) selectable.push_back(row);
        return selectable;
    }

    // Shift+Up or Down in a multiple selection: the range from the anchor to the row next to
    // the cursor, which moves there. Without an anchor it starts as a plain arrow would.
    bool extendSelection(bool downward) {
        const std::optional<detail::ListSelection>& selection = data().selection;
        // False reports the key press as ignored; true counts it as handled, even when there is no
        // row to go to.
        if (!selection || !selection->isMultiple) return false;
        const std::vector<ListRowElement*> selectable = selectableRows();
        if (selectable.empty()) return true;
        const auto indexOf = [&](const AnyHashable& tag) -> std::optional<std::size_t> {
            if (tag.isEmpty()) return std::nullopt;
            for (std::size_t i = 0; i < selectable.size(); ++i)
                if (selectable[i]->tag() == tag) return i;
            return std::nullopt;
        };
        // With no anchor, or one whose tag no selectable row has now, the press acts as a plain
        // arrow. The click it ends in sets anchor and cursor, so the next press can extend from
        // there.
        const std::optional<std::size_t> from = indexOf(anchor);
        if (!from) {
            moveSelection(downward ? MoveCommandDirection::down : MoveCommandDirection::up);
            return true;
        }
        // With the anchor at 1 and the cursor at 3 in five rows, Down selects 1 to 4 and Up
        // selects 1 to 2: the range shrinks toward the anchor and then grows on its other side.
        // Without a known cursor it starts from the anchor.
        const std::size_t at = indexOf(cursor).value_or(*from);
        const std::size_t next = downward ? std::min(at + 1, selectable.size() - 1) : (at == 0 ? 0 : at - 1);
        std::vector<AnyHashable> range;
        for (std::size_t i = std::min(*from, next); i <= std::max(*from, next); ++i)
            range.push_back(selectable[i]->tag());
        detail::scrollIntoView(*selectable[next]);
        selection->chooseAll(range);
        // Only the cursor moves on. The anchor has to stay, since the next press measures its
        // range from it.
        cursor = selectable[next]->tag();
        return true;
    }

    void moveSelection(MoveCommandDirection direction) {
        if (direction != MoveCommandDirection::up && direction != MoveCommandDirection::down) return;
        const std::vector<ListRowElement*> selectable = selectableRows();
        if (selectable.empty()) return;
        // From the moving end of a range the keyboard made, else from the first selected row.
        auto current = std::find_if(selectable.begin(), selectable.end(), [&](ListRowElement* row) {
            return !cursor.isEmpty() && row->tag() == cursor && row->isSelected();
        });
        if (current == selectable.end())
            current = std::find_if(selectable.begin(), selectable.end(),
                                   [](ListRowElement* row) { return row->isSelected(); });
        std::size_t next = 0;
        // With nothing selected, Down starts at the first row and Up at the last.
        if (current == selectable.end())
            next = direction == MoveCommandDirection::down ? 0 : selectable.size() - 1;
        else {
            const std::size_t at = std::size_t(current - selectable.begin());
            // Stops at the ends and does not wrap round; at - 1 on row 0 would overflow the
            // unsigned index.
            next = direction == MoveCommandDirection::down ? std::min(at + 1, selectable.size() - 1)
                                                           : (at == 0 ? 0 : at - 1);
        }
        // The keyboard may move the selection past the rows in view; a person must still see it.
        detail::scrollIntoView(*selectable[next]);
        // A click without modifiers reduces a multiple selection to this row and puts anchor and
        // cursor on it.
        selectable[next]->click();
    }

    // Calls onDelete once for each ForEach that has selected rows, with all their positions
    // together. One call per row would not do: after the first deletion the remaining positions
    // would no longer fit. Selected rows without an onDelete are passed over.
    void deleteSelected() {
        std::vector<std::pair<const EditingGroup*, std::vector<std::size_t>>> groups;
        for (ListRowElement* row : rowElements()) {
            const auto& editing = row->editing();
            if (!row->isSelected() || !editing || !editing->group->onDelete) continue;
            auto found = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& g) { return g.first == editing->group.get(); });
            if (found == groups.end())
                groups.push_back({editing->group.get(), {editing->index}});
            else
                found->second.push_back(editing->index);
        }
        // Callbacks start only when all positions are collected, as they may change the rows.
        // Sorting keeps the promise of ascending positions, for example {1, 4}.
        for (auto& [group, indices] : groups) {
            std::sort(indices.begin(), indices.end());
            group->onDelete(indices);
        }
    }
};

// The caller must have tested isSelectable, since the context and its selection are used at once.
// The nearest list above the row owns the anchor and the cursor.
void selectFromClick(ListRowElement& row, EventModifiers held) {
    const detail::ListSelection& selection = *row.context_->selection;
    ListElement* list = nullptr;
    for (detail::Element* e = row.parent(); e && !list; e = e->parent()) list = dynamic_cast<ListElement*>(e);
    const bool adds = held.contains(EventModifiers::command) || held.contains(EventModifiers::control);
    // In a single selection, or before there is an anchor, Shift has no effect of its own. This
    // branch moves the cursor but not the anchor, so a second Shift click spans a new range from
    // the same row.
    if (selection.isMultiple && list && held.contains(EventModifiers::shift) && !list->anchor.isEmpty()) {
        std::vector<AnyHashable> range;
        bool isInside = false;
        // The first end met opens the range and the second closes it, whichever of them is the
        // anchor. In rows a, b, c, d with the anchor at c, a click on a opens at a, adds b and
        // closes at c. When the anchor is the clicked row, the range is that row alone.
        for (ListRowElement* other : list->rowElements()) {
            if (!other->isSelectable()) continue;
            const bool isEnd = other->tag() == list->anchor || other == &row;
            if (isEnd && (isInside || (other->tag() == list->anchor && other == &row))) {
                range.push_back(other->tag());
                break;
            }
            if (isEnd) isInside = true;
            if (isInside) range.push_back(other->tag());
        }
        selection.chooseAll(range);
        list->cursor = row.tag();
        return;
    }
    if (selection.isMultiple && adds)
        selection.toggle(row.tag());
    else
        selection.choose(row.tag());
    // Both ends go to this row, even when the toggle has just taken it out of the selection.
    if (list) list->anchor = list->cursor = row.tag();
}

// Stands after ListElement because it needs that class complete. The search ends at the nearest
// list, and comparing group pointers keeps out the rows of other ForEach in it.
std::vector<ListRowElement*> ListRowElement::siblings() const {
    std::vector<ListRowElement*> rows;
    for (detail::Element* e = parent(); e; e = e->parent())
        if (auto* list = dynamic_cast<ListElement*>(e)) {
            for (ListRowElement* row : list->rowElements())
                if (row->data().editing && data().editing && row->data().editing->group == data().editing->group)
                    rows.push_back(row);
            break;
        }
    return rows;
}

}  // namespace

// Rewrites content into rows, calling itself for whatever holds further content. A view that is no
// section, no editable ForEach and cannot be distributed becomes one row, however many views it
// contains.
View listRows(const View& content) {
    if (content.isEmpty()) return content;
    if (const auto* section = detail::sectionParts(content)) return listSection(*section);
    if (const auto* editable = dynamic_cast<const EditableRowsElement::NodeType*>(content.node().get())) {
        const auto* forEach =
            dynamic_cast<const detail::ForEachElement::NodeType*>(editable->data.content.node().get());
        // Without a ForEach directly inside there are no positions to report, so the content is
        // listed without the callbacks.
        if (!forEach) return listRows(editable->data.content);
        // One group for all the rows made here. Another call makes another group, which is how
        // siblings tells one ForEach from the next.
        auto group = std::make_shared<EditingGroup>(
            EditingGroup{editable->data.onMove, editable->data.onDelete, forEach->data->count()});
        return ForEach(std::make_shared<const IndexedRows>(forEach->data, std::move(group)));
    }
    // Each member goes through listRows again, so a Section in a Group becomes a section and not a
    // single row.
    if (detail::isDistributable(content))
        return detail::distribute(content, [](const View& member) { return listRows(member); });
    return ListRowElement::make(RowData{content, std::nullopt});
}

// Expects rows that have been through listRows: selection, arrow keys and deletion find only
// ListRowElements. Table passes its column titles as the header.
View listContainer(std::optional<detail::ListSelection> selection, View rows, View header) {
    return ListElement::make(ListData{std::move(selection), std::move(rows), std::move(header)});
}

}  // namespace containers

namespace detail {
View list(std::optional<ListSelection> selection, View content) {
    return containers::listContainer(std::move(selection), containers::listRows(content));
}
}  // namespace detail

List::List(View content) : View(detail::list(std::nullopt, std::move(content))) {}

// Goes into the environment, so it may be set on a view around several lists and reaches them all.
View applyListStyle(const View& content, ListStyle style) {
    return content.environment<containers::ListStyleKey>(style);
}

View applyListRowLoading(const View& content, ListRowLoading loading) {
    return content.environment<containers::ListRowLoadingKey>(loading);
}

View applyOnMove(const View& content, std::function<void(std::vector<std::size_t>, std::size_t)> action) {
    using containers::EditableRowsElement;
    // The content already has a marker: it is copied with the new callback, so onMove and onDelete
    // can be applied in either order and keep each other's action.
    if (const auto* editable = dynamic_cast<const EditableRowsElement::NodeType*>(content.node().get())) {
        auto data = editable->data;
        data.onMove = std::move(action);
        return EditableRowsElement::make(std::move(data));
    }
    // Anything but a ForEach comes back unchanged and the action is dropped, so the modifier has
    // to stand directly on the ForEach, or on the result of applyOnDelete.
    if (!dynamic_cast<const detail::ForEachElement::NodeType*>(content.node().get())) return content;
    return EditableRowsElement::make({content, std::move(action), nullptr});
}

View applyOnDelete(const View& content, std::function<void(std::vector<std::size_t>)> action) {
    using containers::EditableRowsElement;
    // As in applyOnMove, an onMove set before is kept in the copy.
    if (const auto* editable = dynamic_cast<const EditableRowsElement::NodeType*>(content.node().get())) {
        auto data = editable->data;
        data.onDelete = std::move(action);
        return EditableRowsElement::make(std::move(data));
    }
    if (!dynamic_cast<const detail::ForEachElement::NodeType*>(content.node().get())) return content;
    return EditableRowsElement::make({content, nullptr, std::move(action)});
}

// Only marks the view. ListRowElement::update looks for the marker as the outermost node of a row
// and makes the buttons, so another modifier applied after this one hides it from the row.
View applySwipeActions(const View& content, View actions, bool allowsFullSwipe) {
    return containers::SwipeActionsElement::make({content, std::move(actions), allowsFullSwipe});
}

}  // namespace ui
