/*
 * Builds component descriptors for tests out of the kit's own catalogue. descriptor() joins a
 * component's type name with the fields, variants and flags it is given, and attaches a snippet
 * that prints the values as a Swift call. fullDescriptors() runs it over each catalogue entry,
 * taking the fields from fieldsFor() and the flags from the two id sets, and full() and
 * fullWithout() wrap the result in a ComponentCatalog. Nothing is cached, so each call builds its
 * own list.
 */
#include "TestCatalog.h"

#include <algorithm>
#include <set>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace TestCatalog {
namespace {

// Components that cannot be placed in a composition (they present themselves, take over
// navigation or need the whole window).
const std::set<std::string> notComposable{
    "pelyx-tab-bar", "pelyx-navigation-bar", "pelyx-toolbar", "pelyx-sidebar",      "pelyx-floating-button",
    "pelyx-panel",   "pelyx-sheet",          "pelyx-popover", "pelyx-toast",        "pelyx-alert",
    "pelyx-table",   "pelyx-data-grid",      "pelyx-gallery", "pelyx-video-player", "pelyx-map-panel"};

// Components drawn on the stage although the kit does not mark them as custom glass, and the
// custom-glass ones that still want the stage.
const std::set<std::string> onStage{"pelyx-button",     "pelyx-icon-button", "pelyx-split-button", "pelyx-button-group",
                                    "pelyx-breadcrumb", "pelyx-prompt-bar",  "pelyx-audio-player"};

// The kind decides which accessor is read, and the result is dereferenced unchecked, so a case
// must use the accessor of its own kind. A size goes through its raw value and is written as an
// enum case, like a choice.
std::string valueLiteral(const InspectorValue& value) {
    switch (value.kind()) {
        case InspectorValue::Case::bool_: return SwiftLiteral::bool_(*value.boolValue());
        case InspectorValue::Case::choice: return SwiftLiteral::enumCase(*value.choiceValue(), "default");
        case InspectorValue::Case::number: return SwiftLiteral::number(*value.numberValue());
        case InspectorValue::Case::text: return SwiftLiteral::string(*value.textValue());
        case InspectorValue::Case::color: return SwiftLiteral::color(*value.colorValue());
        case InspectorValue::Case::size: return SwiftLiteral::enumCase(rawValue(*value.sizeValue()), "regular");
    }
    return {};
}

// An id without a branch here gets no fields, so its snippet is the bare type name with empty
// parentheses.
std::vector<InspectorField> fieldsFor(const std::string& id) {
    if (id == "pelyx-button") {
        return {InspectorField::text("title", StudioKey("Title"), "Continue", 40),
                InspectorField::text("symbol", StudioKey("Symbol"), "arrow.right", 40),
                InspectorField::choice("variant", StudioKey("Variant"),
                                       {{"regular", StudioKey("Regular")}, {"prominent", StudioKey("Prominent")}})};
    }
    if (id == "pelyx-icon-button") {
        return {InspectorField::text("symbol", StudioKey("Symbol"), "star", 40),
                InspectorField::text("label", StudioKey("Label"), "Favourite", 40)};
    }
    return {};
}

}  // namespace

ComponentDescriptor descriptor(const std::string& id, std::vector<InspectorField> fields, const DescriptorFlags& flags,
                               std::vector<ComponentVariant> variants) {
    const auto info = PelyxComponentCatalog::info(id);
    // An id the kit does not know serves as its own type name, so an unknown id still yields a
    // descriptor.
    const std::string typeName = info ? info->name : id;
    // No preview: the studio's screens draw nothing for it.
    return ComponentDescriptor({
        .id = id,
        .fields = std::move(fields),
        .variants = std::move(variants),
        .isComposable = flags.isComposable,
        .prefersStage = flags.prefersStage,
        .snippet =
            [typeName](const InspectorValues& values) {
                if (values.fields().empty()) return "\n" + typeName + "()\n";
                std::string text = typeName + "(\n";
                for (std::size_t index = 0; index < values.fields().size(); ++index) {
                    const InspectorField& field = values.fields()[index];
                    // The field's id doubles as the argument label. With the fields symbol and
                    // label, the symbol line ends in a comma and the label line, being last, does
                    // not.
                    text += "    " + field.id + ": " + valueLiteral(*values[field.id]);
                    text += index + 1 < values.fields().size() ? ",\n" : "\n";
                }
                return text + ")\n";
            },
    });
}

std::vector<ComponentDescriptor> fullDescriptors() {
    std::vector<ComponentDescriptor> descriptors;
    // Both flags are passed outright, so prefersStage is true or false here and never left for the
    // descriptor to settle.
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::all())
        descriptors.push_back(
            descriptor(info.id, fieldsFor(info.id),
                       {.isComposable = !notComposable.contains(info.id), .prefersStage = onStage.contains(info.id)}));
    return descriptors;
}

ComponentCatalog full() { return ComponentCatalog(fullDescriptors()); }

ComponentCatalog fullWithout(const std::vector<std::string>& removedIDs) {
    std::vector<ComponentDescriptor> kept = fullDescriptors();
    // Compares whole ids; a listed id the catalogue lacks, or one listed twice, changes nothing.
    std::erase_if(kept, [&](const ComponentDescriptor& each) {
        return std::find(removedIDs.begin(), removedIDs.end(), each.id()) != removedIDs.end();
    });
    return ComponentCatalog(std::move(kept));
}

}  // namespace TestCatalog
