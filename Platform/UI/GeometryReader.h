#pragma once

// ui::GeometryReader: takes all the space offered and builds its content from that size
// (and its frame in other coordinate spaces). The content is placed at the top-leading
// corner.
//
//   ui::GeometryReader([](const ui::GeometryProxy& g) {
//       return ui::Rectangle().frame(g.size.width * fraction, std::nullopt);
//   })

#include <functional>
#include <string>

#include "Platform/UI/View.h"

namespace ui {

// Which coordinates a frame or a gesture location is measured in: the view's own, the
// window's, or those of an ancestor named with `.coordinateSpace(name)`.
struct CoordinateSpace {
    enum class Kind : std::uint8_t { local, global, named };
    Kind kind = Kind::local;
    std::string name;

    static CoordinateSpace local() { return {}; }
    static CoordinateSpace global() { return {Kind::global, {}}; }
    static CoordinateSpace named(std::string name) { return {Kind::named, std::move(name)}; }
};

class GeometryProxy {
public:
    Size size;
    // This view's frame in `space`.
    Rect frame(const CoordinateSpace& space) const;

    // Set by the layout engine.
    std::function<Rect(const CoordinateSpace&)> frameFunction;
};

class GeometryReader : public View {
public:
    explicit GeometryReader(std::function<View(const GeometryProxy&)> content);
};

}  // namespace ui
