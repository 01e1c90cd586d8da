#pragma once

// PelyxStudioKit: the studio. Its core, without views, owns the component catalogue with its
// descriptors and search filter, the inspector value model, the preview configuration, the
// studio's texts and resource bundle, the launch options and deep links, the window's
// StudioModel, the atomic JSON file store with the favourites and theme stores and the theme
// edit history, the playground document with its editing operations and templates, and the
// Swift code generation. Its views build on that core.
//
// May depend on: the kit (DODivadThemes, DODivadTokens, DODivadCore and the component modules
// whose previews the descriptors draw), ui and fnd. No Qt: the core and its tests run without
// any window.

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Inspector/InspectorField.h"
#include "PelyxStudioKit/Inspector/InspectorValue.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Launch/StudioSection.h"
#include "PelyxStudioKit/Localization/StudioBundle.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "PelyxStudioKit/Playground/PlaygroundError.h"
#include "PelyxStudioKit/Playground/PlaygroundNode.h"
#include "PelyxStudioKit/Playground/PlaygroundTemplate.h"
#include "PelyxStudioKit/Preview/PreviewBackdrop.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "PelyxStudioKit/Stores/AtomicFileStore.h"
#include "PelyxStudioKit/Stores/FavoritesStore.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "PelyxStudioKit/Themes/ThemeEditHistory.h"
