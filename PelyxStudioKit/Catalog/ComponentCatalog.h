#pragma once

// The studio's list of component descriptors in catalogue order (ascending kit component
// number; equal numbers keep their registration order) with an index by component id. A value,
// read-only once built. ComponentCatalog::shared() is the one catalogue of the kit's components,
// built on first use from the descriptor builders and never changed afterwards.

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class ComponentCatalog {
public:
    // Sorts stably by component number and indexes the ids; for an id that occurs twice the
    // first position wins.
    explicit ComponentCatalog(std::vector<ComponentDescriptor> descriptors = {});

    // The shared catalogue: calls every registered builder once, in registration order, under a
    // once-only guard. A builder naming a component the kit lacks stops the program.
    static const ComponentCatalog& shared();

    const std::vector<ComponentDescriptor>& descriptors() const { return list; }
    // A copy of the descriptor with that id, or none.
    std::optional<ComponentDescriptor> descriptor(const std::string& id) const;
    // The descriptors of one category, in catalogue order.
    std::vector<ComponentDescriptor> descriptors(PelyxComponentCategory category) const;
    std::vector<ComponentDescriptor> composableDescriptors() const;
    // The playground's whitelist.
    std::set<std::string, std::less<>> composableIDs() const;
    // The descriptors that pass the filter, in catalogue order (never a ranking).
    std::vector<ComponentDescriptor> filtered(const CatalogFilter& filter,
                                              const std::set<std::string, std::less<>>& favorites) const;

    // The descriptor builders, one per kit component, each living with its component's preview
    // code. The shared catalogue calls those listed in ComponentRegistrations.cpp.
    static ComponentDescriptor tabBarDescriptor();
    static ComponentDescriptor navigationBarDescriptor();
    static ComponentDescriptor toolbarDescriptor();
    static ComponentDescriptor sidebarDescriptor();
    static ComponentDescriptor breadcrumbDescriptor();
    static ComponentDescriptor buttonDescriptor();
    static ComponentDescriptor iconButtonDescriptor();
    static ComponentDescriptor floatingButtonDescriptor();
    static ComponentDescriptor splitButtonDescriptor();
    static ComponentDescriptor buttonGroupDescriptor();
    static ComponentDescriptor textFieldDescriptor();
    static ComponentDescriptor secureFieldDescriptor();
    static ComponentDescriptor searchFieldDescriptor();
    static ComponentDescriptor textAreaDescriptor();
    static ComponentDescriptor otpFieldDescriptor();
    static ComponentDescriptor toggleDescriptor();
    static ComponentDescriptor sliderDescriptor();
    static ComponentDescriptor pickerDescriptor();
    static ComponentDescriptor segmentedControlDescriptor();
    static ComponentDescriptor stepperDescriptor();
    static ComponentDescriptor cardDescriptor();
    static ComponentDescriptor panelDescriptor();
    static ComponentDescriptor sheetDescriptor();
    static ComponentDescriptor popoverDescriptor();
    static ComponentDescriptor accordionDescriptor();
    static ComponentDescriptor toastDescriptor();
    static ComponentDescriptor alertDescriptor();
    static ComponentDescriptor bannerDescriptor();
    static ComponentDescriptor badgeDescriptor();
    static ComponentDescriptor progressDescriptor();
    static ComponentDescriptor tableDescriptor();
    static ComponentDescriptor chartDescriptor();
    static ComponentDescriptor metricCardDescriptor();
    static ComponentDescriptor dataGridDescriptor();
    static ComponentDescriptor timelineDescriptor();
    static ComponentDescriptor audioPlayerDescriptor();
    static ComponentDescriptor videoPlayerDescriptor();
    static ComponentDescriptor volumeControlDescriptor();
    static ComponentDescriptor galleryDescriptor();
    static ComponentDescriptor waveformDescriptor();
    static ComponentDescriptor mapControlsDescriptor();
    static ComponentDescriptor compassDescriptor();
    static ComponentDescriptor locationButtonDescriptor();
    static ComponentDescriptor mapPinDescriptor();
    static ComponentDescriptor mapPanelDescriptor();
    static ComponentDescriptor chatBubbleDescriptor();
    static ComponentDescriptor promptBarDescriptor();
    static ComponentDescriptor thinkingIndicatorDescriptor();
    static ComponentDescriptor modelPickerDescriptor();
    static ComponentDescriptor agentPanelDescriptor();

    using Builder = ComponentDescriptor (*)();
    // The builders the shared catalogue calls, in registration order.
    static const std::vector<Builder>& registeredBuilders();

private:
    std::vector<ComponentDescriptor> list;
    std::map<std::string, std::size_t, std::less<>> byID;
};
