#pragma once

// The controls of the view layer: buttons' desktop styles, toggles, sliders, steppers,
// pickers, menus (and context menus), links, progress views, labelled content, disclosure
// groups, colour pickers, and text input (fields, secure fields, editors). Each draws its
// desktop look through the display list, takes the keyboard, and is one accessibility
// element. Part of the `ui` target; depends on the core of Platform/UI only.

#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/ColorPicker.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/DisclosureGroup.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/Link.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/Controls/SecureField.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Controls/TextEditor.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Look/PlatformText.h"
