#include "DODivadForms/PelyxTextInputModifier.h"

#include "Platform/UI/TextInputTraits.h"

namespace {

// The platform's content types follow the kit's kinds one to one, in the same order.
ui::TextContentType platformContentType(PelyxTextContentKind kind)
{
    return static_cast<ui::TextContentType>(static_cast<int>(kind));
}

static_assert(static_cast<int>(ui::TextContentType::organizationName) ==
              static_cast<int>(PelyxTextContentKind::organizationName));

} // namespace

ui::View PelyxTextInputModifier::body(ui::Context&, ui::View content) const
{
    ui::TextInputTraits traits{.autocorrectionDisabled = configuration.autocorrectionDisabled};
    if (configuration.contentKind)
        traits.contentType = platformContentType(*configuration.contentKind);
    return content.transformEnvironment<ui::TextInputTraitsKey>([traits](ui::TextInputTraits& current) {
        // A secure field marks itself sensitive below; the configuration never lifts that.
        const bool isSensitive = current.isSensitive;
        current = traits;
        current.isSensitive = isSensitive;
    });
}
