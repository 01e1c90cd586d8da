#pragma once

// PelyxStudioCore: the studio's core, without views. It owns the component catalogue (a plain
// list of descriptors given to it) with its search filter, the descriptor type with its typed
// field keys and the inspector value model, the preview configuration, the studio's texts and
// resource bundle, the launch options, the window's StudioModel with the deep links it
// follows, the atomic JSON file store with the favourites and theme stores, the theme edit
// history and theme files, the playground document with its editing operations and templates,
// the Swift code generation with the Code tab's texts, and the documentation reader.
//
// May depend on: DODivadThemes, DODivadTokens, DODivadCore and fnd; no studio views, no
// controls and no Qt: the core and its tests run without any window. Above it,
// PelyxStudioDescriptors (Descriptors/) assembles the descriptors into the studio's catalogue
// and PelyxStudioViews (Views/) draws the screens.

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/CodeGeneration/ComponentCode.h"
#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Documentation/StudioDocs.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Inspector/InspectorField.h"
#include "PelyxStudioKit/Inspector/InspectorValue.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Launch/StudioSection.h"
#include "PelyxStudioKit/Localization/BundleText.h"
#include "PelyxStudioKit/Localization/StudioBundle.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Model/StudioLink.h"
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
#include "PelyxStudioKit/Themes/ThemeFile.h"
#include "PelyxStudioKit/Themes/ThemeImport.h"
