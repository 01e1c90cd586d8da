// The identity of a component under its preview: category and kind, name, summary, where it
// runs and what it is called in code, and how it is built.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"
#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"
#include "PelyxStudioKit/Views/Styling/StudioTint.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewThatFits.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// The text is a lookup key that header translates when it builds the view; the symbol is an image
// name and is used as it stands. Both are plain pointers that the struct does not own, so they
// must point to storage that outlives it, as string literals do.
struct KindNote {
    const char* text;
    const char* symbol;
};

// Chooses the sentence and symbol that explain how a component of this kind is built.
KindNote kindNote(PelyxComponentKind kind) {
    switch (kind) {
        case PelyxComponentKind::nativeWrapper:
            return {StudioKey("Drawn by the system. PelyxKit configures it and leaves the glass to the system."),
                    "apple.logo"};
        case PelyxComponentKind::customGlass:
            return {StudioKey("Draws its own Liquid Glass surface, with an opaque form for Reduce Transparency."),
                    "circle.lefthalf.filled"};
        case PelyxComponentKind::contentComponent:
            return {StudioKey("Content on an opaque, readable surface. Glass is kept for controls."), "doc.text"};
        // Primitives leave the switch for the shared return below, which also serves a value
        // outside the enumerators, so the caller gets a note in each case. With no default label,
        // a compiler that warns about unhandled enumerators can point out a new kind here.
        case PelyxComponentKind::primitive: break;
    }
    return {StudioKey("Shared building block."), "cube"};
}

ui::View factChip(ui::View content) {
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    // Order matters: the padding comes before the background, so the capsule encloses it and ends
    // up 20 points wider and 10 points taller than the content. The outline is drawn on top and
    // ignores hits, so it does not take clicks from what lies below.
    return content.padding(ui::EdgeSet::horizontal, 10)
        .padding(ui::EdgeSet::vertical, 5)
        .background(ui::Color::controlBackground, capsule)
        .overlay(capsule.strokeBorder(ui::ShapeStyle::primary.opacity(0.08), 1).allowsHitTesting(false));
}

// The candidates run from widest to narrowest, because ViewThatFits takes the first one that fits
// and falls back to the last. The last puts each chip on its own row and scrolls sideways, so even
// an id wider than the column can be read in full.
ui::View facts(const PelyxComponentInfo& info) {
    const ui::Font code = ui::Font::textStyle(ui::TextStyle::caption, ui::FontDesign::monospaced);
    // The order is relied on by index below: 0 is the platforms, 1 the module, 2 the id. A chip
    // added here shows up in the first and last layouts by itself, but the middle one must be
    // extended by hand.
    const std::vector<ui::View> chips{
        factChip(ui::Label("iOS · iPadOS · macOS 26", "macbook.and.iphone").font(ui::Font::caption)),
        factChip(ui::Text(info.module).font(code)), factChip(ui::Text(info.id).font(code))};
    // On one line when they fit; otherwise the platforms above the module and the id, every
    // chip whole (a strip scrolling sideways cut the id at the column's edge).
    return ui::ViewThatFits(
        ui::AxisSet::only(ui::Axis::horizontal),
        {ui::HStack(ui::VerticalAlignment::center, 8, chips),
         ui::VStack(ui::HorizontalAlignment::leading, 8,
                    {chips[0], ui::HStack(ui::VerticalAlignment::center, 8, {chips[1], chips[2]})}),
         sidewaysScroll(ui::VStack(ui::HorizontalAlignment::leading, 8, chips), ScrollIndicators::hidden)});
}

}  // namespace

// Stacks the identity from the descriptor alone; nothing here reads the session, so editing a
// parameter does not alter what it shows.
ui::View DetailParts::header(const DetailScreen& screen) {
    const PelyxComponentInfo& info = screen.descriptor.info();
    const KindNote note = kindNote(info.kind);
    // The name carries the header trait, so assistive technology can jump to it. The summary is
    // fixed in the vertical axis only: it still wraps to the column's width but takes its full
    // height, where a tight layout could otherwise cut it short.
    return ui::VStack(ui::HorizontalAlignment::leading, 10,
                      {ui::HStack(ui::VerticalAlignment::center, 8,
                                  {StudioIconTile{.systemImage = std::string(studioSymbol(info.category)),
                                                  .tint = studioTint(info.category),
                                                  .size = 22},
                                   ui::Text(studioTitle(info.category) + " · " + studioLabel(info.kind))
                                       .font(ui::Font::caption2.weight(ui::FontWeight::semibold))
                                       .textCase(ui::TextCase::uppercase)
                                       .tracking(0.8)
                                       .foregroundStyle(ui::ShapeStyle::secondary)}),
                       ui::Text(info.name)
                           .font(ui::Font::title.weight(ui::FontWeight::bold))
                           .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                       ui::Text(info.summary)
                           .font(ui::Font::body)
                           .foregroundStyle(ui::ShapeStyle::secondary)
                           .fixedSize(ui::AxisSet::only(ui::Axis::vertical)),
                       facts(info),
                       ui::Label(StudioL10n::text(note.text), note.symbol)
                           .font(ui::Font::footnote)
                           .foregroundStyle(ui::ShapeStyle::secondary)});
}
