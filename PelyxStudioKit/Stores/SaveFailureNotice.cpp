#include "PelyxStudioKit/Stores/SaveFailureNotice.h"

bool SaveFailureNotice::record(bool saved) {
    const bool wasShown = shown;
    if (saved)
        shown = false;
    else if (!isFailing)
        shown = true;
    isFailing = !saved;
    return shown != wasShown;
}

bool SaveFailureNotice::dismiss() {
    const bool wasShown = shown;
    shown = false;
    return wasShown;
}
