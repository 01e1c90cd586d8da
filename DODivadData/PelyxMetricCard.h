#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadCore/PelyxLoadState.h"
#include "DODivadData/PelyxMetric.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// One metric in a card: a small upper-case title with an optional symbol, then what the
// owner's load state says: a dash before anything is asked (read as "no data"), a redacted
// placeholder while loading (read as "loading"), the value with its unit, sparkline and
// change chip once loaded, the kit's "no data" text when empty, and the error with an
// optional retry button when loading failed. The card only shows; its owner moves the state.
//
//   PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::loaded(revenue),
//                   {.systemImage = "creditcard.fill"})
struct PelyxMetricCardOptions {
    std::optional<std::string> systemImage;
    std::function<void()> onRetry;
};

class PelyxMetricCard : public ui::Component<PelyxMetricCard> {
public:
    using Options = PelyxMetricCardOptions;

    PelyxMetricCard(ui::LocalizedStringKey title, PelyxLoadState<PelyxMetric> state, Options options = {});

    // What the loading state shows under its redaction.
    static PelyxMetric loadingPlaceholder();

    ui::View body(ui::Context& cx) const;

private:
    ui::Text title_;
    PelyxLoadState<PelyxMetric> state_;
    Options options_;
};
