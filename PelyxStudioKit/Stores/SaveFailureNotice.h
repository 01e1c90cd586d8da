#pragma once

// Whether to tell the user that a document saved without a word (favourites, the playground)
// is not being kept: raised by the first of a run of failed saves, lowered by a save that
// succeeds or by the user. Further failures of the same run do not raise it again, so the user
// is told once while the saves keep failing, and again only after they worked in between.
// A save refused for its size is told as such, with the size, since the data folder is not to
// blame and only a smaller document can be saved.

#include <cstdint>
#include <optional>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/JsonValue.h"
#include "Platform/Foundation/Result.h"

class AtomicFileStore;

class SaveFailureNotice {
public:
    // A save refused because the document, written, would take more bytes than its store reads.
    struct Oversize {
        std::uint64_t bytes = 0;
        std::uint64_t limit = 0;
        friend bool operator==(const Oversize&, const Oversize&) = default;
    };

    // Records the outcome of a save; true when that changes what the notice shows.
    bool record(bool saved);
    // Records a save that could not happen (a file the studio may not replace), as a failed one.
    bool recordFailure() { return record(false); }
    // Records a save refused for its size, as a failed one that carries the size.
    bool recordOversize(Oversize size);
    // Records the outcome of `store`'s save of `document`: a refusal for size (tooLarge) with
    // the document's written size and the store's limit, any other failure, or a success.
    bool record(const AtomicFileStore& store, const fnd::JsonValue& document,
                const fnd::Result<void, fnd::FileError>& saved);
    // Hides the notice until a save succeeds and a later one fails; true when it was shown.
    bool dismiss();
    bool isShown() const { return shown; }
    // The size of the latest failed save when it was refused for its size; none after a success
    // or another failure.
    const std::optional<Oversize>& oversize() const { return refusedSize; }

private:
    bool isFailing = false;
    bool shown = false;
    std::optional<Oversize> refusedSize;
};
