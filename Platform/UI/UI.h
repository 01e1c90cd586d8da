#pragma once

// The view layer (namespace ui): declarative views, modifiers, environment, state, bindings,
// observation, identity and lifecycle, layout, text and fonts, colours and styles, shapes and
// paths, Canvas, glass, images and symbols, gestures, focus, keyboard and commands,
// accessibility, the display list, the window root the host drives and the test host.
// Depends only on Platform/Foundation (fnd); the Qt renderer and host implement its
// interfaces (TextEngine, Rasterizer, Pasteboard, FileDialogs, WindowServices).
//
// This umbrella header is for convenience in applications and tests; a component's source
// includes only what it uses (usually Component.h, Stacks.h, Text.h, Image.h, Shape.h). It
// brings the controls, containers, navigation and presentations layers along, so their
// modifiers (`.toggleStyle`, `.sheet`, `.toolbar`, `.searchable`...) are declared wherever
// it is included.

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Commands.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/Containers.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Controls.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Glass.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/Navigation.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Presentations/Presentations.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/SensoryFeedback.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TimelineView.h"
#include "Platform/UI/Transaction.h"
#include "Platform/UI/Transition.h"
#include "Platform/UI/ViewThatFits.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"
