#pragma once

#include <array>
#include <vector>

#include "DODivadMedia/PelyxGalleryItem.h"

// The gallery example's images: drawings 0 to 5, then the gradients in order with the failing
// item "broken" at position 8. Built once, on first use; shared by every gallery example.
const std::vector<PelyxGalleryItem>& galleryExampleItems();

namespace gallery_example {

// How long gradient `index` takes to load: the fourth is the slow one.
double loadDelay(int index);

// A colour of full saturation around the hue circle (0...1), kept between 0.25 and 0.85 in
// each channel: red, green and blue.
std::array<double, 3> gradientColor(double hue);

// The 256 × 256 square of gradient `index`, from its first colour in the bottom-left corner
// to its second in the top-right one, rows top first.
ui::Bitmap gradientBitmap(int index);

}  // namespace gallery_example
