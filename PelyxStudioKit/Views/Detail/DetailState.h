#pragma once

// What a component's detail screen starts with: every parameter at its default, or the
// variant named at launch ("studioVariant") applied over the defaults when the component has
// one of that id; and the tab named at launch ("studioTab"), else Adjust. Read anew each time
// a detail screen is created, so the launch tab applies to every component opened in the
// window and the launch variant to every component that has it.
//
// Whether the inspector starts beside the screen is decided from the screen's width when it is
// first laid out: the inspector column takes its ideal width, and the preview's content must
// keep `minimumPreviewWidth` beside it (what a phone-sized component is laid out for), else the
// inspector starts folded into the Adjust tab. The "Parameters" button can still bring it out;
// where the preview would then lose its width, the window's sidebar folds to make room.

#include <optional>
#include <string>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"

struct DetailState {
    InspectorValues values;
    std::optional<std::string> variantID;  // none: "Default"
    DetailTab tab = DetailTab::preview;

    static DetailState initial(const ComponentDescriptor& descriptor, const StudioLaunchOptions& launch);

    // Points. The page: its side margins and greatest width.
    static constexpr double pageMargin = 20;
    static constexpr double pageMaximumWidth = 920;
    // The inspector column.
    static constexpr double inspectorMinimumWidth = 240;
    static constexpr double inspectorIdealWidth = 300;
    static constexpr double inspectorMaximumWidth = 380;
    static constexpr double minimumPreviewWidth = 300;
    // Whether a screen `width` points wide leaves the preview its least width beside the
    // inspector column.
    static bool previewFitsBesideInspector(double width);
};
