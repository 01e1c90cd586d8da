/*
 * Builds alerts and confirmation dialogs as centered modal presentations. The two apply functions
 * fill a `DialogSpec`, and `DialogModifier` turns it into a panel of title, message and buttons.
 * Which buttons exist is known only after the caller's actions have been evaluated, so
 * `DialogButtonsElement` searches the resulting elements, adds a missing OK or Cancel and stores
 * two closures in a shared `DialogRuntime`. Escape and Return reach the buttons through that
 * object, and triggering a button also closes the dialog.
 */
#include "Platform/UI/Presentations/Alert.h"

#include <algorithm>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/Window.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

// The width includes the panel's padding of 20 on each side, which leaves 240 for title, message
// and buttons.
constexpr double dialogWidth = 280;
constexpr double buttonSpacing = 8;

// What Escape and Return do in a dialog: run its cancel or default button, set by the
// buttons once evaluated.
struct DialogRuntime {
    // Both are empty until the buttons have been evaluated, so callers test them first. False
    // tells the caller that no button ran.
    std::function<bool()> runCancel;
    std::function<bool()> runDefault;
};

// Dialog buttons stretch to the dialog's width.
struct DialogButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        ButtonStyleConfiguration wide = configuration;
        // The label is widened before the bordered style wraps it, so the border grows along with
        // it.
        wide.label = configuration.label.frame({.maxWidth = infinity});
        return BorderedButtonStyle{}.makeBody(cx, wide);
    }
};

// The button a row of the dialog belongs to: rows are the layout views of the buttons'
// bodies (buttons take no part in layout themselves), so look up to `container`, then down.
detail::ButtonElement* buttonOf(detail::Element* row, const detail::Element* container) {
    // Stops short of `container`, so a button that encloses the whole dialog is not mistaken for
    // one of its rows.
    for (detail::Element* e = row; e && e != container; e = e->parent())
        if (auto* button = detail::elementAs<detail::ButtonElement>(e)) return button;
    // Goes down only while there is exactly one child. A row with two or more children is not a
    // single button's body, and the search ends with null.
    for (detail::Element* e = row; e;) {
        if (auto* button = detail::elementAs<detail::ButtonElement>(e)) return button;
        e = e->children().size() == 1 ? e->children().front().get() : nullptr;
    }
    return nullptr;
}

// Accepts null because `buttonOf` finds nothing for rows that are not buttons, such as a text
// among the actions.
bool isCancel(const detail::ButtonElement* button) { return button && button->data().role == ButtonRole::cancel; }

// Whether the button answers Return (a default-action shortcut between it and the container).
bool isDefault(const detail::ButtonElement* button, const detail::Element* container) {
    // The shortcut may sit on a wrapper around the button, so the walk goes up from the button
    // itself and leaves out the container and what lies above it.
    for (const detail::Element* e = button; e && e != container; e = e->parent())
        if (const auto* shortcut = detail::elementAs<const detail::ShortcutElement>(e);
            shortcut && shortcut->data().shortcut == KeyboardShortcut::defaultAction)
            return true;
    return false;
}

struct DialogButtonsData {
    View actions;
    bool isConfirmation = false;
    std::shared_ptr<DialogRuntime> runtime;
};

