#include "Platform/UI/Presentations/Sheet.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/ControlLook.h"
#include "Platform/UI/Controls/internal/PlatformText.h"
#include "Platform/UI/Gesture.h"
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
    return !options.detents || options.detents->empty() ||
           std::all_of(options.detents->begin(), options.detents->end(),
                       [](const PresentationDetent& d) { return d.kind == PresentationDetent::Kind::large; });
}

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

// The sheet's heights, lowest first, without repeats.
std::vector<double> detentHeights(const PresentationOptions& options, double available) {
    std::vector<double> heights;
    if (options.detents)
        for (const PresentationDetent& detent : *options.detents) heights.push_back(detentHeight(detent, available));
    if (heights.empty()) heights.push_back(available);
    std::sort(heights.begin(), heights.end());
    heights.erase(
        std::unique(heights.begin(), heights.end(), [](double a, double b) { return std::fabs(a - b) < 0.5; }),
        heights.end());
    return heights;
}

struct SheetModifier : ViewModifier<SheetModifier> {
    Binding<bool> isPresented;
    std::function<std::optional<AnyHashable>()> identity;
    std::function<void()> onDismiss;
    std::function<View()> makeContent;
    std::function<void(const PresentationOptions&)> onOptions;

    View body(Context& cx, View content) const {
        auto runtime = cx.lazyState<std::shared_ptr<PresentationRuntime>>(
            "runtime", [] { return std::make_shared<PresentationRuntime>(); });
        // Which detent the sheet rests at, by index among its heights (lowest first).
        auto detentIndex = cx.state<int>("detent", 0);
        const bool presented = isPresented.get();
        const std::optional<AnyHashable> shownIdentity = identity ? identity() : std::nullopt;
        const std::shared_ptr<PresentationRuntime> shared = runtime.get();
        shared->kind = PresentationRuntime::Kind::sheet;
        auto close = [isPresented = isPresented] { isPresented.set(false); };
        auto closeIfAllowed = [shared, close] {
            if (!shared->options.isInteractiveDismissDisabled.value_or(false)) close();
        };
        const HandleTexts texts{controls::platformText("Drag indicator", cx.environment()),
                                controls::platformText("Dismiss", cx.environment())};
        View presenting = content.presentation(presented, [=, *this] {
            View sheetContent = makeContent().environment<DismissKey>(DismissAction{close});
            if (shownIdentity) sheetContent = sheetContent.id(*shownIdentity);
            return Presentation{.content = panel(sheetContent, shared, detentIndex, closeIfAllowed, onOptions, texts),
                                .placement = PresentationPlacement::centered(),
                                .isModal = true,
                                .dimming = 0.2,
                                .dismissesOnOutsideClick = false,
                                .dismissesOnEscape = true,
                                .onDismissRequest = closeIfAllowed};
        });
        // onDismiss follows what is shown: an item replaced by another also went away.
        AnyHashable shown;  // empty while nothing is shown
        if (presented) shown = shownIdentity ? *shownIdentity : AnyHashable(true);
        return presenting.onChange(shown,
                                   [onDismiss = onDismiss, detentIndex](const AnyHashable& old, const AnyHashable&) {
                                       if (old.isEmpty()) return;
                                       detentIndex.set(0);
                                       if (onDismiss) onDismiss();
                                   });
    }

    // What the drag indicator is called and its action, in the window's language.
    struct HandleTexts {
        std::string label;
        std::string dismiss;
    };

    static View panel(View content, std::shared_ptr<PresentationRuntime> runtime, State<int> detentIndex,
                      std::function<void()> closeIfAllowed, std::function<void(const PresentationOptions&)> onOptions,
                      const HandleTexts& texts) {
        auto decorate = [detentIndex, closeIfAllowed, texts](const View& inner, const PresentationOptions& options) {
            const std::size_t detentCount = options.detents ? options.detents->size() : 0;
            const Visibility indicator = options.dragIndicator.value_or(Visibility::automatic);
            const bool showsIndicator =
                indicator == Visibility::visible || (indicator == Visibility::automatic && detentCount > 1);
            View handle;
            if (showsIndicator) {
                handle = Capsule()
                             .fill(ShapeStyle::tertiary)
                             .frame(36, 5)
                             .padding(EdgeSet::vertical, 6)
                             .padding(EdgeSet::horizontal, 20)
                             .contentShape(Rectangle())
                             .gesture(DragGesture(2).onEnded(
                                 [detentIndex, closeIfAllowed, detentCount](const DragValue& drag) {
                                     // Up a detent, down a detent, or away below the lowest.
                                     const int index = detentIndex.get();
                                     if (drag.translation.height < -30)
                                         detentIndex.set(
                                             std::min<int>(index + 1, int(std::max<std::size_t>(detentCount, 1)) - 1));
                                     else if (drag.translation.height > 30 && index > 0)
                                         detentIndex.set(index - 1);
                                     else if (drag.translation.height > 60)
                                         closeIfAllowed();
                                 }))
                             .accessibilityLabel(texts.label)
                             .accessibilityAddTraits(AccessibilityTraits::isButton)
                             .accessibilityAction(texts.dismiss, closeIfAllowed);
            }
            return ZStack(Alignment::top, {inner.frame({.maxWidth = infinity, .maxHeight = infinity}), handle})
                .background(RoundedRectangle(12, RoundedCornerStyle::continuous)
                                .fill(Color::windowBackground)
                                .shadow(Color(0, 0, 0, 0.3), 20, 0, 8))
                .clipShape(RoundedRectangle(12, RoundedCornerStyle::continuous));
        };
        auto size = [detentIndex](const presentations::MeasureContent& measure, Size window,
                                  const PresentationOptions& options) {
            const Size ideal = measure(ProposedSize::unspecified());
            const Size available{std::max(0.0, window.width - 2 * sheetMargin),
                                 std::max(0.0, window.height - 2 * sheetMargin)};
            const double width = std::min(available.width, std::max(ideal.width, 240.0));
            if (hasNaturalHeight(options)) return Size{width, std::min(available.height, std::max(ideal.height, 60.0))};
            const std::vector<double> heights = detentHeights(options, available.height);
            const int index = std::clamp(detentIndex.get(), 0, int(heights.size()) - 1);
            return Size{width, heights[std::size_t(index)]};
        };
        return presentations::presentationChrome(
            {std::move(content), decorate, size, std::move(runtime), std::move(onOptions)});
    }
};

}  // namespace

namespace presentations {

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

View applySheet(const View& content, Binding<bool> isPresented, std::function<View()> makeContent) {
    return detail::sheet(content, std::move(isPresented), nullptr, nullptr, std::move(makeContent));
}

View applySheet(const View& content, Binding<bool> isPresented, std::function<void()> onDismiss,
                std::function<View()> makeContent) {
    return detail::sheet(content, std::move(isPresented), nullptr, std::move(onDismiss), std::move(makeContent));
}

}  // namespace ui
