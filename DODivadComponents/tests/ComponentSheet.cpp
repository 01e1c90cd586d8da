/*
 * Draws one fixed-size picture of the kit's components with sample data: three equal columns, for
 * buttons, containers and feedback, over a backdrop. Each column builder passes its list of views
 * through `column`, and `componentSheet` sets the three side by side and adds a floating button
 * over them. Without an argument the sheet gets the coloured backdrop built here; another view can
 * be passed in its place. The sample handlers do nothing and the bindings are constant, so using
 * the controls changes none of the sample data.
 */
#include "ComponentSheet.h"

#include <array>
#include <string>
#include <unordered_set>

#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadComponents/PelyxAlert.h"
#include "DODivadComponents/PelyxBadge.h"
#include "DODivadComponents/PelyxBanner.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxFloatingButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "DODivadComponents/PelyxPanel.h"
#include "DODivadComponents/PelyxPopoverChrome.h"
#include "DODivadComponents/PelyxProgress.h"
#include "DODivadComponents/PelyxSheetChrome.h"
#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadComponents/PelyxToastView.h"
#include "DODivadComponents/internal/PelyxAlertButtons.h"
#include "DODivadTesting/SheetColumn.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace component_sheet {

namespace {

constexpr double margin = 32;
constexpr double gutter = 28;
// What is left of the sheet's width after both margins and the two gutters, 120 points in all,
// shared by three columns; a sheet 1200 wide would give columns of 360. `componentSheet` lays the
// columns out with the same margin and gutter, so a fourth column or another spacing there would
// no longer fit this width.
constexpr double columnWidth = (sheetSize.width - 2 * margin - 2 * gutter) / 3;

// Saturated colour fields under the glass, so the glass shows what it blurs and tints.
ui::View backdrop() {
    const ui::LinearGradient wash{
        ui::Gradient::evenlySpaced({ui::Color::fromHex(0xFF6B9A), ui::Color::fromHex(0xFFB457),
                                    ui::Color::fromHex(0x4FD1C5), ui::Color::fromHex(0x5B7CFA)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing};
    // At 0.85 opacity the wash still shows through a circle. The frame sets the diameter before
    // the circle is placed: the first call draws one 360 points across, placed at x 260, y 180.
    const auto blob = [](std::uint32_t rgb, double side, double x, double y) {
        return ui::Circle().fill(ui::Color::fromHex(rgb, 0.85)).frame(side, side).position(x, y);
    };
    // The wash comes first so that the circles lie over it. Their positions are points, not
    // fractions of the sheet, so they do not move in step with a change of the sheet's size.
    return ui::ZStack({
        ui::Rectangle().fill(wash),
        blob(0x8B5CF6, 360, 260, 180),
        blob(0x22C55E, 300, 700, 620),
        blob(0xF43F5E, 280, 1120, 300),
        blob(0xFACC15, 220, 560, 120),
        blob(0x0EA5E9, 320, 180, 700),
    });
}

// The three columns all go through here, which keeps their widths equal.
ui::View column(std::string title, std::vector<ui::View> items) {
    return kit_test::sheetColumn(std::move(title), std::move(items), columnWidth, 16);
}

ui::View buttons() {
    // `tones` and `toneWords` are read by the same index, so an added tone needs its word at the
    // same place and both array sizes raised.
    const std::array<PelyxBadgeTone, 5> tones{PelyxBadgeTone::neutral, PelyxBadgeTone::accent, PelyxBadgeTone::success,
                                              PelyxBadgeTone::warning, PelyxBadgeTone::critical};
    const std::array<std::string, 5> toneWords{"Draft", "Info", "Online", "Degraded", "Offline"};
    std::vector<ui::View> tiles;
    std::vector<ui::View> statuses;
    // One pass makes a tile and a status badge for each tone, in the same order. The tiles go into
    // their row as a whole, but the badges are picked by number into rows of three and two, so a
    // sixth badge has to be added there by hand.
    for (std::size_t index = 0; index < tones.size(); ++index) {
        tiles.push_back(PelyxIconTile(std::string(systemImage(tones[index])), tones[index], 36));
        statuses.push_back(PelyxBadge::status(toneWords[index], tones[index], {.style = PelyxBadgeStyle::soft}));
    }
    const auto icon = [](const char* symbol, const char* label,
                         PelyxButtonVariant variant = PelyxButtonVariant::regular) {
        return PelyxIconButton{.systemImage = symbol, .label = ui::Text(label), .variant = variant, .action = [] {}};
    };
    // The plain buttons show a symbol, the prominent variant, the destructive role, the loading
    // state and the small size. The tiles are moved into their row because nothing reads them
    // afterwards.
    return column(
        "Buttons",
        {
            ui::HStack(10, {PelyxButton("Share", [] {}, {.systemImage = "square.and.arrow.up"}),
                            PelyxButton("Save changes", [] {},
                                        {.systemImage = "checkmark", .variant = PelyxButtonVariant::prominent})}),
            ui::HStack(10,
                       {PelyxButton("Delete", [] {},
                                    {.variant = PelyxButtonVariant::prominent, .role = ui::ButtonRole::destructive}),
                        PelyxButton("Uploading", [] {}, {.isLoading = true}),
                        PelyxButton("Small", [] {}, {.size = PelyxControlSize::small})}),
            ui::HStack(10, {icon("square.and.arrow.up", "Share"), icon("plus", "Add", PelyxButtonVariant::prominent),
                            PelyxSplitButton{.title = ui::Text("Send"),
                                             .systemImage = "paperplane",
                                             .variant = PelyxButtonVariant::prominent,
                                             .action = [] {},
                                             .menu = ui::Group({ui::Button("Schedule", [] {}),
                                                                ui::Button("Save as draft", [] {})})}}),
            PelyxButtonGroup{
                .accessibilityLabel = ui::Text("Post actions"),
                .content = ui::Group({icon("heart", "Like"), icon("bookmark", "Save"), icon("ellipsis", "More")})},
            ui::HStack(10, std::move(tiles)),
            ui::VStack(
                ui::HorizontalAlignment::leading, 8,
                {ui::HStack(6, {statuses[0], statuses[1], statuses[2]}), ui::HStack(6, {statuses[3], statuses[4]})}),
        });
}

// Presentations are drawn by the platform around the kit's chrome; here a plain material
// panel stands in for the platform's popover, sheet and dialog surfaces.
ui::View presented(ui::View chrome, double cornerRadius) {
    // One shape serves both the material and the clip, so the chrome's corners end exactly where
    // the panel's do. The shadow comes after the clip, which would otherwise cut it off, since it
    // falls outside the shape.
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    return chrome.background(ui::ShapeStyle::material(ui::Material::regular), shape)
        .clipShape(shape)
        .shadow(ui::Color(0, 0, 0, 0.22), 14, 0, 6);
}

// One sample entry of the accordion: `title` and `symbol` make its header, `body` its content, and
// `id` is the value the set of open sections holds.
struct Section {
    std::string id;
    std::string title;
    std::string symbol;
    std::string body;
};

ui::View containers() {
    const std::vector<Section> sections{
        {"shipping", "Shipping", "shippingbox", "Orders leave our workshop within two days."},
        {"returns", "Returns", "arrow.uturn.backward", "Send it back within 30 days."},
        {"warranty", "Warranty", "wrench.and.screwdriver", "Two years on every part."},
    };
    // Holds the id of the first section, so the picture shows Shipping open. A constant binding
    // ignores writes, so the open section stays the same.
    const auto open = ui::Binding<std::unordered_set<std::string>>::constant({"shipping"});
    // The first card is floating and has an action and a footer; the second keeps the default
    // style and has only a header and content. The sheet chrome is framed to 190 by 130 before
    // `presented` wraps it, so its material, clip and shadow take that size. The popover has no
    // frame of its own; only its content's width is held between 150 and 170.
    return column(
        "Containers",
        {
            ui::HStack(ui::VerticalAlignment::top, 12,
                       {
                           PelyxCard{.style = PelyxCardStyle::floating,
                                     .action = [] {},
                                     .header = ui::Text("Loft on the canal"),
                                     .content = ui::Text("2 guests · 1 bedroom"),
                                     .footer = ui::Text("€180 a night")},
                           PelyxCard{.header = ui::Text("Opaque card"),
                                     .content = ui::Text("Dense content reads\nbetter here.")},
                       }),
            PelyxAccordion::over(
                sections, open, [](const Section& section) { return ui::Label(section.title, section.symbol); },
                [](const Section& section) { return ui::Text(section.body); }, PelyxAccordionMode::single,
                PelyxAccordionStyle::grouped),
            PelyxPanel{.title = ui::Text("Layers"),
                       .size = ui::Binding<ui::Size>::constant({300, 150}),
                       .onClose = [] {},
                       .content = ui::Group({ui::Label("Transit", "tram.fill"), ui::Label("Traffic", "car.fill")})},
            ui::HStack(ui::VerticalAlignment::top, 12,
                       {
                           presented(PelyxPopoverChrome{.title = ui::Text("Price details"),
                                                        .content = ui::Text("€180 a night, cleaning included.")
                                                                       .padding(16)
                                                                       .frame({.minWidth = 150, .maxWidth = 170})},
                                     12),
                           presented(PelyxSheetChrome{.title = ui::Text("Filters"),
                                                      .configuration = PelyxSheetConfiguration::halfAndFull(),
                                                      .content = ui::VStack(ui::HorizontalAlignment::leading, 6,
                                                                            {ui::Label("Pets allowed", "pawprint.fill"),
                                                                             ui::Label("Free parking", "car.fill")})
                                                                     .padding(16)}
                                         .frame(190, 130),
                                     16),
                       }),
        });
}

// A confirmation as its dialog shows it: title, message and the buttons in the kit's order.
ui::View alertPicture() {
    // The destructive button is given first, but the picture draws `normalizedButtons()`, so the
    // order shown is the one the kit settles on.
    const PelyxAlert alert("Discard this draft?", "Your changes will be lost.", PelyxAlertStyle::confirmation,
                           {PelyxAlertButton::destructive("Discard"), PelyxAlertButton("Keep editing")});
    // Reading the message without a check relies on the alert above having been built with one.
    // `PelyxAlertButtons` adds no stack of its own, so the surrounding row sets how the buttons
    // lie.
    return presented(
        ui::VStack(
            ui::HorizontalAlignment::center, 6,
            {ui::Text(alert.title()).font(ui::Font::headline), ui::Text(*alert.message()).font(ui::Font::callout),
             ui::HStack(8, {pelyx_components::PelyxAlertButtons{.buttons = alert.normalizedButtons()}})
                 .padding(ui::EdgeSet::top, 8)})
            .padding(18),
        14);
}

ui::View feedback() {
    // The first banner has an action and a close handler, the second neither. The toasts differ in
    // the same way: the first fills all four parts of the bar, while the second has no title,
    // action or `onDismiss`, so its message is a single medium-weight line and its trailing inset
    // is `spacing.md`. The progress views cover the linear, ring, circular and stepped drawings,
    // with one indeterminate circle.
    return column(
        "Feedback",
        {
            PelyxBanner{.severity = PelyxBannerSeverity::information,
                        .title = ui::Text("Update available"),
                        .message = ui::Text("Version 1.1 brings faster sync."),
                        .action = PelyxBannerAction{ui::Text("Install"), [] {}},
                        .onDismiss = [] {}},
            PelyxBanner{.severity = PelyxBannerSeverity::error,
                        .title = ui::Text("Sync failed"),
                        .message = ui::Text("The server did not answer.")},
            ui::HStack(ui::VerticalAlignment::center, 8,
                       {PelyxBadge::count(3), PelyxBadge::count(120), PelyxBadge("New", PelyxBadgeTone::accent),
                        PelyxBadge("Beta", PelyxBadgeTone::warning, PelyxBadgeStyle::soft),
                        PelyxBadge("Draft", PelyxBadgeTone::neutral, PelyxBadgeStyle::outline),
                        PelyxBadge::status("Online", PelyxBadgeTone::success),
                        ui::Image::system("bell.fill")
                            .font(ui::Font::title)
                            .foregroundStyle(ui::Color::white)
                            .padding(4)
                            .modifier(pelyxBadge(8))}),
            PelyxToastView{
                .toast = PelyxToast("3 files are ready to share.", {.title = "Upload finished",
                                                                    .systemImage = "checkmark.circle",
                                                                    .action = PelyxToastAction("Undo", [] {})}),
                .onAction = [] {},
                .onDismiss = [] {}},
            PelyxToastView{.toast = PelyxToast("Copied to the clipboard", {.systemImage = "doc.on.doc"}),
                           .onAction = [] {}},
            PelyxProgress::determinate("Uploading sample.pdf", 42, 100, PelyxProgressStyle::linear,
                                       {.onCancel = [] {}}),
            ui::HStack(ui::VerticalAlignment::center, 20,
                       {PelyxProgress::determinate("Syncing", 68, 100, PelyxProgressStyle::ring),
                        ui::VStack(ui::HorizontalAlignment::leading, 12,
                                   {PelyxProgress::determinate("Indexing", 30, 100, PelyxProgressStyle::circular),
                                    PelyxProgress::indeterminate("Connecting", PelyxProgressStyle::circular)})}),
            PelyxProgress::stepped("Setting up your studio", 2, 4),
            alertPicture(),
        });
}

}  // namespace

// `backdrop` is in the unnamed namespace, so this is how code elsewhere reaches it.
ui::View componentBackdrop() { return backdrop(); }

ui::View componentSheet() { return componentSheet(backdrop()); }

ui::View componentSheet(ui::View behind) {
    ui::View columns =
        ui::HStack(ui::VerticalAlignment::top, gutter, {buttons(), containers(), feedback()}).padding(margin);
    // `behind` comes first so that the columns lie over it, and both start at the top leading
    // corner. The floating button is attached to the whole stack, not to one column. The frame
    // comes last, so the result has the sheet's size whatever size `behind` has.
    return ui::ZStack(ui::Alignment::topLeading, {std::move(behind), columns})
        .modifier(pelyxFloatingButton(ui::Text("New note"), "square.and.pencil", [] {}, {.isExtended = true}))
        .frame(sheetSize.width, sheetSize.height);
}

}  // namespace component_sheet
