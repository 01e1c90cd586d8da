/*
 * Builds the caption that marks sample figures as made up; the font and colour are set on the text
 * before the backdrop modifier is applied.
 */
#include "PelyxStudioKit/Descriptors/Data/internal/DataSampleCaption.h"

#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

ui::View dataSampleCaption() {
    return ui::Text(StudioL10n::text("Fictitious sample data"))
        .font(ui::Font::caption)
        .foregroundStyle(ui::ShapeStyle::secondary)
        .modifier(backdropPlate());
}
