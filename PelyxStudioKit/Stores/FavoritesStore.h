#pragma once

// The user's favourite components: an ordered list of component ids kept in "favorites.json" in
// the data folder. Observable on the main thread: writing the list notifies only when it really
// changes. A damaged file is quarantined and replaced by its backup or an empty list silently.
//
// One store serves every window of the process that uses the same data folder (shared()), so a
// favourite toggled in one window is never erased by a save from another.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PelyxStudioKit/Stores/AtomicFileStore.h"
#include "PelyxStudioKit/Stores/SaveFailureNotice.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"

// The content of "favorites.json". Both keys are required when reading (any schema version is
// accepted); other keys are ignored.
struct FavoritesDocument {
    std::int64_t schemaVersion = 1;
    std::vector<std::string> componentIDs;

    fnd::JsonValue toJson() const;
    static std::optional<FavoritesDocument> decode(std::string_view bytes);

    friend bool operator==(const FavoritesDocument&, const FavoritesDocument&) = default;
};

class FavoritesStore : public fnd::Observable {
public:
    static constexpr std::int64_t maximumBytes = 262'144;

    // Loads "favorites.json" from StudioPaths::dataDirectory(directory): the list holds the ids
    // of components the kit knows, in file order, each once (where it first stands). The file
    // is not rewritten.
    // Ids the kit does not know (a component of another version of the kit) stay out of the
    // list but not out of the file: every save writes them after the list, in file order, so no
    // favourite is lost to a run of a version that lacks it. A file the studio may not open
    // starts the list empty with the notice below raised: no save replaces it.
    explicit FavoritesStore(const std::optional<std::string>& directory = std::nullopt);

    // The one store of the data folder for this process, opened on first use and kept while any
    // window holds it.
    static std::shared_ptr<FavoritesStore> shared(const std::optional<std::string>& directory = std::nullopt);

    const std::vector<std::string>& componentIDs() const { return ids.get(); }
    void setComponentIDs(std::vector<std::string> componentIDs);

    bool contains(const std::string& componentID) const;
    // Removes the first occurrence of a known id, or appends it; then saves with the backup
    // kept (a failed save keeps the change in memory and raises the notice below). An id the
    // kit does not know changes and writes nothing.
    void toggle(const std::string& componentID);
    // Moves the ids at the positions (counted before the move, keeping their order) so they
    // stand before the element that was at `destination` (the count appends), then saves.
    // Positions outside the list are ignored.
    void move(const std::set<std::size_t>& offsets, std::size_t destination);

    // Whether the user is to be told that favourites are not being saved, and why
    // (SaveFailureNotice): one store serves every window, so a dismissal in one window holds for
    // all.
    bool showsSaveFailureNotice() const { return failureNotice.get().isShown(); }
    const SaveFailureNotice& saveFailureNotice() const { return failureNotice.get(); }
    void dismissSaveFailureNotice();

    const AtomicFileStore& store() const { return file; }

private:
    // Writes the list, then the unknown ids, and records the outcome in the notice.
    void save();

    fnd::Observed<SaveFailureNotice> failureNotice{*this};
    fnd::Observed<std::vector<std::string>> ids{*this};
    std::vector<std::string> unknownIDs;
    AtomicFileStore file;
};
