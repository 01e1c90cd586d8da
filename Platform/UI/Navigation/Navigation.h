#pragma once

// Navigation in the view layer: stacks with path bindings, links and destinations; split
// views with resizable columns; inspectors; tab views; screen bars with titles, toolbar items
// and search fields; the size class of a window. Part of the `ui` target; built on the core,
// the controls and the containers.

#include "Platform/UI/Navigation/Inspector.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Searchable.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/Navigation/TabView.h"
#include "Platform/UI/Navigation/Toolbar.h"
