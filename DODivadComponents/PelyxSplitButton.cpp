/*
 * Builds the split button as a single platform menu whose face is the title, with a symbol beside
 * it when one is named.
 */
#include "DODivadComponents/PelyxSplitButton.h"

#include "DODivadComponents/PelyxButtonChrome.h"
#include "DODivadCore/PelyxL10n.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

ui::View PelyxSplitButton::body(ui::Context&) const {
    const ui::View face = systemImage ? ui::View(ui::Label(title, ui::Image::system(*systemImage))) : ui::View(title);
    const std::string indicatorLabel =
        menuLabel ? menuLabel->plainText() : PelyxL10n::string(PelyxL10n::Key::moreActions);
    // The contrast modifier wraps only the face, while the chrome and the fixed size wrap the
    // whole menu.
    return ui::Menu(face.modifier(pelyxButtonLabelContrast(variant, std::nullopt)), menu, action, indicatorLabel)
        .modifier(pelyxButtonChrome(variant, std::nullopt, size))
        .fixedSize();
}
