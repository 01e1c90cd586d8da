#pragma once

// A component running live at its default parameter values, drawn on a virtual canvas 380
// points wide (at least 285 high) and scaled down to fill the width it is offered at a 4:3
// ratio. The canvas gets the theme, and the colour scheme of the preview appearance (the
// window's own scheme when that is "system"); the backdrop is the configured one, except that
// automatic becomes the colour stage for a component that prefers it and the theme background
// for the others. Components that take over a window's navigation show their schematic on the
// stage whatever the backdrop. Of the preview settings only the appearance and the backdrop
// apply here. The live component takes no clicks, focus or scrolling and is hidden from
// accessibility: the card around it speaks for it.
//
//   ComponentThumbnail{.descriptor = d, .configuration = model->preview(), .theme = model->resolvedTheme()}

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"

struct ComponentThumbnail : ui::Component<ComponentThumbnail> {
    static constexpr double canvasWidth = 380;
    static constexpr double minimumCanvasHeight = 285;  // 4:3 of the width

    // How a thumbnail of `size` draws its canvas: the canvas height and the scale from the
    // canvas to the thumbnail (width / 380; a zero width divides by 0.01 instead of zero).
    struct Canvas {
        double scale;
        double height;

        friend bool operator==(const Canvas&, const Canvas&) = default;
    };
    static Canvas canvas(ui::Size size);

    // The backdrop the thumbnail draws for the descriptor under the configuration.
    static PreviewBackdrop backdrop(const ComponentDescriptor& descriptor, const PreviewConfiguration& configuration);

    ComponentDescriptor descriptor;
    PreviewConfiguration configuration;
    PelyxTheme theme;

    ui::View body(ui::Context& cx) const;

    // Only the appearance and the backdrop of the configuration reach the drawing.
    bool operator==(const ComponentThumbnail& other) const {
        return descriptor.id() == other.descriptor.id() && configuration.appearance == other.configuration.appearance &&
               configuration.backdrop == other.configuration.backdrop && theme == other.theme;
    }
};
