/*
 * Puts two buttons on a screen and attaches a sheet for each. A button only sets its flag to true;
 * the sheet receives the same flag as a binding and can clear it when it closes. The filter values
 * are kept in the screen's state rather than in the sheet.
 */
#include "DODivadExamples/PelyxSheetExample.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxSheet.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSheetExample>);

namespace {

// Terms must be read to the end: a swipe may not take them away, only the close button.
PelyxSheetConfiguration termsConfiguration() {
    // The close button and the disabled swipe belong together: without the button, this sheet
    // would offer no way out. It opens at heights of 40 percent or full, and a swipe can still
    // move it between the two.
    return PelyxSheetConfiguration{.detents = {PelyxSheetDetent::fraction(0.4), PelyxSheetDetent::large()},
                                   .showsDragIndicator = true,
                                   .showsCloseButton = true,
                                   .isInteractiveDismissDisabled = true,
                                   .scrollDismissesKeyboard = true};
}

ui::View terms() {
    // The scroll view keeps the whole text reachable at the smaller height. The unlimited width
    // with leading alignment holds a short text to the leading edge instead of centring it.
    return ui::ScrollView(
        ui::Text(
            ui::LocalizedStringKey{"Sample terms. This sheet cannot be swiped away: the close button is the way out."})
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
            .padding());
}

}  // namespace

PelyxSheetExample::PelyxSheetExample() : showsFilters_(false), showsTerms_(false), keyword_(), onlyAvailable_(true) {}

ui::View PelyxSheetExample::body(ui::Context& cx) const {
    // Each sheet has its own flag, so opening or closing one leaves the other's state alone.
    const auto showsFilters = cx.state("showsFilters", showsFilters_);
    const auto showsTerms = cx.state("showsTerms", showsTerms_);
    const auto keyword = cx.state("keyword", keyword_);
    const auto onlyAvailable = cx.state("onlyAvailable", onlyAvailable_);

    // The filters live in the screen's state, so they are there again when the sheet reopens.
    const auto filters = [keyword, onlyAvailable] {
        // The lambda captures copies of the state handles, not references to the locals of body,
        // because the sheet may build its content after body has returned. Edits through these
        // bindings still reach the screen's state.
        return ui::View(ui::Form(ui::Group({
            ui::TextField(fnd::localized("Keyword"), keyword.binding()),
            ui::Toggle(ui::Text(ui::LocalizedStringKey{"Only available"}), onlyAvailable.binding()),
        })));
    };
    const ui::View buttons =
        ui::VStack(16, {PelyxButton(ui::LocalizedStringKey{"Filters"}, [showsFilters] { showsFilters.set(true); },
                                    {.systemImage = "line.3.horizontal.decrease"}),
                        PelyxButton(ui::LocalizedStringKey{"Terms of use"}, [showsTerms] { showsTerms.set(true); })});

    return buttons.padding()
        .modifier(pelyxSheet(showsFilters.binding(),
                             {.title = "Filters", .configuration = PelyxSheetConfiguration::halfAndFull()}, filters))
        .modifier(
            pelyxSheet(showsTerms.binding(), {.title = "Terms of use", .configuration = termsConfiguration()}, terms));
}
