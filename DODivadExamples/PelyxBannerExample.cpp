/*
 * Stacks banners of four severities, rebuilding the list on every evaluation from two states. The
 * notice and the confirmation are constant, the warning is present only while its flag is set, and
 * the error takes its title from the retry count. Pressing a banner's button changes a state, and
 * the next evaluation draws the result.
 */
#include "DODivadExamples/PelyxBannerExample.h"

#include <string>
#include <vector>

#include "DODivadComponents/PelyxBanner.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxBannerExample>);

PelyxBannerExample::PelyxBannerExample() : showsWarning_(true), retryCount_(0) {}

ui::View PelyxBannerExample::body(ui::Context& cx) const {
    const auto showsWarning = cx.state("showsWarning", showsWarning_);
    const auto retryCount = cx.state("retryCount", retryCount_);

    std::vector<ui::View> banners{
        PelyxBanner{.severity = PelyxBannerSeverity::information,
                    .title = ui::Text::localized("Maintenance on Sunday"),
                    .message = ui::Text(std::string("The sample service will be read-only from 2:00 to 4:00."))},
        PelyxBanner{.severity = PelyxBannerSeverity::success, .title = ui::Text::localized("Payment received")},
    };
    // Left out of the list altogether when hidden, so no empty place remains in the stack.
    if (showsWarning.get()) {
        // One closure serves both the action and the dismissal, so either one removes the warning.
        // Nothing in this body sets the flag again.
        const auto hide = [showsWarning] { showsWarning.set(false); };
        banners.push_back(PelyxBanner{
            .severity = PelyxBannerSeverity::warning,
            .title = ui::Text::localized("Your card expires soon"),
            .message = ui::Text(
                std::string("Update your payment method before the end of the month to avoid an interruption.")),
            .action = PelyxBannerAction{ui::Text::localized("Update card"), hide},
            .onDismiss = hide});
    }
    // Put together on every evaluation, so the title is shown as it stands.
    const std::string attempt = "Synchronisation failed (attempt " + std::to_string(retryCount.get() + 1) + ")";
    // Added last, so it stays at the bottom with or without the warning. The count starts at 0 and
    // the title adds 1: attempt 1 at first, attempt 3 after two retries.
    banners.push_back(PelyxBanner{.severity = PelyxBannerSeverity::error,
                                  .title = ui::Text(attempt),
                                  .message = ui::Text(std::string("The server did not answer.")),
                                  .action = PelyxBannerAction{ui::Text::localized("Retry"),
                                                              [retryCount] { retryCount.set(retryCount.get() + 1); }}});

    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::center, 12, std::move(banners)).padding());
}
