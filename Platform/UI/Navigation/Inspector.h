#pragma once

// `.inspector(isPresented, content)`: a column at the trailing edge of the view, beside it,
// while the binding reads true; its width starts at its ideal (260 points, or what the content
// sets with `.inspectorColumnWidth(min, ideal, max)`) and its divider drags it. Dragging the
// divider below half the minimum closes the inspector (writing false). In a compact-width
// window the inspector is a sheet (closing it writes false).
//
//   detail.inspector(showsInspector.binding(), InspectorView{values}.inspectorColumnWidth(240, 300, 380))

#include "Platform/UI/Binding.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/View.h"

namespace ui {

View applyInspector(const View& content, Binding<bool> isPresented, View inspector);

}  // namespace ui
