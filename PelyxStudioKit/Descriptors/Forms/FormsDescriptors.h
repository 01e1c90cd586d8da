#pragma once

// The descriptors of the forms category (text field, secure field, search field, text area,
// one-time-code field). Each preview holds what the user types in its own state, seeded from
// the inspector's value and seeded again only when that value changes, and shows the field in
// a small sample form (the field alone in the playground's bare mode, except the system search
// screen, which is always a whole screen); each snippet is one call of the kit's initialiser
// with the arguments that differ from the kit's defaults.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace FormsDescriptors {

ComponentDescriptor textField();
ComponentDescriptor secureField();
// Defined with its drink menu in SearchFieldDescriptor.cpp.
ComponentDescriptor searchField();
// Defined in TextAreaDescriptor.cpp.
ComponentDescriptor textArea();
// Defined in OTPFieldDescriptor.cpp.
ComponentDescriptor otpField();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace FormsDescriptors
