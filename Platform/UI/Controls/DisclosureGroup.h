#pragma once

// ui::DisclosureGroup: a label with a disclosure chevron that shows or hides its content
// below it, indented. Clicking the label, Space while it has focus, or the right and left
// arrow keys open and close it; the expansion is the caller's binding or the group's own
// state (closed at first). The label is a button whose value reads "expanded" or
// "collapsed".
//
//   ui::DisclosureGroup("Advanced", ui::VStack({...}))
//   ui::DisclosureGroup("Details", isOpen.binding(), details)

#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace ui {

class DisclosureGroup : public View {
public:
    DisclosureGroup(std::string title, View content);
    DisclosureGroup(std::string title, Binding<bool> isExpanded, View content);
    DisclosureGroup(View label, View content);
    DisclosureGroup(View label, Binding<bool> isExpanded, View content);
};

}  // namespace ui
