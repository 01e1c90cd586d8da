/*
 * Lets presented content configure the container around it. Each option modifier wraps the content
 * in a marker element, and the chrome element searches the tree it has built for those markers and
 * merges what they hold. As the decoration depends on options known only after the content is
 * built, the chrome builds with the options it last knew, reads them, and builds again if they
 * differ. The result goes to the shared runtime at once and to the listener through the
 * evaluation's queue; layout then passes the same options to the caller's size function.
 */
#include "Platform/UI/Presentations/internal/PresentationChrome.h"

#include "Platform/UI/Extension/BuildAgain.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/Extension/Window.h"

namespace ui {

namespace presentations {

namespace {

// An option set on presented content (a marker the chrome finds).
struct OptionData {
    View content;
    PresentationOptions options;
};

class OptionElement final : public detail::MarkerElement<OptionElement, OptionData> {
public:
    std::string dumpName() const override { return "PresentationOption"; }
};

// Each modifier adds its own marker with one option set, or a detent list with its selection.
// Chained modifiers become nested markers, which `collect` merges.
View option(const View& content, PresentationOptions options) {
    return detail::wrap<OptionElement>(content, OptionData{{}, std::move(options)});
}

class ChromeElement;

// Options of markers below `element`, the nearest to it winning; nested presentations and
// chromes keep theirs.
void collect(detail::Element& element, PresentationOptions& options);

// `options_` always holds the options the current decoration was built for, apart from bindings,
// which may be refreshed without a rebuild.
class ChromeElement final : public detail::DataElement<ChromeElement, ChromeSpec, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "PresentationChrome"; }

    void update(detail::Evaluation& evaluation) override {
        // On the first update this uses empty options. If the content offers two detents, the read
        // below finds them, the comparison fails, and the second build can show a drag indicator.
        rebuild(evaluation);
        // Options read from content built with older options may differ: build once more.
        if (PresentationOptions read = readOptions(); !(read == options_) || isNew())
            detail::buildAgain(evaluation, [&] { adopt(read, evaluation); });
        else
            refreshBindings(std::move(read));
    }

    // Content deeper down may change its options without the chrome itself being updated, so they
    // are read again after the descendants are refreshed.
    void refreshDirtyDescendants(detail::Evaluation& evaluation) override {
        detail::Element::refreshDirtyDescendants(evaluation);
        if (PresentationOptions read = readOptions(); !(read == options_))
            adopt(read, evaluation);
        else
            refreshBindings(std::move(read));
    }

    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        if (!data().size || !content()) return WrapperElement::computeSize(proposal, pass);
        // Holds the layout pass by reference, so the size function may call it but must not keep
        // it beyond this call.
        const MeasureContent measure = [this, &pass](const ProposedSize& offered) {
            return detail::measureSubviews(childSubviews(), offered, pass);
        };
        return data().size(measure, detail::windowSize(*this).value_or(Size{800, 600}), options_);
    }

    const PresentationOptions& options() const { return options_; }

private:
    void rebuild(detail::Evaluation& evaluation) {
        updateContent(evaluation, data().decorate(data().content, options_));
    }

    void adopt(const PresentationOptions& read, detail::Evaluation& evaluation) {
        const bool isChanged = !(read == options_);
        // Must come before the rebuild, which decorates with `options_`. The old value is compared
        // first, since the assignment overwrites it.
        options_ = read;
        if (isChanged) rebuild(evaluation);
        if (data().runtime) data().runtime->options = options_;
        // The listener may set state, as the sheet's does, so it is queued instead of being called
        // in the middle of the evaluation. The closure owns copies of the callback and the
        // options.
        if (data().onOptions) evaluation.queueChange([onOptions = data().onOptions, read] { onOptions(read); });
    }

    // The same options with the bindings of this evaluation (those of an older one may hold
    // values it has since replaced).
    void refreshBindings(PresentationOptions read) {
        // Reached when the options compare equal, which ignores what the bindings refer to. The
        // new ones are stored without a rebuild or a call to the listener.
        options_ = std::move(read);
        if (data().runtime) data().runtime->options = options_;
    }

    PresentationOptions readOptions() {
        PresentationOptions read;
        // Starts at the children because `collect` stops at any chrome, this one included.
        for (auto& child : children())
            if (child) collect(*child, read);
        return read;
    }

    PresentationOptions options_;
};

// Visits a marker before what lies below it and fills only fields still unset, so the outermost
// marker wins, and among siblings the earlier one. An outer value of false for disabling dismissal
// counts as set and hides an inner true.
void collect(detail::Element& element, PresentationOptions& options) {
    if (dynamic_cast<ChromeElement*>(&element)) return;
    if (auto* marker = dynamic_cast<OptionElement*>(&element)) {
        const PresentationOptions& set = marker->data().options;
        // The selection is taken together with its list, so a binding is never paired with detents
        // from another marker.
        if (!options.detents && set.detents) {
            options.detents = set.detents;
            options.detentSelection = set.detentSelection;
        }
        if (!options.dragIndicator && set.dragIndicator) options.dragIndicator = set.dragIndicator;
        if (!options.isInteractiveDismissDisabled && set.isInteractiveDismissDisabled)
            options.isInteractiveDismissDisabled = set.isInteractiveDismissDisabled;
        if (!options.compactAdaptation && set.compactAdaptation) options.compactAdaptation = set.compactAdaptation;
        if (!options.backgroundInteraction && set.backgroundInteraction)
            options.backgroundInteraction = set.backgroundInteraction;
    }
    // Layers of a nested presentation are skipped, so a popover opened inside a sheet cannot
    // change the sheet's options, while the content that presents it is still searched.
    auto* presentation = detail::elementAs<detail::PresentationElement>(&element);
    for (auto& child : element.children())
        if (child && !(presentation && presentation->isLayer(child.get()))) collect(*child, options);
}

}  // namespace

View presentationChrome(ChromeSpec spec) { return ChromeElement::make(std::move(spec)); }

// Chromes made without a runtime are passed over, as there is nothing to hand to `visit`.
void forEachChrome(detail::WindowState& window, const std::function<void(const PresentationRuntime&, Rect)>& visit) {
    detail::forEachElement(window, [&](detail::Element& element) {
        if (auto* chrome = dynamic_cast<ChromeElement*>(&element); chrome && chrome->data().runtime)
            visit(*chrome->data().runtime, chrome->effectiveFrame());
    });
}

}  // namespace presentations

View applyPresentationDetents(const View& content, std::vector<PresentationDetent> detents) {
    return presentations::option(content, {.detents = std::move(detents)});
}

View applyPresentationDetents(const View& content, std::vector<PresentationDetent> detents,
                              Binding<PresentationDetent> selection) {
    return presentations::option(content, {.detents = std::move(detents), .detentSelection = std::move(selection)});
}

View applyPresentationBackgroundInteraction(const View& content, PresentationBackgroundInteraction interaction) {
    return presentations::option(content, {.backgroundInteraction = interaction});
}

View applyPresentationDragIndicator(const View& content, Visibility visibility) {
    return presentations::option(content, {.dragIndicator = visibility});
}

// False is stored as a set value, not as no option, so it can override a true set further inside
// the content.
View applyInteractiveDismissDisabled(const View& content, bool isDisabled) {
    return presentations::option(content, {.isInteractiveDismissDisabled = isDisabled});
}

View applyPresentationCompactAdaptation(const View& content, PresentationAdaptation adaptation) {
    return presentations::option(content, {.compactAdaptation = adaptation});
}

View applyScrollDismissesKeyboard(const View& content, ScrollDismissesKeyboardMode) { return content; }

}  // namespace ui
