#include "DODivadExamples/internal/PelyxGalleryExampleItems.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

#include "DODivadExamples/SampleArtwork.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Bitmap.h"

namespace gallery_example {

namespace {

constexpr int side = 256;
constexpr std::array<const char*, 12> colourNames{"Dawn", "Lagoon", "Orchard", "Ember",   "Glacier", "Dusk",
                                                  "Moss", "Coral",  "Slate",   "Saffron", "Iris",    "Tundra"};
constexpr int failingPosition = 8;

// Waits `seconds` on the main actor's clock (the test clock in tests) from a loading thread;
// false when the wait was cut short: the gallery stopped the load (its cell went away), or
// the main actor dropped the timer or never ran it (the application is quitting).
bool waitOnMainClock(double seconds, std::stop_token stop) {
    struct Signal {
        std::mutex mutex;
        std::condition_variable_any changed;
        bool isOver = false;
        bool hasElapsed = false;
    };
    // Ends the wait when the timer runs or is dropped without running.
    struct Notifier {
        enum class Ending { elapsed, dropped };
        std::shared_ptr<Signal> signal;
        void finish(Ending ending) const {
            const std::lock_guard lock(signal->mutex);
            if (signal->isOver) return;
            signal->isOver = true;
            signal->hasElapsed = ending == Ending::elapsed;
            signal->changed.notify_all();
        }
        ~Notifier() { finish(Ending::dropped); }
    };
    auto signal = std::make_shared<Signal>();
    // Made in place: a temporary Notifier would end the wait as it goes.
    auto notifier = std::shared_ptr<Notifier>(new Notifier{signal});
    fnd::MainActor::shared().postAfter(fnd::seconds(seconds),
                                       [notifier] { notifier->finish(Notifier::Ending::elapsed); });
    notifier.reset();

    std::unique_lock lock(signal->mutex);
    // A main actor that never gets to the timer (the application is quitting) must not hold a
    // loading thread for ever either.
    signal->changed.wait_for(lock, stop, std::chrono::seconds(30) + std::chrono::duration<double>(seconds),
                             [&signal] { return signal->isOver; });
    return signal->hasElapsed && !stop.stop_requested();
}

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

PelyxGalleryItem gradientItem(int index) {
    return PelyxGalleryItem::withBitmapLoader(
        "gradient-" + std::to_string(index), std::string(colourNames[static_cast<std::size_t>(index)]) + " gradient",
        [index](std::stop_token stop) -> fnd::Result<std::shared_ptr<const ui::Bitmap>, PelyxGalleryLoadError> {
            if (!waitOnMainClock(loadDelay(index), stop)) return PelyxGalleryLoadError::cancelled();
            ui::Bitmap bitmap = gradientBitmap(index);
            if (!bitmap.isValid()) return PelyxGalleryLoadError::failed("The gradient could not be drawn.");
            return std::make_shared<const ui::Bitmap>(std::move(bitmap));
        });
}

PelyxGalleryItem failingItem() {
    return PelyxGalleryItem::withLoader("broken", "An image that fails to load",
                                        [](std::stop_token) -> fnd::Result<ui::Image, PelyxGalleryLoadError> {
                                            return PelyxGalleryLoadError::failed("The sample image does not exist.");
                                        });
}

}  // namespace

double loadDelay(int index) { return index == 3 ? 1.5 : 0.12; }

std::array<double, 3> gradientColor(double hue) {
    const double x = 6 * hue;
    const int sector = static_cast<int>(std::trunc(x)) % 6;
    const double f = 1 - std::fabs((x - 2 * std::trunc(x / 2)) - 1);
    std::array<double, 3> rgb;
    switch (sector) {
        case 0: rgb = {1, f, 0}; break;
        case 1: rgb = {f, 1, 0}; break;
        case 2: rgb = {0, 1, f}; break;
        case 3: rgb = {0, f, 1}; break;
        case 4: rgb = {f, 0, 1}; break;
        default: rgb = {1, 0, f}; break;
    }
    for (double& value : rgb) value = 0.25 + 0.6 * value;
    return rgb;
}

ui::Bitmap gradientBitmap(int index) {
    const double count = colourNames.size();
    const double hue = index / count;
    const std::array<double, 3> start = gradientColor(hue);
    const std::array<double, 3> end = gradientColor(std::fmod(hue + 0.18, 1.0));

    ui::Bitmap bitmap(side, side);
    for (int row = 0; row < side; ++row) {
        // The gradient runs from (0, 0) to (256, 256) with y upwards; pixels are sampled at
        // their centres, so every one lies strictly between the two ends.
        const double y = side - row - 0.5;
        for (int column = 0; column < side; ++column) {
            const double x = column + 0.5;
            const double t = (x + y) / (2.0 * side);
            std::uint8_t* pixel = bitmap.pixel(column, row);
            for (std::size_t component = 0; component < 3; ++component)
                pixel[component] = channel(start[component] + (end[component] - start[component]) * t);
            pixel[3] = 255;
        }
    }
    return bitmap;
}

}  // namespace gallery_example

const std::vector<PelyxGalleryItem>& galleryExampleItems() {
    static const std::vector<PelyxGalleryItem> items = [] {
        std::vector<PelyxGalleryItem> made;
        for (int index = 0; index < static_cast<int>(gallery_example::colourNames.size()); ++index)
            made.push_back(gallery_example::gradientItem(index));
        for (int scene = 5; scene >= 0; --scene)
            made.insert(made.begin(),
                        PelyxGalleryItem::withImage("drawing-" + std::to_string(scene), SampleArtwork::title(scene),
                                                    SampleArtwork::image(scene, {800, 600})));
        made.insert(made.begin() + gallery_example::failingPosition, gallery_example::failingItem());
        return made;
    }();
    return items;
}
