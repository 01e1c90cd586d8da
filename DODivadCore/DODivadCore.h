#pragma once

// DODivadCore: the kit's shared services. It owns the kit's texts
// (PelyxL10n over the "PelyxKit" table of the resource bundle kv-pelyxkit_DODivadCore.bundle),
// the kit information (PelyxKitInfo), the small shared vocabularies (PelyxControlSize,
// PelyxDensity, PelyxPlatform, PelyxLoadState), the records of the fifty components
// (PelyxComponentInfo, PelyxComponentCatalog), the helpers every kit value type uses for
// raw-value enumerations, lenient JSON reading and hashing, and the accessibility settings
// the components adapt to (PelyxAccessibilityOverrides, PelyxAccessibility) with the haptics a
// host may attach (PelyxHaptic).
//
// It depends on ui (for the environment the accessibility settings live in) and fnd; no Qt.

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadCore/PelyxComponentCatalog.h"
#include "DODivadCore/PelyxComponentCategory.h"
#include "DODivadCore/PelyxComponentInfo.h"
#include "DODivadCore/PelyxComponentKind.h"
#include "DODivadCore/PelyxControlSize.h"
#include "DODivadCore/PelyxDensity.h"
#include "DODivadCore/PelyxHaptic.h"
#include "DODivadCore/PelyxKitInfo.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxLoadState.h"
#include "DODivadCore/PelyxPlatform.h"
#include "DODivadCore/PelyxRawEnum.h"
