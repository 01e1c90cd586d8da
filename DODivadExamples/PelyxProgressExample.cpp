/*
 * Stacks progress views of several styles, one of them driven by buttons. The simulated upload
 * rests on two states, an amount and a cancelled flag, and the flag decides whether a bar or a
 * short text heads the column. No timer is involved: the amount moves just when a button is
 * pressed. The other views get fixed values.
 */
#include "DODivadExamples/PelyxProgressExample.h"

#include <optional>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxProgress.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxProgressExample>);

namespace {

// Megabytes of the simulated upload; more may be added, the view shows at most all of it.
constexpr double uploadSize = 120;
// The button title "Add 30 MB" and the constructor's start value repeat this number, so change
// them together. From 30, three presses reach 120; a fourth stores 150.
constexpr double uploadStep = 30;

// The share is a fraction of a total of 1, so 0.82 stands for 82 percent.
ui::View ring(const char* title, double share) {
    return PelyxProgress::determinate(title, share, 1, PelyxProgressStyle::ring);
}

}  // namespace

PelyxProgressExample::PelyxProgressExample() : uploaded_(30), isCancelled_(false) {}

ui::View PelyxProgressExample::body(ui::Context& cx) const {
    const auto uploaded = cx.state("uploaded", uploaded_);
    const auto isCancelled = cx.state("isCancelled", isCancelled_);

    // Cancelling raises the flag and leaves the amount as it is.
    const ui::View upload =
        isCancelled.get()
            ? ui::Text(ui::LocalizedStringKey{"Upload cancelled"}).foregroundStyle(ui::ShapeStyle::secondary)
            : ui::View(PelyxProgress::determinate("Uploading sample.pdf", uploaded.get(), uploadSize,
                                                  PelyxProgressStyle::linear,
                                                  {.onCancel = [isCancelled] { isCancelled.set(true); }}));
    return ui::VStack(ui::HorizontalAlignment::leading, 20,
                      {
                          upload,
                          PelyxProgress::determinate("Storage used", 0.82, 1, PelyxProgressStyle::circular),
                          PelyxProgress::indeterminate("Connecting", PelyxProgressStyle::linear),
                          PelyxProgress::indeterminate(std::nullopt, PelyxProgressStyle::circular),
                          ui::HStack(ui::VerticalAlignment::center, 24, {ring("Storage", 0.82), ring("Battery", 0.46)}),
                          PelyxProgress::stepped("Shipping address", 2, 4),
                          ui::HStack({
                              PelyxButton(ui::LocalizedStringKey{"Add 30 MB"},
                                          [uploaded] { uploaded.set(uploaded.get() + uploadStep); }),
                              PelyxButton(ui::LocalizedStringKey{"Restart"},
                                          [uploaded, isCancelled] {
                                              // Both resets are needed: without the second the
                                              // cancelled text would stay, and without the first
                                              // the bar would return at its old amount. Restart
                                              // goes to 0, not to the 30 of the first display.
                                              uploaded.set(0);
                                              isCancelled.set(false);
                                          }),
                          }),
                      })
        .padding();
}
