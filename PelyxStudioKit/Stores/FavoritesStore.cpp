/*
 * Keeps the ordered favourites in memory and writes them to disk after each toggle or move.
 * Loading splits the decoded ids into the observable list and a separate list of ids the catalog
 * lacks; save() joins the two again. An edit changes a copy, publishes it through setComponentIDs
 * and then saves, so memory already holds the change when the outcome of the write reaches the
 * failure notice. setComponentIDs alone writes nothing.
 */
#include "PelyxStudioKit/Stores/FavoritesStore.h"

#include <algorithm>
#include <set>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "PelyxStudioKit/Stores/internal/SharedStores.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/JsonDecoder.h"

namespace {

bool isKnownComponent(const std::string& id) { return PelyxComponentCatalog::info(id).has_value(); }

}  // namespace

fnd::JsonValue FavoritesDocument::toJson() const {
    fnd::JsonArray list(componentIDs.begin(), componentIDs.end());
    return fnd::JsonObject{{"componentIDs", std::move(list)}, {"schemaVersion", schemaVersion}};
}

std::optional<FavoritesDocument> FavoritesDocument::decode(std::string_view bytes) {
    fnd::JsonReadOptions options;
    options.maximumBytes = FavoritesStore::maximumBytes;
    const auto parsed = fnd::parseJson(bytes, options);
    if (!parsed || !parsed.value().isObject()) return std::nullopt;
    fnd::JsonDecoder decoder(parsed.value());
    const auto root = decoder.root();
    // A read that fails is recorded in the decoder rather than stopping here, so the document
    // counts only once failed() has been checked.
    FavoritesDocument document{root.integer("schemaVersion"), root.strings("componentIDs")};
    if (decoder.failed()) return std::nullopt;
    return document;
}

FavoritesStore::FavoritesStore(const std::optional<std::string>& directory)
    : file(fnd::Files::join(StudioPaths::dataDirectory(directory), "favorites.json"), maximumBytes) {
    const auto loaded = file.load(FavoritesDocument{}, FavoritesDocument::decode);
    if (loaded.outcome.kind() == AtomicFileStore::LoadOutcome::Case::unreadable)
        failureNotice.modify([](SaveFailureNotice& notice) { return notice.recordFailure(); });
    // An id listed twice (a hand edit, a merge of two files) is one favourite, where it first
    // stands: kept twice, one press of the star would seem to do nothing.
    std::set<std::string> seen;
    std::vector<std::string> known;
    // Known and unknown ids share one seen set: a file listing a, x, a, x, with x not in the
    // catalog, gives the list a and the unknown ids x.
    for (const std::string& id : loaded.value.componentIDs)
        if (seen.insert(id).second) (isKnownComponent(id) ? known : unknownIDs).push_back(id);
    setComponentIDs(std::move(known));
}

std::shared_ptr<FavoritesStore> FavoritesStore::shared(const std::optional<std::string>& directory) {
    static SharedStores<FavoritesStore> stores;
    return stores.storeFor(directory);
}

void FavoritesStore::setComponentIDs(std::vector<std::string> componentIDs) { ids.set(std::move(componentIDs)); }

bool FavoritesStore::contains(const std::string& componentID) const {
    return std::ranges::find(componentIDs(), componentID) != componentIDs().end();
}

void FavoritesStore::toggle(const std::string& componentID) {
    if (!isKnownComponent(componentID)) return;
    std::vector<std::string> changed = componentIDs();
    if (const auto found = std::find(changed.begin(), changed.end(), componentID); found != changed.end())
        changed.erase(found);
    else
        changed.push_back(componentID);
    setComponentIDs(std::move(changed));
    save();
}

void FavoritesStore::move(const std::set<std::size_t>& offsets, std::size_t destination) {
    std::vector<std::string> moving;
    std::vector<std::string> staying;
    std::size_t before = 0;
    const std::vector<std::string>& current = componentIDs();
    for (std::size_t index = 0; index < current.size(); ++index) {
        if (offsets.contains(index)) {
            moving.push_back(current[index]);
            if (index < destination) ++before;
        } else {
            staying.push_back(current[index]);
        }
    }
    // Moved ids that stood before the destination no longer count once taken out. Moving position
    // 0 of a, b, c, d to destination 3 gives before = 1 and insertion = 3 - 1 = 2, hence b, c, a,
    // d. A destination past the end is cut to the count, so it appends.
    const std::size_t insertion = std::min(std::min(destination, current.size()) - before, staying.size());
    staying.insert(staying.begin() + static_cast<std::ptrdiff_t>(insertion), moving.begin(), moving.end());
    setComponentIDs(std::move(staying));
    save();
}

void FavoritesStore::save() {
    std::vector<std::string> written = componentIDs();
    // With x unknown to the catalog, a file listing a, x, b is written back as a, b, x; without
    // this line the first save would erase x.
    written.insert(written.end(), unknownIDs.begin(), unknownIDs.end());
    const fnd::JsonValue document = FavoritesDocument{1, std::move(written)}.toJson();
    const auto saved = file.save(document, AtomicFileStore::Backup::keepPrevious);
    // The document goes along because one refused as too large is measured again for the notice.
    failureNotice.modify([&](SaveFailureNotice& notice) { return notice.record(file, document, saved); });
}

void FavoritesStore::dismissSaveFailureNotice() {
    failureNotice.modify([](SaveFailureNotice& notice) { return notice.dismiss(); });
}
