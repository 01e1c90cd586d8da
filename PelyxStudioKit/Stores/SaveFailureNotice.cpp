/*
 * Decides whether the user is shown a save failure: the first failure after a success raises the
 * notice, and a success takes it down. A save refused for its size also leaves the document's size
 * and the limit in the notice.
 */
#include "PelyxStudioKit/Stores/SaveFailureNotice.h"

#include <utility>

#include "PelyxStudioKit/Stores/AtomicFileStore.h"

bool SaveFailureNotice::record(bool saved) {
    const bool wasShown = shown;
    const bool hadSize = std::exchange(refusedSize, std::nullopt).has_value();
    if (saved)
        shown = false;
    else if (!isFailing)
        shown = true;
    // dismiss() leaves this flag as it is, so further failures recorded here do not bring a
    // dismissed notice back until a save succeeds.
    isFailing = !saved;
    return shown != wasShown || (shown && hadSize);
}

bool SaveFailureNotice::recordOversize(Oversize size) {
    // Taken before record(), which clears refusedSize.
    const std::optional<Oversize> before = refusedSize;
    const bool changed = record(false);
    refusedSize = size;
    return changed || (shown && before != refusedSize);
}

bool SaveFailureNotice::record(const AtomicFileStore& store, const fnd::JsonValue& document,
                               const fnd::Result<void, fnd::FileError>& saved) {
    if (saved) return record(true);
    if (saved.error().kind != fnd::FileError::Kind::tooLarge) return record(false);
    return recordOversize(
        {AtomicFileStore::writtenSize(document).value_or(0), static_cast<std::uint64_t>(store.maximumBytes())});
}

bool SaveFailureNotice::dismiss() {
    const bool wasShown = shown;
    shown = false;
    return wasShown;
}
