// Lends core the controls' looks of the views that name no style, before main runs. This unit is
// linked as an object into every program that links the whole view layer (`ui`): in a static
// library nothing would refer to it, and the linker would leave it out.

#include "Platform/UI/Controls/AutomaticStyles.h"

#include "Platform/UI/Extension/ButtonElement.h"

namespace {

struct AutomaticStyles {
    AutomaticStyles() { ui::detail::installAutomaticButtonStyle(ui::controls::automaticButtonStyle()); }
};

const AutomaticStyles installed;

}  // namespace
