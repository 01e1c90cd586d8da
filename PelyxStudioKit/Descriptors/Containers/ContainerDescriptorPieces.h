#pragma once

// The pieces the container descriptors share: the accordion's sample sections, and the choices
// of the sheet's detents and the popover's arrow edge with their kit values.

#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxSheetDetent.h"
#include "Platform/UI/Geometry.h"

// One sample section of the accordion (the snippet writes it as a breadcrumb item, an
// identifiable value of the kit). Titles are the English texts; previews look them up.
struct AccordionSampleSection {
    std::string id;
    std::string title;
    std::optional<std::string> systemImage;

    friend bool operator==(const AccordionSampleSection&, const AccordionSampleSection&) = default;
};

// The sheet's detent choices: the large detent alone, medium then large, 40 % then large.
enum class SheetDetentChoice { large, halfAndFull, fraction };

// The popover's arrow-edge choices; automatic lets the popover place its arrow itself.
enum class ArrowEdgeChoice { automatic, top, bottom, leading, trailing };

namespace ContainersDescriptors {

// Delivery, returns, payment and support, always in this order.
const std::vector<AccordionSampleSection>& accordionSampleSections();
// The looked-up sample answer of a section, empty for an id without one.
std::string accordionSampleAnswer(const std::string& sectionID);

// One line of the accordion snippet's section list, "circle" standing in for a missing symbol.
std::string accordionSectionLine(const AccordionSampleSection& section);

std::vector<PelyxSheetDetent> sheetDetents(SheetDetentChoice choice);
// The named edge, or none for automatic.
std::optional<ui::Edge> popoverArrowEdge(ArrowEdgeChoice choice);

}  // namespace ContainersDescriptors
