/*
 * Assembles the introduction shown above the gallery as four stacked views: a version line, a
 * headline, a paragraph and two buttons. It keeps no state of its own; the buttons hold the model
 * and change its current section when pressed.
 */
#include "PelyxStudioKit/Views/Gallery/internal/GalleryHero.h"

#include "DODivadCore/PelyxKitInfo.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// The closure copies the shared pointer, so the button keeps the model alive for as long as it
// exists itself, not just during the call to galleryHero().
ui::View sectionButton(const std::shared_ptr<StudioModel>& model, StudioSection section) {
    return ui::Button(ui::Label(title(section), std::string(symbol(section))),
                      [model, section] { model->setSection(section); });
}

}  // namespace

ui::View galleryHero(const std::shared_ptr<StudioModel>& model) {
    // The version is wrapped in std::string so that it can be joined to the literal. The capitals
    // come from the text style, leaving the string itself unchanged.
    const ui::View eyebrow = ui::Text("KV PelyxKit " + std::string(PelyxKitInfo::version))
                                 .font(ui::Font::caption2.weight(ui::FontWeight::semibold))
                                 .textCase(ui::TextCase::uppercase)
                                 .tracking(0.8)
                                 .foregroundStyle(ui::ShapeStyle::secondary);
    // The number is part of the literal text and is not computed from the catalogue. Fixing the
    // vertical axis alone gives the headline its full height, so in a narrow window it wraps
    // instead of being cut off.
    const ui::View headline = ui::Text(StudioL10n::text("Fifty native components for Liquid Glass."))
                                  .font(ui::Font::largeTitle.weight(ui::FontWeight::bold))
                                  .fixedSize(ui::AxisSet::only(ui::Axis::vertical));
    // The width limit keeps the lines short on a wide page, and the leading alignment keeps the
    // paragraph flush with the headline.
    const ui::View introduction =
        ui::Text(
            StudioL10n::text(
                "Every card below is the real component, running. Open one to adjust it, change its theme and copy "
                "code that compiles."))
            .font(ui::Font::body)
            .foregroundStyle(ui::ShapeStyle::secondary)
            .frame({.maxWidth = 620, .alignment = ui::Alignment::leading});
    // Size and top padding are set on the row and so hold for both buttons; the styles are set one
    // by one, which makes Themes the prominent choice.
    const ui::View buttons =
        ui::HStack(ui::VerticalAlignment::center, 10,
                   {sectionButton(model, StudioSection::themes).buttonStyle(ui::GlassProminentButtonStyle{}),
                    sectionButton(model, StudioSection::playground).buttonStyle(ui::GlassButtonStyle{})})
            .controlSize(ui::ControlSize::large)
            .padding(ui::EdgeSet::top, 6);
    return ui::VStack(ui::HorizontalAlignment::leading, 10, {eyebrow, headline, introduction, buttons})
        .padding(ui::EdgeSet::top, 12);
}
