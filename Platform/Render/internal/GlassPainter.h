#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

namespace render {

// A label drawn over glass: its colour, and the translucent fill between the glass and it
// (a faint disc behind an icon), transparent when there is none.
struct GlassLabel {
    QColor color;
    QColor veil = Qt::transparent;
    double weight = 1;  // how much of the glass's labelling it is (a text's length; a symbol is one)
};

// How one glass surface looks: the clear variant blurs and tints less; interactive glass
// brightens under the pointer and more while pressed. A tint colours glass faintly, except on
// interactive glass (a prominent button), where it is laid on nearly opaque so the fill reads
// as the tint over any backdrop. Whatever the backdrop, the glass darkens or lightens what it
// shows just enough for the colours of its labels to stand out from it.
struct GlassLook {
    std::vector<GlassLabel> labels;
    bool isClear = false;
    std::optional<QColor> tint;
    bool isDark = false;
    bool isInteractive = false;
    bool isHovered = false;
    bool isPressed = false;
};

// One glass shape in device pixels. Rounded boxes (rectangles, rounded rectangles, capsules,
// circles) carry their box and corner radius so neighbours can melt into one surface; any
// other shape is drawn from its path alone.
struct GlassShape {
    QPainterPath path;
    QRectF box;
    double cornerRadius = 0;
    bool isRoundedBox = true;
    GlassLook look;
};

// Draws glass: the pixels already drawn beneath a shape, blurred, lifted (a little brighter
// and more saturated) and tinted, inside the shape, with a soft shadow under it and a thin
// light rim inside its edge, brighter on top. Shapes of one container nearer each other than
// the container's spacing melt into one surface (a smooth union of their distance fields).
class GlassPainter {
public:
    // Paints `shapes` (one container, or a lone shape) with `painter`, sampling `backdrop`:
    // what lies beneath, in the painter's device pixels (usually the very image it draws
    // into). `spacing` is in device pixels (0: nothing merges); `scale` is device pixels per
    // point. The painter's transform is ignored (shapes are in device pixels). When `clip` is
    // given (device pixels), glass changes only the pixels inside it, reads only the backdrop
    // within the blur's reach around it, and draws straight into the painter's image: the
    // caller answers for the painter's own clip not cutting into it (a damaged rectangle of
    // the frame, or glass inside a clip it does not reach). Without it the painter's clip
    // applies. `beneath` names what lies beneath the shapes within the blur's reach: a caller
    // that passes a name again only while nothing drawn there changed lets glass draw from the
    // blur it made then, without reading the backdrop (0: the backdrop is blurred anew).
    static void paint(QPainter& painter, const QImage& backdrop, const std::vector<GlassShape>& shapes, double spacing,
                      double scale, const std::optional<QRect>& clip = std::nullopt, std::uint64_t beneath = 0);

    // Groups of shape indexes whose gaps are below `spacing`, transitively.
    static std::vector<std::vector<std::size_t>> mergedGroups(const std::vector<GlassShape>& shapes, double spacing);
};

}  // namespace render
