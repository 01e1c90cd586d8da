#include "PelyxStudioKit/Views/Root/SaveFailureNoticeView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"

namespace {

// Narrow enough to leave the window's columns readable around it.
constexpr double maximumWidth = 560;  // points

}  // namespace

ui::View SaveFailureNoticeView::body(ui::Context&) const {
    if (!model->showsSaveFailureNotice()) return ui::EmptyView();
    return ui::HStack(ui::VerticalAlignment::center, 14,
                      {ui::Label(StudioL10n::text(
                                     "Changes to your favourites and the playground are not being saved: the studio "
                                     "cannot write to its data folder. They are kept until you quit."),
                                 "exclamationmark.triangle"),
                       ui::Spacer(0),
                       ui::Button(StudioL10n::text("OK"), [model = model] { model->dismissSaveFailureNotice(); })
                           .buttonStyle(ui::BorderedButtonStyle{})})
        .padding(16)
        .frame({.maxWidth = maximumWidth})
        .modifier(studioCard(20))
        .padding(20)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityIdentifier("save-failure-notice");
}
