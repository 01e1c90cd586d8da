#pragma once

// The window's notice that changes of the favourites or the playground are not being kept,
// because their files could not be written or would be larger than the studio reads back (the
// notice then names the size): a card at the bottom edge of the window, shown
// while the model asks for it (once per run of failed saves) and dismissed with "OK". The
// studio keeps working with the changes in memory meanwhile. Identified "save-failure-notice".

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct SaveFailureNoticeView : ui::Component<SaveFailureNoticeView> {
    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