// The caller's buttons one under another, cancel buttons last, with the buttons a dialog
// must have added (OK for an alert without buttons, Cancel for a confirmation without one).
class DialogButtonsElement final
    : public detail::DataElement<DialogButtonsElement, DialogButtonsData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "DialogButtons"; }

    void update(detail::Evaluation& evaluation) override {
        // The caller's actions are evaluated alone first, because the checks below need real
        // button elements to count.
        updateContent(evaluation, styled(data().actions));
        std::vector<detail::ButtonElement*> buttons;
        for (detail::Element* row : childSubviews())
            if (auto* button = buttonOf(row, this)) buttons.push_back(button);
        const bool hasCancel = std::any_of(buttons.begin(), buttons.end(), isCancel);
        View added;
        // An alert gets OK only when it has no buttons at all; a confirmation gets Cancel whenever
        // none has the cancel role. So a confirmation with just a Delete button ends up with
        // Delete and Cancel, while an alert with just Delete stays as it is. The added buttons
        // have empty actions, since closing is done by the panel.
        if (buttons.empty() && !data().isConfirmation)
            added = Button("OK", [] {});
        else if (!hasCancel && data().isConfirmation)
            added = Button(
                controls::platformText("Cancel", environment()), [] {}, ButtonRole::cancel);
        // Evaluates again with the extra button after the caller's, so the focus choice and the
        // closures below work on the final rows.
        if (!added.isEmpty()) updateContent(evaluation, styled(Group({data().actions, added})));
        focusSafestButton();
        if (!data().runtime) return;
        // The runtime can outlive this element, so the token is checked before `this` is touched.
        // Buttons are looked up when the key is pressed, not captured, as later updates may
        // replace them.
        data().runtime->runCancel = [this, alive = lifetime().token()] {
            if (alive.expired()) return false;
            for (detail::Element* row : childSubviews())
                if (auto* button = buttonOf(row, this); isCancel(button)) return button->trigger();
            return false;
        };
        // Runs the first button with the default shortcut. Without one it returns false and Return
        // stays unhandled.
        data().runtime->runDefault = [this, alive = lifetime().token()] {
            if (alive.expired()) return false;
            for (detail::Element* row : childSubviews())
                if (auto* button = buttonOf(row, this); button && isDefault(button, this)) return button->trigger();
            return false;
        };
    }

    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        double width = 0, height = 0;
        const auto rows = ordered();
        for (detail::Element* row : rows) {
            const Size size = row->measure({proposal.width, std::nullopt}, pass);
            width = std::max(width, size.width);
            height += size.height;
        }
        // Three rows of 28 give 84 + 2 * 8 = 100. The test also guards the unsigned subtraction,
        // which would wrap around for zero rows.
        if (rows.size() > 1) height += buttonSpacing * double(rows.size() - 1);
        // Takes the whole proposed width if there is one, otherwise that of the widest row.
        return {proposal.width.value_or(width), height};
    }

    void placeChildren(detail::LayoutPass& pass) override {
        double y = frame().minY();
        // Uses the same order and spacing as `computeSize`, so the rows fill exactly the height
        // reported there when the width is the same.
        for (detail::Element* row : ordered()) {
            const Size size = row->measure({frame().width(), std::nullopt}, pass);
            row->place(Rect(frame().minX(), y, frame().width(), size.height), pass);
            y += size.height + buttonSpacing;
        }
    }

private:
    bool hasFocused_ = false;

    // A dialog opens with the keyboard on its cancel button (else its first button), so Space
    // never runs a destructive action the person did not reach for.
    void focusSafestButton() {
        // Focus is moved once in the element's life, so later updates do not pull it away from
        // where the person put it. The flag is set only when a target was found, so an update
        // without buttons leaves the next one free to try.
        if (hasFocused_ || !window()) return;
        detail::ButtonElement* target = nullptr;
        // The first button is taken and then replaced by a cancel button: Save, Delete, Cancel
        // selects Save, then Cancel.
        for (detail::Element* row : ordered())
            if (auto* button = buttonOf(row, this); button && (!target || isCancel(button))) target = button;
        if (!target) return;
        hasFocused_ = true;
        detail::focus(*target);
    }

    static View styled(const View& actions) { return actions.buttonStyle(DialogButtonStyle{}); }

    std::vector<detail::Element*> ordered() {
        std::vector<detail::Element*> rows = childSubviews();
        // Stable, so the caller's order survives within both groups: Cancel, Save, Delete becomes
        // Save, Delete, Cancel. Rows without a button stay with the first group.
        std::stable_partition(rows.begin(), rows.end(),
                              [this](detail::Element* row) { return !isCancel(buttonOf(row, this)); });
        return rows;
    }
};

struct DialogModifier : ViewModifier<DialogModifier> {
    detail::DialogSpec spec;

