#pragma once

// Presentations drawn in the window: sheets, popovers, alerts and confirmation dialogs, the
// options presented content sets (detents, drag indicator, interactive dismissal, compact
// adaptation), the host's file dialogs, and sharing. Part of the `ui` target; built on the
// core's presentation primitive and the controls.

#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/Presentations/Popover.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/Presentations/ShareLink.h"
#include "Platform/UI/Presentations/Sheet.h"
