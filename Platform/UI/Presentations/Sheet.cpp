/*
 * Shows a panel over a view while a binding reads true, and lets the user drag or click it between
 * resting heights. The modifier's body turns the binding into a presentation whose content is
 * wrapped in the presentation chrome; the chrome reads the options set on that content and hands
 * them to the closures that decorate and size the panel. Two shared objects tie this together: the
 * runtime holds the latest options for closing and settling, and the track holds the heights from
 * the last layout for the indicator's gestures. Closing writes the binding, and the dismissal
 * callback follows from the change in what is shown.
 */
#include "Platform/UI/Presentations/Sheet.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Presentations/internal/PresentationChrome.h"
#include "Platform/UI/Presentations/internal/SheetPresentation.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using presentations::PresentationOptions;
using presentations::PresentationRuntime;

// Space kept between a sheet and the window's edges.
constexpr double sheetMargin = 24;

// Whether the sheet keeps its content's own height (no detents, or only the large one).
bool hasNaturalHeight(const PresentationOptions& options) {
    // An empty list counts like no list. Once a detent other than large is among them, the heights
    // come from the detents and the content's own height is ignored.
    return !options.detents || options.detents->empty() ||
           std::all_of(options.detents->begin(), options.detents->end(),
                       [](const PresentationDetent& d) { return d.kind == PresentationDetent::Kind::large; });
}

// Turns a detent into points within `available`, the window's height less its margins. With 752
// available, medium gives 376 and a fraction of 0.25 gives 188; a fraction of 0.02 is raised to
// 0.1 and gives 75.2. A fixed height of 20 becomes 44, and one of 900 becomes 752. The cap is
// applied last, so in a very small window the result may fall below 44. Values that are not finite
// give the full height, which keeps NaN out of the sorting and comparing done with these heights.
double detentHeight(const PresentationDetent& detent, double available) {
    switch (detent.kind) {
        case PresentationDetent::Kind::medium: return available * 0.5;
        case PresentationDetent::Kind::large: return available;
        case PresentationDetent::Kind::fraction:
            return available * (std::isfinite(detent.value) ? std::clamp(detent.value, 0.1, 1.0) : 1.0);
        case PresentationDetent::Kind::height:
            return std::min(available, std::isfinite(detent.value) ? std::max(44.0, detent.value) : available);
    }
    return available;
}

// The room a sheet has in a window of `window`.
Size availableSize(Size window) {
    // Each axis loses a margin on both sides, 48 points in all: a window 800 high leaves 752. A
    // window smaller than that leaves zero, not a negative size.
    return {std::max(0.0, window.width - 2 * sheetMargin), std::max(0.0, window.height - 2 * sheetMargin)};
}

// A height the sheet may rest at, with the first detent that gives it.
struct Rest {
    double height = 0;
    // Kept beside the height because a bound selection is written back as a detent, not as a
    // number of points.
    PresentationDetent detent;
};

// The sheet's resting places, lowest first, without repeats.
std::vector<Rest> restsOf(const PresentationOptions& options, double available) {
    // The result is never empty and ascends by height, which the index arithmetic elsewhere relies
    // on. With 752 available, the detents large, medium and fraction 0.5 become 752, 376, 376,
    // then sorted 376, 376, 752, and finally medium at 376 and large at 752.
    std::vector<Rest> rests;
    if (options.detents)
        for (const PresentationDetent& detent : *options.detents)
            rests.push_back({detentHeight(detent, available), detent});
    if (rests.empty()) rests.push_back({available, PresentationDetent::large()});
    // The stable sort keeps detents of equal height in the caller's order, so the removal of
    // repeats below keeps the one listed first. Sorting must come first, since `std::unique`
    // compares neighbours.
    std::stable_sort(rests.begin(), rests.end(), [](const Rest& a, const Rest& b) { return a.height < b.height; });
    rests.erase(std::unique(rests.begin(), rests.end(),
                            [](const Rest& a, const Rest& b) { return std::fabs(a.height - b.height) < 0.5; }),
                rests.end());
    return rests;
}

