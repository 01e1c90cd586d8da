/*
 * Holds the state of a studio window and applies the commands that change it. Deep links end in
 * the same setters as direct calls. Playground edits go through setPlayground(), which updates the
 * mirror and posts one deferred save to the main actor; the destructor writes what is still
 * pending. Themes and favourites are read from their stores at each call.
 */
#include "PelyxStudioKit/Model/StudioModel.h"

#include <algorithm>

#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "Platform/Foundation/MainActor.h"

namespace {

// An unknown template name counts as none, so the stored composition is used.
std::optional<PlaygroundTemplate> launchTemplate(const StudioLaunchOptions& launch) {
    return launch.template_ ? fromRawValue<PlaygroundTemplate>(*launch.template_) : std::nullopt;
}

// The launch template replaces the stored composition in memory only; the file keeps its
// content until the next edit. Without one, the stored composition, or the form template when
// the file is missing or unusable.
PlaygroundDocument initialPlayground(const ComponentCatalog& catalog, const StudioLaunchOptions& launch,
                                     const AtomicFileStore& file, fnd::Observed<SaveFailureNotice>& failureNotice) {
    const auto chosen = launchTemplate(launch);
    PlaygroundDocument fallback = makeDocument(chosen.value_or(PlaygroundTemplate::form), catalog);
    const PlaygroundComponentIDs composable = catalog.composableIDs();
    // The file is loaded even when a launch template wins, because the outcome also decides
    // whether the failure notice is raised.
    auto loaded = file.load(fallback, [&](std::string_view bytes) -> std::optional<PlaygroundDocument> {
        auto document = PlaygroundDocument::decode(bytes, composable);
        if (!document) return std::nullopt;
        return std::move(document).value();
    });
    // A file the studio may not open is left alone and no save replaces it: say so at once.
    if (loaded.outcome.kind() == AtomicFileStore::LoadOutcome::Case::unreadable)
        failureNotice.modify([](SaveFailureNotice& notice) { return notice.recordFailure(); });
    return chosen ? std::move(fallback) : std::move(loaded.value);
}

}  // namespace

// Members are initialised in declaration order, so the class must declare both stores before
// launchOptions, which moves launch away. playgroundFile and playgroundFailureNotice must precede
// playgroundDocument, whose initial value uses them, and playgroundMirror must follow it.
StudioModel::StudioModel(ComponentCatalog catalog, StudioLaunchOptions launch)
    : componentCatalog(std::move(catalog)),
      themeStore(ThemeStore::shared(launch.dataDirectory)),
      favoritesStore(FavoritesStore::shared(launch.dataDirectory)),
      launchOptions(std::move(launch)),
      playgroundFile(fnd::Files::join(StudioPaths::dataDirectory(launchOptions.dataDirectory), "playground.json"),
                     maximumPlaygroundBytes),
      playgroundDocument(*this,
                         initialPlayground(componentCatalog, launchOptions, playgroundFile, playgroundFailureNotice)),
      playgroundMirror(componentCatalog, playgroundDocument.get()) {
    if (launchOptions.section) setSection(*launchOptions.section);
    if (launchOptions.componentID) {
        setSelectedComponentID(launchOptions.componentID);
        // A component given alone opens the catalogue. Given with the section "settings", it is
        // selected but the settings stay in front.
        if (!launchOptions.section) setSection(StudioSection::catalog);
    }
    PreviewConfiguration configured = previewConfiguration.get();
    // Parsing checked only the form of the id; an id the store does not hold leaves the configured
    // theme in place.
    if (launchOptions.themeID && themeStore->theme(*launchOptions.themeID)) configured.themeID = *launchOptions.themeID;
    if (launchOptions.appearance) configured.appearance = *launchOptions.appearance;
    if (launchOptions.backdrop) configured.backdrop = *launchOptions.backdrop;
    setPreview(std::move(configured));
}

void StudioModel::setSection(StudioSection section) { currentSection.set(section); }

void StudioModel::setSelectedComponentID(std::optional<std::string> componentID) {
    selectedComponent.set(std::move(componentID));
}

void StudioModel::setFilter(CatalogFilter filter) { catalogFilter.set(std::move(filter)); }

void StudioModel::setPreview(PreviewConfiguration preview) { previewConfiguration.set(std::move(preview)); }

// The posted save does nothing once the lifetime token has expired, so a pending edit would be
// lost without this call.
StudioModel::~StudioModel() { savePlaygroundNow(); }

void StudioModel::setPlayground(PlaygroundDocument document) {
    // set() returns false when the document is unchanged, which then neither updates the mirror
    // nor schedules a save.
    if (!playgroundDocument.set(std::move(document))) return;
    playgroundMirror.update(playgroundDocument.get());
    // Ten edits made before the posted block runs give one save holding the tenth document, since
    // the document is read when the save runs.
    if (isPlaygroundSavePending) return;
    // Writing and syncing the file on every step of a drag would cost more than the frame.
    isPlaygroundSavePending = true;
    fnd::MainActor::shared().post([this, alive = lifetime.token()] {
        if (!alive.expired()) savePlaygroundNow();
    });
}

