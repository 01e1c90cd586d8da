/*
 * Opens the kit's resource bundle on the first call and shares it afterwards.
 */
#include "DODivadCore/PelyxKitInfo.h"

#include "DODivadCore/internal/KitBundle.h"

const fnd::Bundle& PelyxKitInfo::bundle() {
    static const fnd::Bundle kitBundle = pelyx_core::openKitBundle(pelyx_core::kitBundleCandidateFolders());
    return kitBundle;
}