// Where the sheet rests: at the caller's detent when it binds one (a detent it does not offer:
// the nearest offered height), else at its own.
std::size_t restingIndex(const std::vector<Rest>& rests, const PresentationOptions& options, int ownIndex,
                         double available) {
    // The stored index may come from a longer list of detents or a taller window whose heights had
    // not yet merged, so it is clamped to the present list. `rests` must not be empty, which
    // `restsOf` ensures.
    if (!options.detentSelection) return std::size_t(std::clamp(ownIndex, 0, int(rests.size()) - 1));
    // With rests at 376 and 752, a bound height of 500 is 124 from the first and 252 from the
    // second, so index 0 is chosen. The strict comparison gives a tie to the lower height.
    const double wanted = detentHeight(options.detentSelection->get(), available);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < rests.size(); ++i)
        if (std::fabs(rests[i].height - wanted) < std::fabs(rests[nearest].height - wanted)) nearest = i;
    return nearest;
}

// Whether the window behind may be used while the sheet rests at `height`.
bool allowsBackground(const PresentationOptions& options, double height, double available) {
    const PresentationBackgroundInteraction interaction =
        options.backgroundInteraction.value_or(PresentationBackgroundInteraction::automatic());
    if (interaction.kind != PresentationBackgroundInteraction::Kind::enabled) return false;
    // Without a limit every height qualifies. With a limit of medium and 752 available, a sheet
    // resting at 376 leaves the window usable and one at 752 does not; the half point absorbs
    // rounding, as it does in `restsOf`.
    return !interaction.upThrough || height <= detentHeight(*interaction.upThrough, available) + 0.5;
}

// Ignores the height limit: it decides where the sheet stands, which should not change as the
// sheet moves between detents, while `allowsBackground` decides modality for each height.
bool asksForBackground(const PresentationOptions& options) {
    return options.backgroundInteraction &&
           options.backgroundInteraction->kind == PresentationBackgroundInteraction::Kind::enabled;
}

// What the sheet's gestures move: its resting places as last laid out and where it rests.
struct Track {
    // Empty until the panel's first layout fills it, so the gestures check for that before using
    // an index.
    std::vector<Rest> rests;
    std::size_t index = 0;
};

// Carries what the public forms pass in and keeps the sheet's state on the view it modifies, so
// the state outlasts any one showing of the sheet.
struct SheetModifier : ViewModifier<SheetModifier> {
    Binding<bool> isPresented;
    // Null in the boolean form; in the item form it yields the shown item's id, or nothing when
    // there is no item.
    std::function<std::optional<AnyHashable>()> identity;
    std::function<void()> onDismiss;
    std::function<View()> makeContent;
    std::function<void(const PresentationOptions&)> onOptions;

