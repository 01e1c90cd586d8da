#pragma once

// Acts on controls of the studio's forms as a person does.

#include <string>

#include "Platform/UI/Testing/TestHost.h"

// Opens the form pop-up identified `identifier` (a person clicks its face at the row's trailing
// end) and picks the option labelled `option`.
inline void choosePopUpOption(ui::TestHost& host, const std::string& identifier, const std::string& option) {
    host.find(ui::byId(identifier)).activate();
    host.find(ui::byLabel(option)).tap();
}
