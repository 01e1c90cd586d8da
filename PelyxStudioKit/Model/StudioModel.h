#pragma once

// The state of one studio window: the section shown, the selected component, the catalogue
// filter, the preview configuration, the playground composition and its selected element, with
// the window's theme store, favourites store and playground file. Observable, bound to the main
// thread: a write of a value equal to the current one notifies no one. The application creates
// one model per window and keeps it for the life of the window.
//
// Windows on the same data folder share one theme store and one favourites store, so what one
// window saves the others see and keep. The playground is the window's own composition, saved
// to "playground.json" (the last window to change it wins): the changes of one turn of the main
// loop (every step of a slider drag) are written once, in a job posted on the main actor, and
// a change still waiting when the model ends is written then, so none is lost at exit.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Model/StudioLink.h"
#include "PelyxStudioKit/Playground/PlaygroundSession.h"
#include "PelyxStudioKit/Playground/PlaygroundTemplate.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "PelyxStudioKit/Stores/AtomicFileStore.h"
#include "PelyxStudioKit/Stores/FavoritesStore.h"
#include "PelyxStudioKit/Stores/SaveFailureNotice.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/Foundation/Lifetime.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/Url.h"

class StudioModel : public fnd::Observable {
public:
    static constexpr std::int64_t maximumPlaygroundBytes = 524'288;

    // Opens the stores of the launch data folder, loads the playground (the form template when
    // the file is missing or unusable; a fresh document of the launch template, when one is
    // named, without rewriting the file), then applies the launch section, component, theme
    // (only one the theme store knows), appearance and backdrop.
    StudioModel(ComponentCatalog catalog, StudioLaunchOptions launch);
    // Writes a change of the playground still waiting for its save.
    ~StudioModel() override;

    const ComponentCatalog& catalog() const { return componentCatalog; }
    ThemeStore& themes() const { return *themeStore; }
    FavoritesStore& favorites() const { return *favoritesStore; }
    const StudioLaunchOptions& launch() const { return launchOptions; }
    const AtomicFileStore& playgroundStore() const { return playgroundFile; }

    StudioSection section() const { return currentSection.get(); }
    void setSection(StudioSection section);
    const std::optional<std::string>& selectedComponentID() const { return selectedComponent.get(); }
    void setSelectedComponentID(std::optional<std::string> componentID);
    const CatalogFilter& filter() const { return catalogFilter.get(); }
    void setFilter(CatalogFilter filter);
    const PreviewConfiguration& preview() const { return previewConfiguration.get(); }
    void setPreview(PreviewConfiguration preview);
    const PlaygroundDocument& playground() const { return playgroundDocument.get(); }
    // The playground as its views read it, in step with the document at every change.
    const PlaygroundSession& playgroundSession() const { return playgroundMirror; }
    // Sets the document and, when it differs from the current one, schedules its save for the
    // end of this turn of the main loop (keeping the previous file as its backup); a failed
    // save keeps the document in memory, raises the notice below, and the next change tries
    // again.
    void setPlayground(PlaygroundDocument document);
    // Writes a change still waiting for its save now; nothing when none waits.
    void savePlaygroundNow();
    // Changes the playground in place through a copy, then sets it as above.
    void modifyPlayground(const std::function<void(PlaygroundDocument&)>& change);
    // Whether the window tells the user that changes of the favourites or the playground,
    // which are saved without a word, are not being kept (SaveFailureNotice of each); the
    // dismissal hides both.
    bool showsSaveFailureNotice() const;
    void dismissSaveFailureNotice();
    // The playground's part of that notice: whether it is shown and whether its save was
    // refused for its size (the favourites' part is the favourites store's).
    const SaveFailureNotice& playgroundSaveFailureNotice() const { return playgroundFailureNotice.get(); }
    const std::optional<fnd::Uuid>& selectedNodeID() const { return selectedNode.get(); }
    void setSelectedNodeID(std::optional<fnd::Uuid> nodeID);

    // The theme every preview uses: the preview theme as the theme store finds it, else the
    // System theme, with the preview density when one is set.
    PelyxTheme resolvedTheme() const;
    std::vector<ComponentDescriptor> filteredDescriptors() const;
    // The favourites' descriptors in the favourites' order, skipping ids the catalogue lacks.
    std::vector<ComponentDescriptor> favoriteDescriptors() const;

    // Selects a component the catalogue holds and shows the catalogue, clearing the filter when
    // it would hide the component from the list, and asks the list to scroll to it; other ids
    // change nothing.
    void selectComponent(const std::string& componentID);
    // Counts the components selected from outside the list (links, launch, favourites, the
    // gallery): each one the list scrolls into view, where a click in the list needs none.
    std::uint64_t componentReveals() const { return componentRevealCount.get(); }
    // Follows a studio link (StudioLink): a component the catalogue holds is selected as
    // above; a theme the theme store knows becomes the preview theme and the themes section is
    // shown (views showing the theme are told even when it is the current one); a section is
    // shown. True when followed; a link to nothing known, or a URL that is no studio link,
    // changes nothing.
    bool open(const StudioLink& link);
    bool open(const fnd::Url& url);
    bool open(std::string_view url);
    // A fresh document of the template (new ids, so it is always saved); no node selected.
    void loadTemplate(PlaygroundTemplate template_);

private:
    ComponentCatalog componentCatalog;
    std::shared_ptr<ThemeStore> themeStore;
    std::shared_ptr<FavoritesStore> favoritesStore;
    StudioLaunchOptions launchOptions;
    AtomicFileStore playgroundFile;

    fnd::Observed<StudioSection> currentSection{*this, StudioSection::home};
    fnd::Observed<std::optional<std::string>> selectedComponent{*this};
    fnd::Observed<std::uint64_t> componentRevealCount{*this};
    fnd::Observed<CatalogFilter> catalogFilter{*this};
    fnd::Observed<PreviewConfiguration> previewConfiguration{*this};
    // Before the document: loading it may raise the notice.
    fnd::Observed<SaveFailureNotice> playgroundFailureNotice{*this};
    fnd::Observed<PlaygroundDocument> playgroundDocument;
    PlaygroundSession playgroundMirror;
    fnd::Observed<std::optional<fnd::Uuid>> selectedNode{*this};
    // Whether a save waits for its job on the main actor. The job holds the model's lifetime
    // weakly, so a job that outlives the model (which saved on its way out) does nothing.
    bool isPlaygroundSavePending = false;
    fnd::Lifetime lifetime;
};