    View body(Context& cx, View content) const {
        // One runtime object is kept across evaluations and shared by pointer, so a closure made
        // in an earlier evaluation still sees the options read most recently.
        auto runtime = cx.lazyState<std::shared_ptr<PresentationRuntime>>(
            "runtime", [] { return std::make_shared<PresentationRuntime>(); });
        auto track = cx.lazyState<std::shared_ptr<Track>>("track", [] { return std::make_shared<Track>(); });
        // Which detent the sheet rests at, by index among its heights (lowest first), when
        // the caller binds none.
        auto detentIndex = cx.state<int>("detent", 0);
        // Whether the content lets the window behind be used (the sheet then stands at the
        // bottom edge); known once the content's options are read.
        auto isAtBottom = cx.state<bool>("atBottom", false);
        const bool presented = isPresented.get();
        const std::optional<AnyHashable> shownIdentity = identity ? identity() : std::nullopt;
        const std::shared_ptr<PresentationRuntime> shared = runtime.get();
        shared->kind = PresentationRuntime::Kind::sheet;
        // Writes the binding and nothing more. The sheet goes away when the view is next
        // evaluated, and `onDismiss` is reached through the change observed at the end of this
        // body.
        auto close = [isPresented = isPresented] { isPresented.set(false); };
        // Looks the option up when the user acts, not when the closure is made, since the content
        // has not been read at this point on the first showing.
        auto closeIfAllowed = [shared, close] {
            if (!shared->options.isInteractiveDismissDisabled.value_or(false)) close();
        };
        // Rests the sheet at `index`: the caller's detent when bound, else its own.
        auto settle = [shared, tracked = track.get(), detentIndex](std::size_t index) {
            // Drops an index the current heights do not have, including any index at all before
            // the first layout.
            if (index >= tracked->rests.size()) return;
            if (shared->options.detentSelection)
                shared->options.detentSelection->set(tracked->rests[index].detent);
            else
                detentIndex.set(int(index));
        };
        // Called by the chrome after the evaluation in which it read the options. Setting the
        // state then leads to a further evaluation that picks the bottom placement, so the
        // placement follows the content by one step.
        auto heard = [isAtBottom, onOptions = onOptions](const PresentationOptions& options) {
            isAtBottom.set(asksForBackground(options));
            if (onOptions) onOptions(options);
        };
        // Works the resting height out again from the window size it is given instead of reading
        // the track, which describes the last layout and may be out of date or still empty.
        auto isModalIn = [shared, detentIndex](Size window) {
            const PresentationOptions& options = shared->options;
            const double available = availableSize(window).height;
            const std::vector<Rest> rests = restsOf(options, available);
            const double height = rests[restingIndex(rests, options, detentIndex.get(), available)].height;
            return !allowsBackground(options, height, available);
        };
        const Handle handle{controls::platformText("Drag indicator", cx.environment()),
                            controls::platformText("Dismiss", cx.environment()), settle, closeIfAllowed, track.get()};
        const PresentationPlacement placement = isAtBottom.get()
                                                    ? PresentationPlacement::attached(Edge::bottom, sheetMargin)
                                                    : PresentationPlacement::centered();
        View presenting = content.presentation(presented, [=, *this] {
            // The content's own dismiss action gets the unconditional `close`, so a button inside
            // the sheet still works when interactive dismissal is disabled. Escape and the
            // indicator go through `closeIfAllowed`.
            View sheetContent = makeContent().environment<DismissKey>(DismissAction{close});
            // The item's id becomes the content's identity, so replacing one item by another
            // starts with fresh state instead of reusing the old item's.
            if (shownIdentity) sheetContent = sheetContent.id(*shownIdentity);
            return Presentation{.content = panel(sheetContent, shared, detentIndex, heard, handle),
                                .placement = placement,
                                .isModal = true,
                                .isModalIn = isModalIn,
                                .dimming = 0.2,
                                .dismissesOnOutsideClick = false,
                                .dismissesOnEscape = true,
                                .onDismissRequest = closeIfAllowed};
        });
        // onDismiss follows what is shown: an item replaced by another also went away.
        AnyHashable shown;  // empty while nothing is shown
        // Reduces the sheet to one comparable value: empty when hidden, the item's id when there
        // is one, else `true`. Going from item A to item B is thus a change even though the
        // binding reads true throughout.
        if (presented) shown = shownIdentity ? *shownIdentity : AnyHashable(true);
        return presenting.onChange(shown,
                                   [onDismiss = onDismiss, detentIndex](const AnyHashable& old, const AnyHashable&) {
                                       // Opening goes from empty to a value and must not count as
                                       // a dismissal. From A to B, or from A to empty, the old
                                       // value is set and the callback runs once.
                                       if (old.isEmpty()) return;
                                       // The next sheet opens at its lowest detent again, not
                                       // where this one was left. A bound selection is the
                                       // caller's and is not touched.
                                       detentIndex.set(0);
                                       if (onDismiss) onDismiss();
                                   });
    }

    // The drag indicator: what it is called and what it does, in the window's language.
    struct Handle {
        std::string label;
        std::string dismiss;
        std::function<void(std::size_t)> settle;
        std::function<void()> closeIfAllowed;
        std::shared_ptr<Track> track;
    };

    // The padding and the rectangular content shape make a target of 76 by 17 points around a
    // capsule of 36 by 5, so the bar need not be hit exactly.
    static View indicator(const Handle& handle) {
        auto tracked = handle.track;
        auto settle = handle.settle;
        auto closeIfAllowed = handle.closeIfAllowed;
        return Capsule()
            .fill(ShapeStyle::tertiary)
            .frame(36, 5)
            .padding(EdgeSet::vertical, 6)
            .padding(EdgeSet::horizontal, 20)
            .contentShape(Rectangle())
            // A click steps up a detent, and from the highest back to the lowest.
            .onTapGesture([tracked, settle] {
                // With two heights a click goes from 0 to 1 and then from 1 to 0; with a single
                // height it settles at 0 again.
                if (tracked->rests.empty()) return;
                settle(tracked->index + 1 < tracked->rests.size() ? tracked->index + 1 : 0);
            })
            .gesture(DragGesture(2).onEnded([tracked, settle, closeIfAllowed](const DragValue& drag) {
                // Up a detent, down a detent, or away below the lowest.
                const std::size_t index = tracked->index;
                // Upward movement is negative. A drag moves by at most one detent however long it
                // is, and one of 30 points or less does nothing. At the lowest detent, 45 points
                // down is ignored and more than 60 asks to close. The inner `max` keeps the
                // subtraction from wrapping around when no heights exist yet; `settle` then
                // rejects index 0.
                if (drag.translation.height < -30)
                    settle(std::min(index + 1, std::max<std::size_t>(tracked->rests.size(), 1) - 1));
                else if (drag.translation.height > 30 && index > 0)
                    settle(index - 1);
                else if (drag.translation.height > 60)
                    closeIfAllowed();
            }))
            .accessibilityLabel(handle.label)
            .accessibilityAddTraits(AccessibilityTraits::isButton)
            .accessibilityAction(handle.dismiss, closeIfAllowed);
    }

