#pragma once

#include <functional>
#include <memory>

#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"

class PelyxMapEngine;

// The kit's floating zoom control for maps: a glass pill with a zoom-in and a zoom-out
// button split by a hairline, laid out vertically or horizontally, after optional extra
// content (in practice a compass), all in one glass group. A button whose flag is false is
// disabled and dimmed. Read as "Map controls", each button by its own label.
//
//   PelyxMapControls(level < 4, level > 0, ui::Axis::vertical, PelyxControlSize::regular,
//                    [&] { ++level; }, [&] { --level; }, compass)
//   PelyxMapControls::bound(engine)   // the engine's zoom and a compass, as they stand now
//
// The engine-bound controls copy the engine's flags and heading when they are made: build
// them in a body that reads the engine, so they are built again when it changes.
class PelyxMapControls : public ui::Component<PelyxMapControls> {
public:
    // The size of the map's controls (and of a compass or location button beside them) whose
    // caller names none.
    static constexpr PelyxControlSize defaultSize = PelyxControlSize::regular;

    PelyxMapControls(bool canZoomIn, bool canZoomOut, ui::Axis axis, PelyxControlSize size,
                     std::function<void()> onZoomIn, std::function<void()> onZoomOut, ui::View extra = ui::View());

    // Zooms `engine` with its own flags, after `extra`. The actions keep the engine alive.
    static PelyxMapControls bound(std::shared_ptr<PelyxMapEngine> engine, ui::Axis axis, PelyxControlSize size,
                                  ui::View extra);
    // The same with a compass of the engine's heading that turns it back to north.
    static PelyxMapControls bound(std::shared_ptr<PelyxMapEngine> engine, ui::Axis axis = ui::Axis::vertical,
                                  PelyxControlSize size = defaultSize);

    bool canZoomIn() const { return canZoomIn_; }
    bool canZoomOut() const { return canZoomOut_; }

    ui::View body(ui::Context& cx) const;

private:
    bool canZoomIn_;
    bool canZoomOut_;
    ui::Axis axis_;
    PelyxControlSize size_;
    std::function<void()> onZoomIn_;
    std::function<void()> onZoomOut_;
    ui::View extra_;
};
