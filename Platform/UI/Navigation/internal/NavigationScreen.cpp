/*
 * Builds one screen as a vertical stack of top bar, content stretched to fill the space and,
 * inside a presentation, a bottom bar. The bars depend on items found in the content, so an update
 * builds first, collects the items from the built tree, then builds again with them. Later
 * refreshes repeat the collecting only when the global item change count has moved. A column that
 * finds a stack's screen in its content draws no bars and passes its extras down through the
 * environment.
 */
#include "Platform/UI/Navigation/internal/NavigationScreen.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Extension/BuildAgain.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Navigation/internal/NavigationItems.h"
#include "Platform/UI/Navigation/internal/SearchRequest.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace ui::navigation {

namespace {

using controls::ControlPlacement;
using controls::ControlPlacementKey;

// A minimum, not a fixed height: taller items make the bar grow. The locals of the same name in
// BarWithSearchLayout are measured heights and hide this constant.
constexpr double barHeight = 38;

// Placements that move to the bottom bar in a presentation. topBar leaves these out there and
// bottomBar lists the same four, so the two must stay in step: a placement missing from one of
// them would show an item twice or not at all.
bool isBottomPlacement(ToolbarItemPlacement placement) {
    return placement == ToolbarItemPlacement::cancellationAction ||
           placement == ToolbarItemPlacement::destructiveAction ||
           placement == ToolbarItemPlacement::confirmationAction || placement == ToolbarItemPlacement::bottomBar;
}

// Keeps the order of items.toolbar, so items that share a placement stand in the order they were
// collected.
std::vector<View> entries(const NavigationItems& items, const std::function<bool(ToolbarItemPlacement)>& accepts) {
    std::vector<View> views;
    for (const ToolbarEntry& entry : items.toolbar)
        if (accepts(entry.placement)) views.push_back(entry.content);
    return views;
}

// A bar and its search field: the field at its ideal width at the end of the bar when the bar
// has room for both, else on a line of its own under the bar, across its width, so its prompt
// is never cut in a narrow column.
struct BarWithSearchLayout : Layout {
    static constexpr double inset = 12;  // the bar's own side padding
    static constexpr double gap = 8;

    // Beside the bar the field ends an inset from the edge, and the bar's own padding stands
    // between them: both fit when the bar keeps its whole width there.
    bool fitsOnOneLine(double width, const LayoutSubviews& subviews) const {
        // An unspecified proposal yields the ideal width. With a bar of 200 and a field of 180,
        // one line needs 200 + 180 + 12 = 392: a width of 400 fits, 391 does not.
        const double bar = subviews[0].sizeThatFits(ProposedSize::unspecified()).width;
        const double field = subviews[1].sizeThatFits(ProposedSize::unspecified()).width;
        return bar + field + inset <= width;
    }
    Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews& subviews) const override {
        // Without a proposed width the layout asks for exactly what one line needs, so the test
        // below holds with equality and the field stays beside the bar.
        const double width =
            proposal.width.value_or(subviews[0].sizeThatFits(ProposedSize::unspecified()).width +
                                    subviews[1].sizeThatFits(ProposedSize::unspecified()).width + inset);
        const double barHeight = subviews[0].sizeThatFits({width, std::nullopt}).height;
        if (fitsOnOneLine(width, subviews)) return {width, barHeight};
        return {width, barHeight + subviews[1].sizeThatFits({width - 2 * inset, std::nullopt}).height + gap};
    }
    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        const double width = bounds.width();
        const Size field = subviews[1].sizeThatFits(ProposedSize::unspecified());
        if (fitsOnOneLine(width, subviews)) {
            // The bar takes what the field and the inset leave over. At width 400 with a field of
            // 180 it gets 208, and the field runs from 208 to 388, ending 12 before the edge.
            const double barWidth = width - field.width - inset;
            const double barHeight = subviews[0].sizeThatFits({barWidth, std::nullopt}).height;
            subviews[0].place({bounds.minX(), bounds.minY()}, UnitPoint::topLeading, {barWidth, barHeight});
            subviews[1].place({bounds.minX() + barWidth, bounds.midY()}, UnitPoint::leading,
                              {field.width, std::nullopt});
            return;
        }
        const double barHeight = subviews[0].sizeThatFits({width, std::nullopt}).height;
        subviews[0].place({bounds.minX(), bounds.minY()}, UnitPoint::topLeading, {width, barHeight});
        // The field starts right at the bar's lower edge, so the gap that sizeThatFits adds stays
        // free below it: a bar of 38 and a field of 28 give a height of 74, with the field from 38
        // to 66.
        subviews[1].place({bounds.minX() + inset, bounds.minY() + barHeight}, UnitPoint::topLeading,
                          {width - 2 * inset, std::nullopt});
    }
};

