#pragma once

// The pieces the container descriptors share: the accordion's sample sections with their
// preview and snippet, and the conversions of the sheet's detent choice and the popover's
// arrow-edge choice into kit values. Values are read by field id; an absent value, or one of
// another kind, counts as absent.

#include "DODivadComponents/PelyxSheetDetent.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

#include <optional>
#include <string>
#include <vector>

// One sample section of the accordion (the snippet writes it as a breadcrumb item, an
// identifiable value of the kit). Titles are the English texts; previews look them up.
struct AccordionSampleSection {
    std::string id;
    std::string title;
    std::optional<std::string> systemImage;

    friend bool operator==(const AccordionSampleSection&, const AccordionSampleSection&) = default;
};

namespace ContainersDescriptors {

// Delivery, returns, payment and support, always in this order.
const std::vector<AccordionSampleSection>& accordionSampleSections();
// The looked-up sample answer of a section, empty for an id without one.
std::string accordionSampleAnswer(const std::string& sectionID);

// One line of the accordion snippet's section list, "circle" standing in for a missing symbol.
std::string accordionSectionLine(const AccordionSampleSection& section);
// The accordion over the first "sections" sample sections (cut toward zero, 0 when absent), in
// the chosen mode and style, the first section open when "expanded" is on; its open sections
// are the preview's own and start afresh whenever a value changes.
ui::View accordionPreview(const InspectorValues& values);
std::string accordionSnippet(const InspectorValues& values);

// "halfAndFull": medium then large; "fraction": 40 % then large; anything else: large alone.
std::vector<PelyxSheetDetent> sheetDetents(const InspectorValues& values);
// The named edge for "top", "leading", "bottom" and "trailing"; none (the popover places its
// arrow itself) for "automatic" or anything else.
std::optional<ui::Edge> popoverArrowEdge(const InspectorValues& values);

} // namespace ContainersDescriptors
