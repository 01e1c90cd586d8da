#pragma once

// ui::Link: text (or any label) in the link colour that opens a URL when clicked: through the
// environment's open-URL action when it handles the URL, else through the window's services
// (the system's browser or file manager). It is one accessibility element with the link role.
//
//   ui::Link("Source code", "https://example.com/kit")

#include <string>

#include "Platform/UI/View.h"

namespace ui {

class Link : public View {
public:
    Link(std::string title, std::string url);
    Link(View label, std::string url);
};

}  // namespace ui