    // Supplies the chrome with two callbacks: `decorate` draws the panel for the options read, and
    // `size` measures it and refreshes the track.
    static View panel(View content, std::shared_ptr<PresentationRuntime> runtime, State<int> detentIndex,
                      std::function<void(const PresentationOptions&)> onOptions, const Handle& handle) {
        auto decorate = [handle](const View& inner, const PresentationOptions& options) {
            const std::size_t detentCount = options.detents ? options.detents->size() : 0;
            const Visibility shown = options.dragIndicator.value_or(Visibility::automatic);
            // An explicit visibility wins over the count: one detent with `visible` shows the
            // indicator, and three with `hidden` do not.
            const bool showsIndicator =
                shown == Visibility::visible || (shown == Visibility::automatic && detentCount > 1);
            // The content is stretched to fill the panel, so its background reaches the edges even
            // when a detent is taller than the content. The indicator lies over the content's top
            // and takes no space from it.
            return ZStack(Alignment::top, {inner.frame({.maxWidth = infinity, .maxHeight = infinity}),
                                           showsIndicator ? indicator(handle) : View()})
                .background(RoundedRectangle(12, RoundedCornerStyle::continuous)
                                .fill(Color::windowBackground)
                                .shadow(Color(0, 0, 0, 0.3), 20, 0, 8))
                .clipShape(RoundedRectangle(12, RoundedCornerStyle::continuous));
        };
        auto size = [detentIndex, tracked = handle.track](const presentations::MeasureContent& measure, Size window,
                                                          const PresentationOptions& options) {
            const Size ideal = measure(ProposedSize::unspecified());
            const Size available = availableSize(window);
            // The window's limit beats the minimum. With 952 available, an ideal width of 180
            // becomes 240 and one of 1200 becomes 952; with 200 available both become 200.
            const double width = std::min(available.width, std::max(ideal.width, 240.0));
            // The track is refreshed before the natural-height return below, so the gestures have
            // a valid list and index for such sheets too.
            tracked->rests = restsOf(options, available.height);
            tracked->index = restingIndex(tracked->rests, options, detentIndex.get(), available.height);
            if (hasNaturalHeight(options)) return Size{width, std::min(available.height, std::max(ideal.height, 60.0))};
            return Size{width, tracked->rests[tracked->index].height};
        };
        return presentations::presentationChrome(
            {std::move(content), decorate, size, std::move(runtime), std::move(onOptions)});
    }
};

}  // namespace

namespace presentations {

// The way in for callers that also want to hear the content's options; `detail::sheet` leaves that
// callback out.
View sheetPresentation(const View& content, Binding<bool> isPresented,
                       std::function<std::optional<AnyHashable>()> identity, std::function<void()> onDismiss,
                       std::function<View()> makeContent, std::function<void(const PresentationOptions&)> onOptions) {
    return content.modifier(SheetModifier{.isPresented = std::move(isPresented),
                                          .identity = std::move(identity),
                                          .onDismiss = std::move(onDismiss),
                                          .makeContent = std::move(makeContent),
                                          .onOptions = std::move(onOptions)});
}

}  // namespace presentations

namespace detail {

View sheet(const View& content, Binding<bool> isPresented, std::function<std::optional<AnyHashable>()> identity,
           std::function<void()> onDismiss, std::function<View()> makeContent) {
    return presentations::sheetPresentation(content, std::move(isPresented), std::move(identity), std::move(onDismiss),
                                            std::move(makeContent));
}

}  // namespace detail

// A null identity makes this the boolean form, where the content keeps the same identity for as
// long as the sheet is shown.
View applySheet(const View& content, Binding<bool> isPresented, std::function<View()> makeContent) {
    return detail::sheet(content, std::move(isPresented), nullptr, nullptr, std::move(makeContent));
}

View applySheet(const View& content, Binding<bool> isPresented, std::function<void()> onDismiss,
                std::function<View()> makeContent) {
    return detail::sheet(content, std::move(isPresented), nullptr, std::move(onDismiss), std::move(makeContent));
}

}  // namespace ui
