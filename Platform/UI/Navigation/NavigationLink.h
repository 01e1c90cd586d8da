#pragma once

// ui::NavigationLink: a button that pushes a screen onto the navigation stack it is in:
// a value (shown by the stack's destination for values of its type) or a view. Outside a
// stack it does nothing. It draws its label with a trailing chevron and reads as a button.
//
//   ui::NavigationLink("Settings", std::string("settings"))
//   ui::NavigationLink(ComponentRow{descriptor}, ui::AnyHashable(descriptor.info.id))
//   ui::NavigationLink(ui::Text("About"), ui::View(AboutScreen{}))

#include <string>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/View.h"

namespace ui {

class NavigationLink : public View {
public:
    NavigationLink(std::string title, AnyHashable value);
    NavigationLink(View label, AnyHashable value);
    // Pushes `destination` itself (in a stack whose path is its own, not a caller's binding).
    static NavigationLink to(View label, View destination);

private:
    explicit NavigationLink(View body) : View(std::move(body)) {}
};

}  // namespace ui