void StudioModel::savePlaygroundNow() {
    // After a direct call, a block still queued stops here unless a later edit has set the flag
    // again.
    if (!isPlaygroundSavePending) return;
    isPlaygroundSavePending = false;
    // A failed save leaves the document in memory; the next change tries again.
    const fnd::JsonValue document = playgroundDocument.get().toJson();
    const auto saved = playgroundFile.save(document, AtomicFileStore::Backup::keepPrevious);
    // Runs after a success as well as a failure, so the notice learns of both.
    playgroundFailureNotice.modify(
        [&](SaveFailureNotice& notice) { return notice.record(playgroundFile, document, saved); });
}

bool StudioModel::showsSaveFailureNotice() const {
    return playgroundFailureNotice.get().isShown() || favoritesStore->showsSaveFailureNotice();
}

// The notice shows while either source reports a failure, so both must be dismissed or the
// remaining one would keep it visible.
void StudioModel::dismissSaveFailureNotice() {
    playgroundFailureNotice.modify([](SaveFailureNotice& notice) { return notice.dismiss(); });
    favoritesStore->dismissSaveFailureNotice();
}

// The change is made on a copy so that setPlayground() can compare it with the current document;
// an edit in place would bypass the mirror and the save.
void StudioModel::modifyPlayground(const std::function<void(PlaygroundDocument&)>& change) {
    PlaygroundDocument copy = playgroundDocument.get();
    change(copy);
    setPlayground(std::move(copy));
}

void StudioModel::setSelectedNodeID(std::optional<fnd::Uuid> nodeID) { selectedNode.set(std::move(nodeID)); }

PelyxTheme StudioModel::resolvedTheme() const {
    const PreviewConfiguration& preview = previewConfiguration.get();
    const auto found = themeStore->theme(preview.themeID);
    // A theme missing from the store falls back to the system theme, while the configuration keeps
    // its id. Density is applied in both cases.
    return preview.applyingDensity(found ? *found : PelyxTheme::system());
}

std::vector<ComponentDescriptor> StudioModel::filteredDescriptors() const {
    const auto& ids = favoritesStore->componentIDs();
    // The set serves membership tests only and loses the favourites' order, which
    // favoriteDescriptors() keeps.
    return componentCatalog.filtered(catalogFilter.get(), std::set<std::string, std::less<>>(ids.begin(), ids.end()));
}

std::vector<ComponentDescriptor> StudioModel::favoriteDescriptors() const {
    std::vector<ComponentDescriptor> found;
    for (const std::string& id : favoritesStore->componentIDs()) {
        // An id the catalogue does not hold is skipped but stays in the store, so the result can
        // be shorter than the stored list.
        if (auto descriptor = componentCatalog.descriptor(id)) found.push_back(std::move(*descriptor));
    }
    return found;
}

void StudioModel::selectComponent(const std::string& componentID) {
    const auto descriptor = componentCatalog.descriptor(componentID);
    if (!descriptor) return;
    // A component opened by a link or from the favourites must show selected in the list.
    if (!catalogFilter.get().matches(*descriptor, favoritesStore->contains(componentID))) setFilter(CatalogFilter());
    setSelectedComponentID(componentID);
    setSection(StudioSection::catalog);
    // Selecting the component already shown changes neither the id nor the section, so this
    // counter is what still signals the request to reveal it.
    componentRevealCount.set(componentRevealCount.get() + 1);
}

bool StudioModel::open(std::string_view url) {
    const auto link = StudioLink::parse(url);
    return link && open(*link);
}

bool StudioModel::open(const fnd::Url& url) {
    const auto link = StudioLink::parse(url);
    return link && open(*link);
}

bool StudioModel::open(const StudioLink& link) {
    if (const auto* component = std::get_if<StudioLink::Component>(&link.target)) {
        // Checked here because selectComponent() ignores an unknown id without reporting it, and
        // the caller needs false.
        if (!componentCatalog.descriptor(component->id)) return false;
        selectComponent(component->id);
        return true;
    }
    if (const auto* theme = std::get_if<StudioLink::Theme>(&link.target)) {
        if (!themeStore->theme(theme->id)) return false;
        PreviewConfiguration changed = previewConfiguration.get();
        changed.themeID = theme->id;
        // Views showing the theme follow the link even when it names the current theme.
        if (!previewConfiguration.set(std::move(changed))) previewConfiguration.notifyChanged();
        setSection(StudioSection::themes);
        return true;
    }
    // Both other alternatives have returned by now, so the target holds a section and std::get
    // does not throw.
    setSection(std::get<StudioSection>(link.target));
    return true;
}

void StudioModel::loadTemplate(PlaygroundTemplate template_) {
    setPlayground(makeDocument(template_, componentCatalog));
    // The selected id belonged to the replaced composition, so it is cleared.
    setSelectedNodeID(std::nullopt);
}
