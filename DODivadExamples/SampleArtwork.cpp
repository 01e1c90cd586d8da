/*
 * Turns a scene index into a title, an image or a live canvas view, with the drawing itself left
 * to the shared scene functions.
 */
#include "DODivadExamples/SampleArtwork.h"

#include "DODivadExamples/internal/SampleArtworkScenes.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Canvas.h"

std::string SampleArtwork::title(int index) { return sample_artwork::sceneTitle(index); }

ui::Image SampleArtwork::image(int index, ui::Size size) {
    const int scene = sample_artwork::sceneNumber(index);
    return ui::Image::drawing(
        size,
        [scene](ui::GraphicsContext& context, ui::Size drawn) { sample_artwork::drawScene(scene, context, drawn); },
        sample_artwork::sceneTitle(scene));
}

ui::View SampleArtwork::body(ui::Context&) const {
    // The canvas closure captures this number rather than the component, so it stays valid when
    // drawing happens after body returns.
    const int scene = sample_artwork::sceneNumber(index);
    return ui::Canvas([scene](ui::GraphicsContext& context, ui::Size size) {
               sample_artwork::drawScene(scene, context, size);
           })
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(sample_artwork::sceneTitle(scene))
        .accessibilityAddTraits(ui::AccessibilityTraits::isImage);
}