    View body(Context& cx, View content) const {
        // Held in state so that evaluations of the body share one runtime: the buttons write their
        // closures into the same object that Escape and Return read.
        auto runtime =
            cx.lazyState<std::shared_ptr<DialogRuntime>>("runtime", [] { return std::make_shared<DialogRuntime>(); });
        const std::shared_ptr<DialogRuntime> shared = runtime.get();
        auto close = [isPresented = spec.isPresented] { isPresented.set(false); };
        // Escape acts like pressing the cancel button, so its action runs too, and the trigger
        // closes the dialog. If no cancel button ran, as in an alert with only OK, the dialog is
        // closed directly.
        auto escape = [shared, close] {
            if (!shared->runCancel || !shared->runCancel()) close();
        };
        // The closure runs later, when the presentation element updates. `spec` is copied by name
        // because `[=]` alone would capture `this` and reach the member through a modifier that
        // may be gone.
        return content.presentation(spec.isShown(), [=, spec = spec] {
            return Presentation{.content = panel(spec, shared, close),
                                .placement = PresentationPlacement::centered(),
                                .isModal = true,
                                .dimming = 0.2,
                                .dismissesOnOutsideClick = false,
                                .dismissesOnEscape = true,
                                .onDismissRequest = escape};
        });
    }

    static View panel(const detail::DialogSpec& spec, std::shared_ptr<DialogRuntime> runtime,
                      std::function<void()> close) {
        View title = spec.isTitleVisible ? View(spec.title.font(Font::headline)
                                                    .multilineTextAlignment(TextAlignment::center)
                                                    .accessibilityAddTraits(AccessibilityTraits::isHeader))
                                         : View();
        View message =
            spec.message ? spec.message().font(Font::callout).multilineTextAlignment(TextAlignment::center) : View();
        View buttons =
            DialogButtonsElement::make({spec.actions ? spec.actions() : View(), spec.isConfirmation, runtime});
        const RoundedRectangle shape(12, RoundedCornerStyle::continuous);
        // Dismissing from inside the panel is set to plain `close`. The action inherited from the
        // presentation would go through `onDismissRequest` and so run the cancel button as well.
        View box = VStack(HorizontalAlignment::center, 10, {title, message, buttons.padding(EdgeSet::top, 6)})
                       .padding(20)
                       .frame(dialogWidth, std::nullopt)
                       .background(shape.fill(Color::windowBackground).shadow(Color(0, 0, 0, 0.3), 20, 0, 8))
                       .environment<DismissKey>(DismissAction{close})
                       // Return is the default button's, whichever button has focus (Space
                       // presses the focused one).
                       .onKeyPress(KeyEquivalent::return_, [runtime] {
                           return runtime->runDefault && runtime->runDefault() ? KeyPressResult::handled
                                                                               : KeyPressResult::ignored;
                       });
        // Choosing any button closes the dialog after the button's action.
        return detail::onButtonTriggered(box, close);
    }
};

}  // namespace

namespace detail {

View dialog(const View& content, DialogSpec spec) { return content.modifier(DialogModifier{.spec = std::move(spec)}); }

}  // namespace detail

View applyAlert(const View& content, const Text& title, Binding<bool> isPresented, std::function<View()> actions,
                std::function<View()> message) {
    // The two flags are `isConfirmation` and `isTitleVisible`: an alert always shows its title and
    // may get an OK button.
    return detail::dialog(content, {title, isPresented, [isPresented] { return isPresented.get(); }, false, true,
                                    std::move(actions), std::move(message)});
}

View applyConfirmationDialog(const View& content, const Text& title, Binding<bool> isPresented,
                             Visibility titleVisibility, std::function<View()> actions, std::function<View()> message) {
    // Every visibility other than hidden shows the title, automatic included.
    return detail::dialog(content, {title, isPresented, [isPresented] { return isPresented.get(); }, true,
                                    titleVisibility != Visibility::hidden, std::move(actions), std::move(message)});
}

}  // namespace ui
