#pragma once

// Reading what a form control's window draws but does not show as an element.

#include <string>

#include "Platform/UI/Testing/TestHost.h"

namespace forms_test {

// Whether the window's frame draws `text` as one run (a field's text or placeholder, which
// are drawn but not separate elements).
bool drawsText(ui::TestHost& host, const std::string& text);

}  // namespace forms_test
