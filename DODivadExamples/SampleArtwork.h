#pragma once

#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"

// Twelve small pictures drawn in code, architecture and landscape scenes with titles, used as
// album art, gallery images and video posters so that no image file is needed. Any index
// selects a scene (index mod 12, made non-negative: −1 is scene 11). Shapes are laid out in
// fractions of the picture, circles sized by its shorter side, so a scene fits any size. The
// view fills what it is offered and is one image element labelled with the scene's title.
//
//   SampleArtwork{.index = 3}
//   SampleArtwork::image(1, {800, 600})           // as an image of that size
struct SampleArtwork : ui::Component<SampleArtwork> {
    int index = 0;

    static constexpr int count = 12;
    static std::string title(int index);
    static ui::Image image(int index, ui::Size size);

    ui::View body(ui::Context& cx) const;
    bool operator==(const SampleArtwork&) const = default;
};
