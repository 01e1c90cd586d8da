/*
 * Maps the kit's control sizes to the platform's, one case to one case.
 */
#include "DODivadCore/PelyxControlSize.h"

#include "Platform/UI/ViewTypes.h"

ui::ControlSize controlSize(PelyxControlSize size) {
    switch (size) {
        case PelyxControlSize::small: return ui::ControlSize::small;
        case PelyxControlSize::regular: return ui::ControlSize::regular;
        case PelyxControlSize::large: return ui::ControlSize::large;
    }
    // Reached only by a value outside the three cases, which is then drawn as regular.
    return ui::ControlSize::regular;
}
