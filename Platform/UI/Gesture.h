#pragma once

// Gestures attached with `.gesture(...)`: taps with a click count, long presses, drags with
// their start, changes and end, the scroll wheel, and pinches (magnify and rotate). Locations and translations are in the view's own
// coordinates (not mirrored in right-to-left layouts), or in the window's (global) or a named
// ancestor's when the drag gesture is given that coordinate space.
//
//   .gesture(ui::DragGesture(1).onChanged([=](const ui::DragValue& v) { ... })
//                               .onEnded([=](const ui::DragValue&) { ... }))

#include <functional>
#include <memory>
#include <variant>

#include "Platform/UI/Event.h"
#include "Platform/UI/GeometryReader.h"

namespace ui {

struct DragValue {
    Point location;
    Point startLocation;
    Size translation;
    Size velocity;  // points per second
    Point predictedEndLocation;
    Size predictedEndTranslation;
    EventModifiers modifiers;  // the modifier keys held at this point of the drag
};

class DragGesture {
public:
    explicit DragGesture(double minimumDistance = 10, CoordinateSpace space = CoordinateSpace::local())
        : minimumDistance(minimumDistance), space(std::move(space)) {}
    DragGesture onChanged(std::function<void(const DragValue&)> action) const {
        DragGesture copy = *this;
        copy.changed = std::move(action);
        return copy;
    }
    DragGesture onEnded(std::function<void(const DragValue&)> action) const {
        DragGesture copy = *this;
        copy.ended = std::move(action);
        return copy;
    }

    double minimumDistance;
    CoordinateSpace space;
    std::function<void(const DragValue&)> changed;
    std::function<void(const DragValue&)> ended;
};

// A click (or tap) with `count` clicks; the action gets the location in the view's own
// coordinates and, if it asks, the modifier keys held when the click ended (a list extends
// its selection with Shift and toggles a row with Command).
class TapGesture {
public:
    explicit TapGesture(int count = 1) : count(count) {}
    TapGesture onEnded(std::function<void(Point)> action) const {
        if (!action) return onEnded(std::function<void(Point, EventModifiers)>());
        return onEnded([action = std::move(action)](Point location, EventModifiers) { action(location); });
    }
    TapGesture onEnded(std::function<void(Point, EventModifiers)> action) const {
        TapGesture copy = *this;
        copy.ended = std::move(action);
        return copy;
    }

    int count;
    std::function<void(Point, EventModifiers)> ended;
};

class LongPressGesture {
public:
    explicit LongPressGesture(double minimumDuration = 0.5, double maximumDistance = 10)
        : minimumDuration(minimumDuration), maximumDistance(maximumDistance) {}
    // Called with true when the press starts and false when it ends or fails.
    LongPressGesture onChanged(std::function<void(bool)> action) const {
        LongPressGesture copy = *this;
        copy.changed = std::move(action);
        return copy;
    }
    LongPressGesture onEnded(std::function<void()> action) const {
        LongPressGesture copy = *this;
        copy.ended = std::move(action);
        return copy;
    }

    double minimumDuration;
    double maximumDistance;
    std::function<void(bool)> changed;
    std::function<void()> ended;
};

// Scrolls of the wheel or trackpad over the view (location in the view's own coordinates),
// before any scroll view around it; the action returns whether it used the scroll, and an
// unused one goes on to the scroll views. A map zooms with the wheel.
class ScrollWheelGesture {
public:
    explicit ScrollWheelGesture(std::function<bool(const ScrollEvent&)> action) : action(std::move(action)) {}
    std::function<bool(const ScrollEvent&)> action;
};

// A running pinch: how much it has magnified since it began (1: not at all, 2: twice the
// size, 0.5: half), and where the fingers are and began, in the view's own coordinates.
struct MagnifyValue {
    double magnification = 1;
    Point location;
    Point startLocation;
};

// Pinches and twists over the view (location in the view's own coordinates). A pinch that
// began over the view stays with it until the fingers lift.
//
//   .gesture(ui::MagnifyGesture(0.01).onChanged([=](const ui::MagnifyValue& v) { zoom(start * v.magnification); })
//                                    .onEnded([=](const ui::MagnifyValue&) { start.reset(); }))
//   .gesture(ui::MagnifyGesture([=](const ui::MagnifyEvent& e) { zoomBy(1 + e.magnification); }))
//
// `onChanged` hears the pinch from the moment its magnification has moved `minimumScaleDelta`
// away from 1, and `onEnded` when it ends after that; `action` hears every pinch and twist
// event as it comes.
class MagnifyGesture {
public:
    explicit MagnifyGesture(double minimumScaleDelta = 0.01) : minimumScaleDelta(minimumScaleDelta) {}
    explicit MagnifyGesture(std::function<void(const MagnifyEvent&)> action) : action(std::move(action)) {}
    MagnifyGesture onChanged(std::function<void(const MagnifyValue&)> handler) const {
        MagnifyGesture copy = *this;
        copy.changed = std::move(handler);
        return copy;
    }
    MagnifyGesture onEnded(std::function<void(const MagnifyValue&)> handler) const {
        MagnifyGesture copy = *this;
        copy.ended = std::move(handler);
        return copy;
    }

    double minimumScaleDelta = 0.01;
    std::function<void(const MagnifyEvent&)> action;
    std::function<void(const MagnifyValue&)> changed;
    std::function<void(const MagnifyValue&)> ended;
};

// Any of the gestures above.
class Gesture {
public:
    Gesture(DragGesture gesture) : value_(std::move(gesture)) {}
    Gesture(TapGesture gesture) : value_(std::move(gesture)) {}
    Gesture(LongPressGesture gesture) : value_(std::move(gesture)) {}
    Gesture(ScrollWheelGesture gesture) : value_(std::move(gesture)) {}
    Gesture(MagnifyGesture gesture) : value_(std::move(gesture)) {}

    const DragGesture* drag() const { return std::get_if<DragGesture>(&value_); }
    const TapGesture* tap() const { return std::get_if<TapGesture>(&value_); }
    const LongPressGesture* longPress() const { return std::get_if<LongPressGesture>(&value_); }
    const ScrollWheelGesture* scrollWheel() const { return std::get_if<ScrollWheelGesture>(&value_); }
    const MagnifyGesture* magnify() const { return std::get_if<MagnifyGesture>(&value_); }

private:
    std::variant<DragGesture, TapGesture, LongPressGesture, ScrollWheelGesture, MagnifyGesture> value_;
};

}  // namespace ui
