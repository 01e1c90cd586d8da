/*
 * Draws the world map and turns the position binding and the user's input into one camera. A
 * changed request starts a CameraMotion, which a timeline draws and finishMotion ends. Gestures
 * and keys read CameraControl::current, alter that camera and pass it to commit, which drops a
 * running motion and writes the result to the binding. The handlers share the view's states; while
 * a motion runs, shown already holds its target.
 */
#include "Platform/UI/Maps/MapView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Maps/MapColors.h"
#include "Platform/UI/Maps/MapViewport.h"
#include "Platform/UI/Maps/UserLocation.h"
#include "Platform/UI/Maps/WebMercator.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Platform/UI/Maps/WorldMapRenderer.h"
#include "Platform/UI/Maps/internal/CameraMoves.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TimelineView.h"

namespace ui {

namespace {

// Both progress and finishMotion use this, so the drawing and the end of a motion agree on when
// the target is reached.
constexpr double animationSeconds = 0.45;
// A wheel turn of this many points zooms by a factor of e (one notch, 39 points, about 1.3).
constexpr double wheelPointsPerZoom = 150;
constexpr double rotationStep = 15;
constexpr double pitchStep = 10;

// A move in progress; the camera at a given moment is worked out from start and the clock. The
// serial tells apart moves that are otherwise equal.
struct CameraMotion {
    MapCamera from;
    MapCamera to;
    fnd::Instant start;
    std::int64_t serial = 0;
    friend bool operator==(const CameraMotion&, const CameraMotion&) = default;
};

// What the binding asks for, with the fix it depends on.
struct Request {
    MapCameraPosition position;
    std::optional<UserLocationFix> fix;
    friend bool operator==(const Request&, const Request&) = default;
};

// Turns a position into a camera within the limits. A user location keeps the current distance and
// pitch and replaces the centre, and the heading too if it is followed and known. Without a valid
// fix the fallback is resolved instead; each call goes one level down the chain and a missing
// fallback counts as automatic, so the recursion ends.
MapCamera resolve(const MapCameraPosition& position, const std::optional<UserLocationFix>& fix,
                  const std::optional<MapCamera>& current, const MapCameraLimits& limits) {
    switch (position.kind()) {
        case MapCameraPosition::Kind::camera: return limits.clamped(*position.camera());
        case MapCameraPosition::Kind::userLocation: {
            const MapCameraPosition fallback =
                position.fallback() ? *position.fallback() : MapCameraPosition::automatic();
            if (!fix || !fix->coordinate.isValid()) return resolve(fallback, fix, current, limits);
            // Centre on the user from where the map stands, or from the fallback's camera.
            MapCamera camera = current ? *current : resolve(fallback, std::nullopt, std::nullopt, limits);
            camera.centerCoordinate = fix->coordinate;
            if (position.followsHeading() && fix->heading) camera.heading = *fix->heading;
            return limits.clamped(camera);
        }
        case MapCameraPosition::Kind::automatic: break;
    }
    return limits.clamped(MapCamera{{20, 0}, limits.maximumDistance, 0, 0});
}

// Cubic ease in and out: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375. The clamp holds
// late frames at 1, on the target.
double eased(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

double progress(const CameraMotion& motion) {
    const double elapsed = fnd::toSeconds(fnd::MainActor::shared().clock().now() - motion.start);
    return eased(elapsed / animationSeconds);
}

// The view's camera for its input handlers: reads what is shown and commits moves.
struct CameraControl {
    // Where the camera rests, or will rest once a running motion ends; empty until the first
    // request is handled.
    State<std::optional<MapCamera>> shown;
    State<std::optional<CameraMotion>> motion;
    Binding<MapCameraPosition> position;
    std::function<void(const MapCamera&)> report;
    MapCameraLimits limits;
    MapCamera resting;  // what the binding asks for, before the view has a camera of its own

    // During a motion this is the camera at this instant, not the target, so input that interrupts
    // an animation goes on from what the user sees.
    MapCamera current() const {
        if (const auto& moving = motion.get()) return detail::interpolated(moving->from, moving->to, progress(*moving));
        return shown.get().value_or(resting);
    }
    // Ends any motion, so that current reads shown again, and hands the clamped camera to the
    // binding. That write may come back as a new request; onRequest then finds the target already
    // shown and stops, so the camera is not reported twice.
    void commit(const MapCamera& camera) const {
        const MapCamera clamped = limits.clamped(camera);
        motion.set(std::nullopt);
        shown.set(clamped);
        position.set(MapCameraPosition::fromCamera(clamped));
        if (report) report(clamped);
    }
};

// Ends a motion once its time is up. The motion is compared again after the sleep: if a gesture
// cleared it or a request replaced it, this call must neither clear the newer one nor report a
// target that was not reached.
fnd::Task finishMotion(State<std::optional<CameraMotion>> motion, std::function<void(const MapCamera&)> report) {
    const auto moving = motion.get();
    if (!moving) co_return;
    co_await fnd::sleep(animationSeconds);
    if (motion.get() != moving) co_return;
    motion.set(std::nullopt);
    if (report) report(moving->to);
}

void drawUserLocation(GraphicsContext& context, const MapViewport& viewport, const UserLocationFix& fix,
                      const MapColors& colors) {
    Point world = WebMercator::project(fix.coordinate);
    // With the centre at x 0.99 and the user at 0.02, the difference 0.97 rounds to 1 and the dot
    // is drawn at 1.02, across the seam.
    world.x += std::round(viewport.center().x - world.x);  // the copy of the world nearest the centre
    const Point p = viewport.project(world);
    const auto disc = [&](double radius) {
        Path path;
        path.addEllipse(Rect(p.x - radius, p.y - radius, 2 * radius, 2 * radius));
        return path;
    };
    context.fill(disc(16), colors.userLocation.opacity(0.18));
    context.fill(disc(8), colors.userLocationRim);
    context.fill(disc(6), colors.userLocation);
}

// The closure holds world so that load, a plain pointer into it, stays valid when the canvas draws
// later. world is null when load is the installed data.
View mapCanvas(std::shared_ptr<const WorldMapLoad> world, const WorldMapLoad* load, MapCamera camera, MapColors colors,
               std::optional<UserLocationFix> fix) {
    return Canvas([world, load, camera, colors, fix](GraphicsContext& context, Size size) {
        const MapViewport viewport(camera, size);
        WorldMapRenderer::draw(context, load->ok() ? load->value().get() : nullptr, viewport, colors);
        if (fix && fix->coordinate.isValid()) drawUserLocation(context, viewport, *fix, colors);
    });
}

View dataMessage(const WorldMapError& error, const EnvironmentValues& environment) {
    const bool isDark = environment.get<ColorSchemeKey>() == ColorScheme::dark;
    const char* title = error.kind == WorldMapError::Kind::notInstalled ? "World map data is not installed."
                                                                        : "World map data could not be read.";
    return VStack(HorizontalAlignment::leading, 2,
                  {Text(platformText(title, environment)).font(Font::caption.weight(FontWeight::semibold)),
                   Text(error.message()).font(Font::caption2).lineLimit(3)})
        .foregroundStyle(isDark ? Color::fromWhite(0.92) : Color::fromWhite(0.15))
        .padding(EdgeSet::horizontal, 10)
        .padding(EdgeSet::vertical, 6)
        .background(isDark ? Color::fromWhite(0, 0.6) : Color::fromWhite(1, 0.8), RoundedRectangle(8))
        .padding(10)
        .accessibilityElement(AccessibilityChildBehavior::combine);
}

KeyPressResult handleKey(const KeyPress& press, const CameraControl& control, Size size, MapInteractionModes modes) {
    if (press.phase == KeyEvent::Phase::up) return KeyPressResult::ignored;
    const MapCamera camera = control.current();
    const Point middle{size.width / 2, size.height / 2};
    const bool shift = press.modifiers.contains(EventModifiers::shift);
    // Imitates a drag from the middle the opposite way: in a view 800 wide, → gives dx 100, a drag
    // from x 400 to 300, which brings in ground from the right.
    const auto pan = [&](double dx, double dy) {
        if (!modes.contains(MapInteractionModes::pan)) return KeyPressResult::ignored;
        control.commit(detail::panned(camera, size, middle, {middle.x - dx, middle.y - dy}));
        return KeyPressResult::handled;
    };
    const auto turn = [&](double degrees) {
        if (!modes.contains(MapInteractionModes::rotate)) return KeyPressResult::ignored;
        MapCamera turned = camera;
        // No wrap is needed here, since commit clamps: 350 + 15 becomes 5.
        turned.heading += degrees;
        control.commit(turned);
        return KeyPressResult::handled;
    };
    const auto tilt = [&](double degrees) {
        if (!modes.contains(MapInteractionModes::pitch)) return KeyPressResult::ignored;
        MapCamera tilted = camera;
        tilted.pitch += degrees;
        control.commit(tilted);
        return KeyPressResult::handled;
    };
    const auto zoom = [&](double factor) {
        if (!modes.contains(MapInteractionModes::zoom)) return KeyPressResult::ignored;
        control.commit(detail::zoomed(camera, size, factor));
        return KeyPressResult::handled;
    };
    if (press.key == KeyEquivalent::leftArrow) return shift ? turn(-rotationStep) : pan(-size.width / 8, 0);
    if (press.key == KeyEquivalent::rightArrow) return shift ? turn(rotationStep) : pan(size.width / 8, 0);
    if (press.key == KeyEquivalent::upArrow) return shift ? tilt(pitchStep) : pan(0, -size.height / 8);
    if (press.key == KeyEquivalent::downArrow) return shift ? tilt(-pitchStep) : pan(0, size.height / 8);
    // By the character typed, so + works as Shift-= on a US keyboard and on the keypad.
    const char32_t typed = press.key.character;
    if (press.characters == "+" || press.characters == "=" || typed == U'+' || typed == U'=') return zoom(2);
    if (press.characters == "-" || press.characters == "_" || typed == U'-' || typed == U'_') return zoom(0.5);
    return KeyPressResult::ignored;
}

// Adds the input the modes allow. The handlers ask the control for the camera when an event
// arrives, not when the view is built.
View interactive(View map, const CameraControl& control, State<std::optional<MapCamera>> dragStart, Size size,
                 MapInteractionModes modes) {
    const DragGesture drag =
        DragGesture(2)
            .onChanged([control, dragStart, size, modes](const DragValue& value) {
                // The camera is saved at the first change because the drag's values are measured
                // from its start. Applied to the current camera, they would add the earlier part
                // of the drag again at each event.
                if (!dragStart.get()) dragStart.set(control.current());
                const MapCamera start = *dragStart.get();
                if (value.modifiers.contains(EventModifiers::option)) {
                    MapCamera turned = start;
                    // 0.3° per point: 100 points to the right turn the heading by −30°. The pitch
                    // below takes 0.2° per point, so 100 points up add 20°.
                    if (modes.contains(MapInteractionModes::rotate))
                        turned.heading = start.heading - value.translation.width * 0.3;
                    if (modes.contains(MapInteractionModes::pitch))
                        turned.pitch = start.pitch - value.translation.height * 0.2;
                    control.commit(turned);
                } else if (modes.contains(MapInteractionModes::pan)) {
                    control.commit(detail::panned(start, size, value.startLocation, value.location));
                }
            })
            .onEnded([dragStart](const DragValue&) { dragStart.set(std::nullopt); });
    const ScrollWheelGesture wheel([control, size, modes](const ScrollEvent& event) {
        // Both axes change this one copy, which is committed once, so a diagonal scroll gives a
        // single report.
        MapCamera camera = control.current();
        bool isUsed = false;
        if (event.deltaY != 0 && modes.contains(MapInteractionModes::zoom)) {
            camera = detail::zoomed(camera, size, std::exp(-event.deltaY / wheelPointsPerZoom), event.location);
            isUsed = true;
        }
        if (event.deltaX != 0 && modes.contains(MapInteractionModes::pan)) {
            const Point middle{size.width / 2, size.height / 2};
            camera = detail::panned(camera, size, middle, {middle.x - event.deltaX, middle.y});
            isUsed = true;
        }
        if (isUsed) control.commit(camera);
        return isUsed;
    });
    // Works on the current camera, so the values are taken as changes since the last event. A
    // magnification of 0.1 zooms by 1.1; the floor keeps the factor positive at −1 or below.
    const MagnifyGesture pinch([control, size, modes](const MagnifyEvent& event) {
        MapCamera camera = control.current();
        if (modes.contains(MapInteractionModes::zoom) && event.magnification != 0)
            camera = detail::zoomed(camera, size, std::max(0.1, 1 + event.magnification), event.location);
        if (modes.contains(MapInteractionModes::rotate)) camera.heading -= event.rotation;
        control.commit(camera);
    });
    View result =
        map.contentShape(Rectangle())
            .gesture(drag)
            .gesture(wheel)
            .gesture(pinch)
            .pointerStyle(modes.contains(MapInteractionModes::pan) ? PointerStyle::grab : PointerStyle::automatic);
    if (modes.contains(MapInteractionModes::zoom))
        result = result.onTapGesture(2, [control, size](Point location) {
            control.commit(detail::zoomed(control.current(), size, 2, location));
        });
    return result.focusable().onKeyPress(
        [control, size, modes](const KeyPress& press) { return handleKey(press, control, size, modes); });
}

}  // namespace

View MapView::body(Context& cx) const {
    const auto shown = cx.state<std::optional<MapCamera>>("camera", std::nullopt);
    const auto motion = cx.state<std::optional<CameraMotion>>("motion", std::nullopt);
    const auto dragStart = cx.state<std::optional<MapCamera>>("drag", std::nullopt);
    const auto serial = cx.state<std::int64_t>("serial", 0);
    const EnvironmentValues& environment = cx.environment();
    const bool reduceMotion = environment.get<ReduceMotionKey>();

    UserLocationProvider& provider = UserLocation::provider();
    const std::optional<UserLocationFix> fix = provider.location();
    const MapCameraPosition requested = position.get();
    // The fix is part of the request only for a user-location position, where a new fix must move
    // the map. For the other kinds it is left out, so a moving user moves just the dot.
    const Request request{requested, requested.isUserLocation() ? fix : std::nullopt};
    const CameraControl control{shown,          motion, position,
                                onCameraChange, limits, resolve(requested, fix, shown.get(), limits)};

    std::shared_ptr<const WorldMapLoad> world = environment.get<WorldMapKey>();
    const WorldMapLoad* load = world ? world.get() : &WorldMapData::installed();
    const MapColors colors = MapColors::forScheme(environment.get<ColorSchemeKey>());
    const std::optional<UserLocationFix> drawnFix = showsUserLocation ? fix : std::nullopt;

    View map;
    // While moving, the timeline redraws the canvas and progress reads the clock for each frame;
    // the states need not change for that.
    if (const auto& moving = motion.get()) {
        const CameraMotion animation = *moving;
        map = TimelineView(
            TimelineSchedule::animation(), [world, load, colors, drawnFix, animation](const TimelineContext&) {
                return mapCanvas(world, load, detail::interpolated(animation.from, animation.to, progress(animation)),
                                 colors, drawnFix);
            });
    } else {
        map = mapCanvas(world, load, control.current(), colors, drawnFix);
    }
    std::string problem;
    if (!load->ok()) {
        map = map.overlay(dataMessage(load->error(), environment), Alignment::bottomLeading);
        problem = load->error().message();
    }

    const MapInteractionModes modes = interactionModes;
    const View input = GeometryReader([map, control, dragStart, modes](const GeometryProxy& geometry) {
        return interactive(map, control, dragStart, geometry.size, modes);
    });

    const auto onRequest = [control, serial, reduceMotion](const Request&, const Request& now) {
        const std::optional<MapCamera> before = control.shown.get();
        const MapCamera target = resolve(now.position, now.fix, before, control.limits);
        // Nothing to do when the map already rests on the target, as after commit's own write. If
        // a motion is running, a new one starts even towards an equal target.
        if (before == target && !control.motion.get()) return;
        // At first there is no camera to move from, so the target is set at once, as under Reduce
        // Motion. finishMotion reports nothing for such a jump, so the report is made here.
        if (!before || reduceMotion) {
            control.motion.set(std::nullopt);
            control.shown.set(target);
            if (control.report) control.report(target);
            return;
        }
        // Raised before the motion is built, so that each motion gives the task below a new id; −1
        // stands for no motion.
        serial.set(serial.get() + 1);
        // current is read before set replaces the motion, so a move that interrupts another starts
        // from what is on screen.
        control.motion.set(
            CameraMotion{control.current(), target, fnd::MainActor::shared().clock().now(), serial.get()});
        // With the target stored already, a fix that arrives during the motion keeps the distance
        // and pitch being moved to, since resolve takes them from shown.
        control.shown.set(target);
    };
    const std::function<void(const MapCamera&)> report = onCameraChange;
    const std::int64_t motionId = motion.get() ? motion.get()->serial : -1;
    return input.accessibilityElement()
        .accessibilityLabel(platformText("Map", environment))
        .accessibilityValue(problem)
        .accessibilityAdjustableAction([control](AccessibilityAdjustmentDirection direction) {
            control.commit(detail::zoomed(control.current(), {},
                                          direction == AccessibilityAdjustmentDirection::increment ? 2 : 0.5));
        })
        .onChange(request, std::function<void(const Request&, const Request&)>(onRequest), true)
        .task(AnyHashable(motionId), [motion, report] { return finishMotion(motion, report); })
        .onAppear([showsUser = showsUserLocation, isUser = requested.isUserLocation()] {
            if (showsUser || isUser) UserLocation::provider().start();
        });
}

}  // namespace ui
