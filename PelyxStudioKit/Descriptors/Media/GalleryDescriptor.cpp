/*
 * Describes the image gallery to the studio and supplies its sample items. The preview builds real
 * items through MediaDescriptors::galleryItems, while the snippet writes one line per item through
 * galleryItemLine. Both limit the count with sampleCount and number the photos with photoID, so
 * the code lists the same pictures as the preview. The remaining keys set the layout, the cell
 * width, the outlined item and an extra item that fails to load.
 */
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadMedia/PelyxGallery.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace gallery_descriptor {
namespace {

const NumberKey count{"count", StudioKey("Images"), {.lower = 0, .upper = 12, .step = 1, .default_ = 9}};
const ChoiceKey<PelyxGalleryLayout> layout{"layout",
                                           StudioKey("Layout"),
                                           {{PelyxGalleryLayout::featured, "featured", StudioKey("Featured")},
                                            {PelyxGalleryLayout::grid, "grid", StudioKey("Grid")}}};
const NumberKey cell{"cell", StudioKey("Minimum cell width"), {.lower = 72, .upper = 160, .step = 8, .default_ = 104}};
const ToggleKey selected{"selected", StudioKey("Outline the second image"), true};
const ToggleKey failing{"failing", StudioKey("Include a failing image"), false};

// Has to match what photoID gives for index 1, the second image. The preview and the snippet both
// select by this text.
constexpr const char* outlinedItem = "photo-2";

// Turns an index from 0 into an id from 1: index 0 gives "photo-1" and index 11 gives "photo-12".
std::string photoID(std::size_t index) { return "photo-" + std::to_string(index + 1); }

// A gallery owning a new image cache and a closed viewer for every set of values.
ui::View galleryPreview(const InspectorValues& values) {
    // The selection stays unset unless the toggle is on, so the gallery then starts with nothing
    // outlined.
    PelyxGallery::Options options{.cacheCapacity = 64, .minimumCellWidth = values[cell], .layout = values[layout]};
    if (values[selected]) options.selection = outlinedItem;
    return ui::View(PelyxGallery(MediaDescriptors::galleryItems(values[count], values[failing]), std::move(options)))
        .frame({.maxWidth = 520, .maxHeight = 500})
        .id(previewIdentity(values));
}

// Writes the item list first, then the arguments that follow it. With the count at 9, the loop
// runs over indices 0 to 8 and writes "photo-1" to "photo-9".
std::string gallerySnippet(const InspectorValues& values) {
    std::vector<std::string> lines;
    const std::size_t shown = sampleCount(values[count], SampleArtwork::count);
    for (std::size_t index = 0; index < shown; ++index)
        lines.push_back(MediaDescriptors::galleryItemLine(static_cast<int>(index)));
    // Comes after the photos, as in galleryItems. The line ends in a comma like the others, which
    // Swift accepts after the last element of an array.
    if (values[failing])
        lines.emplace_back(
            R"(    PelyxGalleryItem(id: "broken", description: "An image that fails to load", load: { throw URLError(.fileDoesNotExist) }),)");
    // With no lines the array is written as "[]" on one line, not as a pair of brackets around a
    // blank line.
    std::vector<std::string> arguments{lines.empty() ? "items: []"
                                                     : "items: [\n" + SnippetText::joined(lines, "\n") + "\n]"};
    const PelyxGallery::Options kitDefaults;
    // Measured against the kit's default, not the inspector's, because a reader who omits the
    // argument gets the kit's value.
    if (values[cell] != kitDefaults.minimumCellWidth)
        arguments.push_back("minimumCellWidth: " + SwiftLiteral::number(values[cell]));
    if (auto arrangement = SnippetText::caseArgument("layout", values[layout], kitDefaults.layout))
        arguments.push_back(*arrangement);
    if (values[selected]) arguments.push_back("selection: " + SwiftLiteral::string(outlinedItem));
    return "// Image(\"photo-1\") stands for an image of your asset catalogue.\n"
           "PelyxGallery(" +
           SnippetText::joined(arguments, ", ") + ")";
}

// The "empty" variant sets the count to 0 and leaves failing alone, so with the failing toggle off
// the gallery has no items. "failing" asks for 5 photos and so shows 6 items, the broken one last.
ComponentDescriptor galleryDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-gallery",
        .fields = {count, layout, cell, selected, failing},
        .variants =
            {
                {.id = "grid",
                 .title = StudioKey("Grid"),
                 .values = {layout(PelyxGalleryLayout::grid), count(12), selected(false)}},
                {.id = "large",
                 .title = StudioKey("Large cells"),
                 .values = {layout(PelyxGalleryLayout::grid), cell(152), count(4)}},
                {.id = "failing",
                 .title = StudioKey("Failed image"),
                 .values = {failing(true), count(5), layout(PelyxGalleryLayout::grid)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {count(0)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = galleryPreview,
        .snippet = gallerySnippet,
    });
}

}  // namespace
}  // namespace gallery_descriptor

// The parameters count and failing hide the inspector keys of the same names that the using
// directive makes visible. The count arrives as a double, as the inspector holds it, and
// sampleCount turns it into a number of scenes.
std::vector<PelyxGalleryItem> MediaDescriptors::galleryItems(double count, bool failing) {
    using namespace gallery_descriptor;
    std::vector<PelyxGalleryItem> items;
    const std::size_t shown = sampleCount(count, SampleArtwork::count);
    for (std::size_t index = 0; index < shown; ++index) {
        const int scene = static_cast<int>(index);
        items.push_back(PelyxGalleryItem::withImage(photoID(index), SampleArtwork::title(scene),
                                                    SampleArtwork::image(scene, {800, 600})));
    }
    // Added after the loop, so the photos keep their numbers. The loader ignores its stop token
    // because it returns the failure at once and has no work to cancel.
    if (failing)
        items.push_back(PelyxGalleryItem::withLoader("broken", "An image that fails to load", [](std::stop_token) {
            return fnd::Result<ui::Image, PelyxGalleryLoadError>::failure(
                PelyxGalleryLoadError::failed("The file doesn\u2019t exist."));
        }));
    return items;
}

// The id serves twice, as the item's id and as the asset name. It needs no escaping, being
// "photo-" and digits, whereas the title goes through SwiftLiteral::string. The index must not be
// negative, since the cast to an unsigned type would wrap it.
std::string MediaDescriptors::galleryItemLine(int index) {
    using namespace gallery_descriptor;
    const std::string id = photoID(static_cast<std::size_t>(index));
    return "    PelyxGalleryItem(id: \"" + id +
           "\", description: " + SwiftLiteral::string(SampleArtwork::title(index)) + ", image: Image(\"" + id + "\")),";
}

ComponentDescriptor MediaDescriptors::gallery() { return gallery_descriptor::galleryDescriptor(); }
