#include "DODivadForms/PelyxTextInputModifier.h"

#include "Platform/UI/TextInputTraits.h"

ui::View PelyxTextInputModifier::body(ui::Context&, ui::View content) const {
    const ui::TextInputTraits traits{.autocorrectionDisabled = configuration.autocorrectionDisabled,
                                     .contentType = configuration.contentKind};
    return content.transformEnvironment<ui::TextInputTraitsKey>([traits](ui::TextInputTraits& current) {
        // A secure field marks itself sensitive below; the configuration never lifts that.
        const bool isSensitive = current.isSensitive;
        current = traits;
        current.isSensitive = isSensitive;
    });
}
