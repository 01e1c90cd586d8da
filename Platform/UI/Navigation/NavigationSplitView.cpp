/*
 * Lays out two or three columns side by side, or in a compact window the detail alone with the
 * sidebar as an overlay. One visibility value, from the caller's binding or from the view's own
 * state, decides which columns show, and the toggle button writes the next value back to it. The
 * constructors only fill SplitViewBody; an empty content view is what marks the two-column form.
 */
#include "Platform/UI/Navigation/NavigationSplitView.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Navigation/internal/Columns.h"
#include "Platform/UI/Navigation/internal/NavigationScreen.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Shape.h"

namespace ui {

namespace {

using navigation::ColumnSpec;
using navigation::ColumnWidth;
using SplitVisibility = NavigationSplitViewVisibility;

// Widths in the order minimum, ideal, maximum. The detail has only a minimum, because it is the
// flexible column and takes the space that is left.
const ColumnWidth sidebarWidth{180, 220, 320};
const ColumnWidth contentWidth{220, 300, 450};
const ColumnWidth detailWidth{300, std::nullopt, std::nullopt};

// Works out the visible columns from the visibility anew each time body runs, so the binding or
// state stays the only record of what is shown.
struct SplitViewBody : Component<SplitViewBody> {
    std::optional<Binding<SplitVisibility>> visibility;
    View sidebar;
    View content;  // empty for two columns
    View detail;

    View body(Context& cx) const {
        auto own = cx.state<SplitVisibility>("visibility", SplitVisibility::automatic);
        // The caller's binding wins; the view's own state, which starts as automatic, serves when
        // there is none.
        const Binding<SplitVisibility> shown = visibility ? *visibility : own.binding();
        const bool hasContent = !content.isEmpty();
        const bool isCompact = cx.environment().platform().horizontalSizeClass == UserInterfaceSizeClass::compact;
        const SplitVisibility current = shown.get();
        // What doubleColumn means depends on the form: with two columns it is sidebar and detail,
        // so the sidebar shows; with three it is content and detail, so the sidebar is hidden.
        const bool showsSidebar =
            !isCompact && (current == SplitVisibility::all || current == SplitVisibility::automatic ||
                           (!hasContent && current == SplitVisibility::doubleColumn));
        // The middle column hides only for detailOnly, or when there is none.
        const bool showsContent = hasContent && !isCompact && current != SplitVisibility::detailOnly;

        if (isCompact) return compact(cx, shown);
        // Hiding the sidebar keeps the middle column if there is one: three columns go from
        // automatic to doubleColumn, two go to detailOnly. Showing it always writes all, so from
        // detailOnly the middle column comes back as well.
        auto toggle = [shown, showsSidebar, hasContent] {
            shown.set(showsSidebar ? (hasContent ? SplitVisibility::doubleColumn : SplitVisibility::detailOnly)
                                   : SplitVisibility::all);
        };
        View toggleButton =
            Button(Label(controls::platformText("Toggle Sidebar", cx.environment()), "sidebar.left"), toggle);
        // The toggle sits in the bar of the leading visible column.
        auto columnScreen = [&](const View& view, bool holdsToggle) {
            // Columns without the toggle get an empty view for the same key, which replaces
            // anything an outer view has set there.
            return navigation::navigationScreen({.content = view, .isColumn = true})
                .environment<navigation::BarExtrasKey>(holdsToggle ? toggleButton : View());
        };
        // The conditions passed as holdsToggle exclude each other and cover every case, so exactly
        // one visible column has the button: the sidebar if shown, else the content if shown, else
        // the detail. Hidden columns stay in the list with isShown false instead of being left
        // out.
        std::vector<ColumnSpec> specs;
        specs.push_back(
            {.content = columnScreen(sidebar, showsSidebar), .defaults = sidebarWidth, .isShown = showsSidebar});
        if (hasContent)
            specs.push_back({.content = columnScreen(content, !showsSidebar && showsContent),
                             .defaults = contentWidth,
                             .isShown = showsContent});
        specs.push_back({.content = columnScreen(detail, !showsSidebar && !showsContent),
                         .defaults = detailWidth,
                         .isFlexible = true});
        return navigation::columns(std::move(specs));
    }

    // A compact window shows the detail; the toggle lays the sidebar over it.
    View compact(Context& cx, Binding<SplitVisibility> shown) const {
        // The overlay has a state of its own, so opening or closing it leaves the column choice of
        // a wide window untouched.
        auto isOverlaid = cx.state<bool>("overlay", false);
        View toggleButton = Button(Label(controls::platformText("Toggle Sidebar", cx.environment()), "sidebar.left"),
                                   [isOverlaid] { isOverlaid.set(!isOverlaid.get()); });
        View screen = navigation::navigationScreen({.content = detail, .isColumn = true})
                          .environment<navigation::BarExtrasKey>(toggleButton);
        // The sidebar has its ideal width of 220 here, without a divider, and fills the height of
        // the window.
        View overlay = navigation::navigationScreen({.content = sidebar, .isColumn = true})
                           .frame(sidebarWidth.ideal.value_or(220), std::nullopt)
                           .frame({.maxHeight = infinity});
        // The state is the only switch: a click outside asks for dismissal, the handler writes
        // false, and the next body no longer presents the overlay. Without that handler the
        // overlay would stay open.
        return screen.presentation(isOverlaid.get(), [overlay, isOverlaid] {
            return Presentation{.content = overlay.background(Color::windowBackground).shadow(Color(0, 0, 0, 0.25), 12),
                                .placement = PresentationPlacement::attached(Edge::leading),
                                .isModal = true,
                                .dimming = 0.1,
                                .dismissesOnOutsideClick = true,
                                .onDismissRequest = [isOverlaid] { isOverlaid.set(false); }};
        });
    }
};

}  // namespace

// No binding is given, so the view keeps the visibility itself; the empty content selects two
// columns.
NavigationSplitView::NavigationSplitView(View sidebar, View detail)
    : View(SplitViewBody{
          .visibility = std::nullopt, .sidebar = std::move(sidebar), .content = View(), .detail = std::move(detail)}) {}

NavigationSplitView::NavigationSplitView(View sidebar, View content, View detail)
    : View(SplitViewBody{.visibility = std::nullopt,
                         .sidebar = std::move(sidebar),
                         .content = std::move(content),
                         .detail = std::move(detail)}) {}

NavigationSplitView::NavigationSplitView(Binding<SplitVisibility> visibility, View sidebar, View detail)
    : View(SplitViewBody{.visibility = std::move(visibility),
                         .sidebar = std::move(sidebar),
                         .content = View(),
                         .detail = std::move(detail)}) {}

// With a binding the toggle's choices reach the caller, who can also set the columns. An empty
// content view passed here gives the two-column form.
NavigationSplitView::NavigationSplitView(Binding<SplitVisibility> visibility, View sidebar, View content, View detail)
    : View(SplitViewBody{.visibility = std::move(visibility),
                         .sidebar = std::move(sidebar),
                         .content = std::move(content),
                         .detail = std::move(detail)}) {}

// The widths are attached to the content as a navigation item, in the same order as the defaults
// above, and do not resize the view itself.
View applyColumnWidth(const View& content, double minimum, double ideal, double maximum) {
    return navigation::navigationItem(
        content, {.kind = navigation::NavigationItem::Kind::columnWidth, .width = {minimum, ideal, maximum}});
}

// Equal minimum, ideal and maximum leave no range to drag: 250 becomes {250, 250, 250}.
View applyColumnWidth(const View& content, double width) { return applyColumnWidth(content, width, width, width); }

}  // namespace ui
