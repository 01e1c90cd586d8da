/*
 * Holds the sample content and the conversions that the container descriptors share. The section
 * list is the common source for the accordion's preview and snippet, and its ids link a section to
 * its answer. The two choice functions turn an inspector option into the value the kit expects.
 */
#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"

#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace container_descriptor_pieces {
namespace {

// Written into the snippet when a section has no symbol of its own, so that the systemImage
// argument is still a valid literal.
constexpr const char* missingSymbol = "circle";

}  // namespace
}  // namespace container_descriptor_pieces

namespace ContainersDescriptors {

const std::vector<AccordionSampleSection>& accordionSampleSections() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The ids are used as keys: accordionSampleAnswer compares against them, and the
    // accordion snippet opens "delivery".
    static const std::vector<AccordionSampleSection> sections{
        {"delivery", "Delivery", "shippingbox.fill"},
        {"returns", "Returns", "arrow.uturn.backward"},
        {"payment", "Payment", "creditcard.fill"},
        {"support", "Support", "bubble.left.and.bubble.right.fill"},
    };
    return sections;
}

// An id added to the sample list needs a branch here too, otherwise its section opens on an empty
// answer.
std::string accordionSampleAnswer(const std::string& sectionID) {
    if (sectionID == "delivery")
        return StudioL10n::text(
            "Orders placed before 2 pm leave the same day. Standard delivery takes two to four working days.");
    if (sectionID == "returns")
        return StudioL10n::text("You have 30 days to send an item back. Return shipping is free within the country.");
    if (sectionID == "payment") return StudioL10n::text("Cards, bank transfer, or three instalments without fees.");
    if (sectionID == "support")
        return StudioL10n::text("The team answers every day from 8 am to 8 pm, by chat or by e-mail.");
    return {};
}

std::string accordionSectionLine(const AccordionSampleSection& section) {
    using namespace container_descriptor_pieces;
    // The leading blanks and the trailing comma are part of the line, as it is placed between the
    // brackets of a Swift array. The title goes in as English text, without a lookup, because it
    // becomes code.
    return "    PelyxBreadcrumbItem(id: " + SwiftLiteral::string(section.id) +
           ", title: " + SwiftLiteral::string(section.title) +
           ", systemImage: " + SwiftLiteral::string(section.systemImage.value_or(missingSymbol)) + "),";
}

std::vector<PelyxSheetDetent> sheetDetents(SheetDetentChoice choice) {
    // The large choice leaves the switch and shares the final return, so the result has at least
    // one detent for any input. The 0.4 is repeated in the sheet snippet and as 40 % in the
    // option's title.
    switch (choice) {
        case SheetDetentChoice::halfAndFull: return {PelyxSheetDetent::medium(), PelyxSheetDetent::large()};
        case SheetDetentChoice::fraction: return {PelyxSheetDetent::fraction(0.4), PelyxSheetDetent::large()};
        case SheetDetentChoice::large: break;
    }
    return {PelyxSheetDetent::large()};
}

std::optional<ui::Edge> popoverArrowEdge(ArrowEdgeChoice choice) {
    // Automatic has no edge in the kit's type, so it leaves the switch and becomes an empty
    // optional.
    switch (choice) {
        case ArrowEdgeChoice::top: return ui::Edge::top;
        case ArrowEdgeChoice::leading: return ui::Edge::leading;
        case ArrowEdgeChoice::bottom: return ui::Edge::bottom;
        case ArrowEdgeChoice::trailing: return ui::Edge::trailing;
        case ArrowEdgeChoice::automatic: break;
    }
    return std::nullopt;
}

}  // namespace ContainersDescriptors
