/*
 * Builds the title row and the grabber of the map panel. Neither keeps state: they read the detent
 * through its binding to choose symbols and texts, and their actions write the new detent or the
 * cleared presented flag back through the bindings. The next detent comes from
 * `PelyxMapPanelLayout`, so buttons and drags follow its rules.
 */
#include "DODivadMaps/internal/MapPanelChrome.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadMaps/PelyxMapPanelLayout.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace pelyx_maps {

namespace {

// Separate from the 8 points at which the drag gesture starts: a drag of 20 points is recognised
// but falls short of this.
constexpr double dragThreshold = 36;

// The icon has no words, so one localized text serves both as its accessibility label and as its
// help. The content shape is rectangular so that the corners around the circle take taps as well.
ui::View headerButton(const char* symbol, PelyxL10n::Key key, const ResolvedPelyxTheme& theme,
                      std::function<void()> action) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View label = ui::Image::system(symbol)
                               .font(ui::Font::system(12, ui::FontWeight::bold))
                               .foregroundStyle(secondary)
                               .frame(30, 30)
                               .background(ui::Circle().fill(secondary.opacity(0.16)));
    const std::string text = PelyxL10n::string(key);
    return ui::Button(label, std::move(action))
        .buttonStyle(ui::PlainButtonStyle{})
        .modifier(pelyxHitTarget())
        .contentShape(ui::Rectangle())
        .accessibilityLabel(text)
        .help(text);
}

// Names what a tap will do, not the present state: expand at peek, collapse at any other detent.
PelyxL10n::Key detentKey(PelyxMapPanelDetent detent) {
    return detent == PelyxMapPanelDetent::peek ? PelyxL10n::Key::expand : PelyxL10n::Key::collapse;
}

}  // namespace

ui::View panelHeader(const ui::Text& title, const ResolvedPelyxTheme& theme, HeaderControls controls,
                     ui::Binding<bool> isPresented, ui::Binding<PelyxMapPanelDetent> detent) {
    // The spacer ends the title part, so the buttons appended below sit at the trailing edge.
    std::vector<ui::View> row{ui::View(title)
                                  .font(theme.font(PelyxTextRole::title))
                                  .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                  .lineLimit(1)
                                  .minimumScaleFactor(0.8)
                                  .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                              ui::Spacer(theme.spacing().xs)};
    if (controls.showsDetentButton) {
        // Read once so that the chevron and its text agree. The action reads the binding again and
        // so toggles the detent in force at the tap, not the one seen when the row was built.
        const PelyxMapPanelDetent current = detent.get();
        // The side panel hangs from the top of the map: expanding points down.
        row.push_back(headerButton(current == PelyxMapPanelDetent::peek ? "chevron.down" : "chevron.up",
                                   detentKey(current), theme,
                                   [detent] { detent.set(PelyxMapPanelLayout::toggled(detent.get())); }));
    }
    // Appended last, which keeps the close button outermost whether or not the detent button is
    // there.
    if (controls.showsCloseButton)
        row.push_back(headerButton("xmark", PelyxL10n::Key::close, theme, [isPresented] { isPresented.set(false); }));
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, std::move(row));
}

ui::View panelGrabber(const ResolvedPelyxTheme& theme, ui::Binding<PelyxMapPanelDetent> detent) {
    // The first frame sizes the visible capsule; the second widens it to a full-width strip, and
    // the content shape makes the whole strip respond, not just the 36 by 5 points drawn.
    const ui::View label = ui::Capsule(ui::RoundedCornerStyle::continuous)
                               .fill(theme.color(PelyxColorToken::textSecondary).opacity(0.45))
                               .frame(36, 5)
                               .frame({.maxWidth = ui::infinity, .minHeight = 22, .maxHeight = 22})
                               .contentShape(ui::Rectangle());
    const std::string text = PelyxL10n::string(detentKey(detent.get()));
    // The drag is attached as a simultaneous gesture so that it works beside the button's tap
    // instead of replacing it. Its 8-point minimum keeps small finger movements during a tap from
    // starting a drag.
    return ui::Button(label, [detent] { detent.set(PelyxMapPanelLayout::toggled(detent.get())); })
        .buttonStyle(ui::PlainButtonStyle{})
        .simultaneousGesture(ui::DragGesture(8).onEnded([detent](const ui::DragValue& drag) {
            // Runs once, when the drag ends. The vertical translation is passed with its sign,
            // since that carries the direction, and the horizontal part is ignored.
            detent.set(PelyxMapPanelLayout::detentAfter(detent.get(), drag.translation.height, dragThreshold));
        }))
        .accessibilityLabel(text)
        .help(text);
}

}  // namespace pelyx_maps
