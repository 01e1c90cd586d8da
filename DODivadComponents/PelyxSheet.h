#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxSheetChrome.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/Sheet.h"

// How a kit sheet is titled, shaped and followed up.
struct PelyxSheetOptions {
    // A key of the application's texts; none leaves the sheet untitled.
    std::optional<std::string> title;
    PelyxSheetConfiguration configuration = PelyxSheetConfiguration::standard();
    // Runs once each time the sheet goes away, whatever closed it.
    std::function<void()> onDismiss;
};

// Presents the caller's content in the platform's sheet, wrapped in PelyxSheetChrome with
// the configuration's detents, drag indicator and dismissal settings. The binding (or the
// item) decides whether the sheet shows; the close button, Escape (unless interactive
// dismissal is disabled) and the caller all end it the same way, writing the binding back.
// The content is built each time the sheet is shown.
//
//   screen.modifier(pelyxSheet(showsFilters, {.title = "Filters", .configuration = PelyxSheetConfiguration::halfAndFull()},
//                              [] { return FiltersForm{}; }))
//   screen.modifier(pelyxSheet<Booking>(editedBooking, {}, [](const Booking& b) { return BookingEditor{b}; }))
struct PelyxSheetModifier : ui::ViewModifier<PelyxSheetModifier> {
    // Applies the platform's sheet to the presenting view.
    std::function<ui::View(const ui::View&)> present;

    ui::View body(ui::Context&, ui::View presenter) const { return present(presenter); }
};

// The chrome of a sheet for `options` around `content`.
ui::View pelyxSheetChrome(const PelyxSheetOptions& options, ui::View content);

PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, PelyxSheetOptions options,
                              std::function<ui::View()> content);
PelyxSheetModifier pelyxSheet(ui::Binding<bool> isPresented, std::function<ui::View()> content);

// The item form: shown while the binding holds an item (T has an `id` member); a new item
// replaces the sheet with a fresh one.
template <class T>
PelyxSheetModifier pelyxSheet(ui::Binding<std::optional<T>> item, PelyxSheetOptions options,
                              std::function<ui::View(const T&)> content) {
    return {.present = [item = std::move(item), options = std::move(options),
                        content = std::move(content)](const ui::View& presenter) {
        return ui::applySheet<T>(presenter, item, options.onDismiss, [options, content](const T& shown) {
            return pelyxSheetChrome(options, content(shown));
        });
    }};
}
