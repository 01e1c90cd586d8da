#pragma once

// The identity of a preview whose own state (a presented flag, a resized panel, open sections)
// must start afresh whenever any inspector value changes: `.id(previewIdentity(values))`.
// Equal values give equal identities, so redraws with unchanged values keep the state.

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/AnyHashable.h"

ui::AnyHashable previewIdentity(const InspectorValues& values);