class NavigationScreenElement final
    : public detail::DataElement<NavigationScreenElement, ScreenSpec, detail::WrapperElement> {
public:
    std::string dumpName() const override { return data().isColumn ? "NavigationColumn" : "NavigationScreen"; }

    // The first build uses the items and the nested-screen answer of the previous update. Only
    // once the content's elements exist can collectItems and findsNestedScreen walk them, so both
    // must come after rebuild, and the second build then shows what they found.
    void update(detail::Evaluation& evaluation) override {
        wrapContent();
        rebuild(evaluation);
        items_ = collectItems(*this, ItemScope::screen);
        const bool hadNested = hasNestedScreen_;
        hasNestedScreen_ = data().isColumn && findsNestedScreen(*this);
        // Wrapped again only when the answer flips, since the extras handed down then change.
        // Otherwise content_ must stay the same view, or the second build would evaluate the
        // content twice.
        if (hadNested != hasNestedScreen_) wrapContent();
        detail::buildAgain(evaluation, [&] { rebuild(evaluation); });
    }

    void refreshDirtyDescendants(detail::Evaluation& evaluation) override {
        // Read before the descendants refresh, because that refresh is what may move the count.
        // Reading it afterwards would hide the change.
        const std::uint64_t itemChanges = navigation::itemChanges();
        detail::Element::refreshDirtyDescendants(evaluation);
        // Most refreshes (a timeline's frame, a control's state) leave the items and the screens
        // inside as they were, and the bars with them.
        if (itemChanges == navigation::itemChanges()) return;
        items_ = collectItems(*this, ItemScope::screen);
        const bool hadNested = hasNestedScreen_;
        hasNestedScreen_ = data().isColumn && findsNestedScreen(*this);
        if (hadNested != hasNestedScreen_) wrapContent();
        rebuild(evaluation);
    }

private:
    // Whether a screen of a stack lies in the content (not inside another screen). A stack in
    // a sheet or popover shown from the content has a bar of its own in its layer: the column
    // keeps drawing its bar.
    static bool findsNestedScreen(detail::Element& element) {
        // Searches depth first and stops at the first hit. A columns container does not count
        // itself but is searched further, while a container of another kind ends the search with
        // true. Null children and the layers of a presentation are skipped.
        auto* presentation = detail::elementAs<detail::PresentationElement>(&element);
        for (auto& child : element.children()) {
            if (!child || (presentation && presentation->isLayer(child.get()))) continue;
            if (const auto kind = containerKindOf(*child); kind && *kind != ContainerKind::columns) return true;
            if (findsNestedScreen(*child)) return true;
        }
        return false;
    }

    // The content, handing the bar's extras on when a stack inside draws the bar. Kept as one
    // view across the rebuilds of an update, so the content is evaluated once.
    void wrapContent() {
        // When this screen draws the bar itself, an empty view replaces the inherited extras for
        // everything inside. Without that, a screen deeper in the content would read the same
        // extras and show them a second time.
        content_ =
            data().content.environment<BarExtrasKey>(hasNestedScreen_ ? environment().get<BarExtrasKey>() : View());
    }

    // Hands the stack three children each time, with an empty View for a bar that is not drawn, so
    // the content stays the second child when bars come and go.
    void rebuild(detail::Evaluation& evaluation) {
        const View extras = environment().get<BarExtrasKey>();
        // A column leaves its bar, extras included, to the stack inside it.
        const bool drawsBar = !hasNestedScreen_;
        const bool isInPresentation = environment().platform().isPresented;
        View top = drawsBar ? topBar(extras, isInPresentation) : View();
        View bottom = drawsBar && isInPresentation ? bottomBar() : View();
        updateContent(
            evaluation,
            VStack(
                HorizontalAlignment::leading, 0,
                {top, content_.frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading}),
                 bottom}));
    }

    // Lays the row out as back button, extras and navigation items, then title, principal items
    // and the rest. Returns an empty view when there is nothing to show, so that neither a blank
    // strip nor a divider remains.
    View topBar(const View& extras, bool isInPresentation) const {
        std::vector<View> leading;
        if (data().back) {
            View back = Button(Label(controls::platformText("Back", environment()), "chevron.left"), data().back);
            if (data().isTopmost) back = back.keyboardShortcut(KeyEquivalent{'['}, EventModifiers::command);
            leading.push_back(back);
        }
        if (!extras.isEmpty()) leading.push_back(extras);
        for (View& view : entries(items_, [](ToolbarItemPlacement p) { return p == ToolbarItemPlacement::navigation; }))
            leading.push_back(view);
        std::vector<View> principal =
            entries(items_, [](ToolbarItemPlacement p) { return p == ToolbarItemPlacement::principal; });
        // Takes whatever the other groups do not claim, so a placement that no test names lands at
        // the trailing end. Outside a presentation that includes the confirmation, cancellation,
        // destructive and bottom bar items.
        std::vector<View> trailing = entries(items_, [isInPresentation](ToolbarItemPlacement p) {
            if (p == ToolbarItemPlacement::navigation || p == ToolbarItemPlacement::principal) return false;
            return !(isInPresentation && isBottomPlacement(p));
        });
        // A title or subtitle that is set but has no text counts as absent, so it cannot keep an
        // otherwise empty bar alive.
        const bool hasTitle = items_.title && !items_.title->plainText().empty();
        const bool hasSubtitle = items_.subtitle && !items_.subtitle->plainText().empty();
        if (leading.empty() && trailing.empty() && principal.empty() && !hasTitle && !hasSubtitle && !items_.search)
            return View();

        View title;
        if (hasTitle || hasSubtitle)
            title = VStack(
                HorizontalAlignment::leading, 0,
                {hasTitle ? View(items_.title->font(Font::headline)
                                     .lineLimit(1)
                                     .accessibilityAddTraits(AccessibilityTraits::isHeader))
                          : View(),
                 hasSubtitle
                     ? View(
                           items_.subtitle->font(Font::subheadline).foregroundStyle(ShapeStyle::secondary).lineLimit(1))
                     : View()});
        std::vector<View> row = leading;
        row.push_back(title);
        row.push_back(Spacer(8));
        for (View& view : principal) row.push_back(view);
        // The second spacer is added only with principal items, which then stand between two
        // spacers. Without them the first spacer alone separates title and trailing items.
        if (!principal.empty()) row.push_back(Spacer(8));
        for (View& view : trailing) row.push_back(view);
        View bar = HStack(VerticalAlignment::center, 8, std::move(row))
                       .padding(EdgeSet::horizontal, 12)
                       .frame({.maxWidth = infinity, .minHeight = barHeight});
        if (items_.search && !items_.search->isInSidebar)
            bar = CustomLayout(BarWithSearchLayout{}, {bar, searchBarField(*items_.search)});
        // Applied after the search field has joined the bar, so the field gets the toolbar
        // placement too. The sidebar field is built outside this view and does not get it.
        bar = bar.environment<ControlPlacementKey>(ControlPlacement::toolbar);
        View sidebarSearch = items_.search && items_.search->isInSidebar
                                 ? searchBarField(*items_.search).padding(EdgeSet::horizontal, 10)
                                 : View();
        return VStack(HorizontalAlignment::leading, 0, {bar, sidebarSearch, Divider()});
    }

    View bottomBar() const {
        auto at = [this](ToolbarItemPlacement placement) {
            return entries(items_, [placement](ToolbarItemPlacement p) { return p == placement; });
        };
        // The leading spacer pushes the buttons to the trailing end. It also counts as a row
        // entry, which is why a size of 1 below means that no item was found.
        std::vector<View> row{Spacer()};
        for (View& view : at(ToolbarItemPlacement::bottomBar)) row.push_back(view);
        for (View& view : at(ToolbarItemPlacement::destructiveAction)) row.push_back(view);
        for (View& view : at(ToolbarItemPlacement::cancellationAction)) row.push_back(view);
        // Confirmation items come last, at the far end, and are the only ones given the prominent
        // style.
        for (View& view : at(ToolbarItemPlacement::confirmationAction))
            row.push_back(view.buttonStyle(BorderedProminentButtonStyle{}));
        if (row.size() == 1) return View();
        return VStack(HorizontalAlignment::leading, 0,
                      {Divider(), HStack(VerticalAlignment::center, 8, std::move(row)).padding(12)});
    }

    // What the last collection found. topBar and bottomBar read it, so it must be refreshed before
    // the rebuild that should show it.
    NavigationItems items_;
    View content_;
    // The last answer of findsNestedScreen, kept so that a flip can be noticed. It stays false for
    // screens that are not columns.
    bool hasNestedScreen_ = false;
    ContainerPresence presence_;
};

// Registers the type during static initialisation. Columns use the same class, so they too are
// registered as screens, and findsNestedScreen stops at them.
[[maybe_unused]] const bool isNavigationScreenElementRegistered =
    registerContainerType(typeTag<NavigationScreenElement>, ContainerKind::screen);

}  // namespace

View navigationScreen(ScreenSpec spec) { return NavigationScreenElement::make(std::move(spec)); }

}  // namespace ui::navigation
