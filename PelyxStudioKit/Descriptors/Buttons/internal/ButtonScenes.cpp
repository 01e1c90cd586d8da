/*
 * Draws the fixed surroundings in which the button previews appear. Four of the public functions
 * take the finished hero view and place it in a layout, and sketchbookBoard draws a backdrop
 * without one. The two family scenes compose their views directly, while the other three go
 * through components, because their fonts and colours come from a theme that can be resolved only
 * from the ui::Context passed to body. The sample buttons come from two shared helpers that give
 * them empty actions.
 */
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"

#include <array>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/ViewThatFits.h"

namespace button_scenes {
namespace {

// Shared by the split button and button group scenes, so both keep the same widest layout. It is a
// maximum: in a narrower stage the scenes can shrink.
constexpr double maximumSceneWidth = 420;

// The empty action keeps a sample button inert when it is pressed. Callers name just the options
// that differ, such as the trash symbol and the destructive role of Delete.
ui::View sampleButton(const std::string& title, PelyxButtonOptions options = {}) {
    return PelyxButton(
        title, [] {}, options);
}

// The defaults describe a regular button of regular size without a role, which is what the button
// group and the composer bar use. The label is passed as text for accessibility, since the button
// itself shows just the symbol.
ui::View sampleIconButton(const char* symbol, const std::string& label,
                          PelyxButtonVariant variant = PelyxButtonVariant::regular,
                          PelyxControlSize size = PelyxControlSize::regular,
                          std::optional<ui::ButtonRole> role = std::nullopt) {
    return PelyxIconButton{
        .systemImage = symbol, .label = ui::Text(label), .variant = variant, .role = role, .size = size, .action = [] {
        }};
}

}  // namespace
}  // namespace button_scenes

ui::View buttonFamilyScene(PelyxButtonVariant variant, const ui::View& hero) {
    using namespace button_scenes;
    // Kept in a list because the same three buttons are laid out twice below, once as a row and
    // once as a column. A button added here turns up in both.
    const std::vector<ui::View> actions{
        sampleButton(StudioL10n::text("Cancel")),
        sampleButton(StudioL10n::text("Delete"), {.systemImage = "trash", .role = ui::ButtonRole::destructive}),
        sampleButton(StudioL10n::text("Publish"),
                     {.systemImage = "arrow.up", .variant = PelyxButtonVariant::prominent}),
    };
    // ViewThatFits tries its children in order and takes the first that fits, so the row has to
    // come before the column. Only the horizontal axis is tested; height plays no part in the
    // choice.
    return ui::VStack(
        ui::HorizontalAlignment::center, 30,
        {hero,
         ui::VStack(
             ui::HorizontalAlignment::center, 14,
             {
                 ui::ViewThatFits(ui::AxisSet::only(ui::Axis::horizontal),
                                  {ui::HStack(10, actions), ui::VStack(ui::HorizontalAlignment::center, 10, actions)}),
                 ui::HStack(
                     ui::VerticalAlignment::center, 10,
                     {
                         sampleButton(StudioL10n::text("Small"), {.variant = variant, .size = PelyxControlSize::small}),
                         sampleButton(StudioL10n::text("Regular"), {.variant = variant}),
                         sampleButton(StudioL10n::text("Large"), {.variant = variant, .size = PelyxControlSize::large}),
                     }),
             })});
}

ui::View iconButtonFamilyScene(PelyxButtonVariant variant, const ui::View& hero) {
    using namespace button_scenes;
    // These four buttons take no variant, so the group looks the same whatever variant the hero
    // has. It shows the button in its usual company, while the row below shows the variant.
    const ui::View group = PelyxButtonGroup{
        .accessibilityLabel = ui::Text(StudioL10n::text("Actions")),
        .content = ui::Group({
            sampleIconButton("heart", StudioL10n::text("Like")),
            sampleIconButton("bookmark", StudioL10n::text("Save")),
            sampleIconButton("text.bubble", StudioL10n::text("Comment")),
            sampleIconButton("ellipsis", StudioL10n::text("More")),
        }),
    };
    // The three "plus" buttons differ in size alone, which makes the sizes easy to compare. The
    // star and the trash button fix their own variant and stay large, so a prominent and a
    // destructive button are on show for any hero.
    const ui::View sizes =
        ui::HStack(ui::VerticalAlignment::center, 16,
                   {
                       sampleIconButton("plus", StudioL10n::text("Small"), variant, PelyxControlSize::small),
                       sampleIconButton("plus", StudioL10n::text("Regular"), variant, PelyxControlSize::regular),
                       sampleIconButton("plus", StudioL10n::text("Large"), variant, PelyxControlSize::large),
                       sampleIconButton("star.fill", StudioL10n::text("Favourite"), PelyxButtonVariant::prominent,
                                        PelyxControlSize::large),
                       sampleIconButton("trash", StudioL10n::text("Delete"), PelyxButtonVariant::regular,
                                        PelyxControlSize::large, ui::ButtonRole::destructive),
                   });
    return ui::VStack(ui::HorizontalAlignment::center, 30, {hero, group, sizes});
}

namespace button_scenes {
namespace {

// --- Split button --------------------------------------------------------------------------------

struct SplitButtonScene : ui::Component<SplitButtonScene> {
    // The configured button, built by the caller and placed unchanged at the end of the composer
    // bar.
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        // splitButtonScene has no context to resolve a theme from, which is why this scene is a
        // component: body runs with the context of the place where it is shown.
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The card has no padding of its own so that the dividers reach its edges. The rows and
        // the message text bring their own inset of 14 instead; keep these equal, or the texts no
        // longer line up.
        const ui::View draft = PreviewCard{
            .padding = 0,
            .elevated = true,
            .content =
                ui::VStack(ui::HorizontalAlignment::leading, 0,
                           {
                               headerRow(theme, StudioL10n::text("To"), "Atelier Nord"),
                               RowDivider{},
                               headerRow(theme, StudioL10n::text("Subject"), StudioL10n::text("Revised floor plans")),
                               RowDivider{},
                               // clang-format off
                                      ui::Text(StudioL10n::text("The mezzanine moves forty centimetres to the east; the stair keeps its landing. Plans attached."))
                                   // clang-format on
                                   .font(theme.font(PelyxTextRole::callout))
                                   .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                   .lineSpacing(2)
                                   .padding(14),
                           }),
        };
        // The spacer takes up the free width and so pushes the hero to the trailing end, with at
        // least 8 points left between it and the picture button.
        const ui::View composer = ui::HStack(ui::VerticalAlignment::center, 10,
                                             {
                                                 sampleIconButton("paperclip", StudioL10n::text("Attach a file")),
                                                 sampleIconButton("photo", StudioL10n::text("Add a picture")),
                                                 ui::Spacer(8),
                                                 hero,
                                             });
        return ui::VStack(ui::HorizontalAlignment::center, 14, {draft, composer})
            .frame({.maxWidth = maximumSceneWidth});
    }

    // The last spacer fills the rest of the row, which keeps label and value at the leading side.
    // The font is set on the whole stack and reaches both texts, while the colours are set one by
    // one. A long value is cut to a single line, so the row keeps its height.
    static ui::View headerRow(const ResolvedPelyxTheme& theme, const std::string& label, const std::string& value) {
        return ui::HStack(ui::VerticalAlignment::center, 10,
                          {
                              ui::Text(label).foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                              ui::Text(value).foregroundStyle(theme.color(PelyxColorToken::textPrimary)).lineLimit(1),
                              ui::Spacer(0),
                          })
            .font(theme.font(PelyxTextRole::callout))
            .padding(ui::EdgeSet::horizontal, 14)
            .padding(ui::EdgeSet::vertical, 11);
    }
};

// --- Button group --------------------------------------------------------------------------------

struct ButtonGroupScene : ui::Component<ButtonGroupScene> {
    // The orientation of the hero group, not of the scene: a vertical group stands beside the
    // notes, a horizontal one goes below them.
    bool isVertical = false;
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const ui::Color ink = theme.color(PelyxColorToken::textPrimary);
        // The pieces are joined with + into one ui::Text, so they wrap as a single paragraph while
        // bold, italic and underline stay on their own sentences. The blanks between them are
        // separate pieces, since each sentence is looked up by itself. The common font and colour
        // are added later to the joined text.
        const ui::Text paragraph =
            ui::Text(StudioL10n::text("The north pier stays closed until March.")).bold() + ui::Text(" ") +
            ui::Text(StudioL10n::text("A shuttle links it to the central terminal.")) + ui::Text(" ") +
            ui::Text(StudioL10n::text("Next visit on Thursday.")).italic().underline();
        const ui::View notes = PreviewCard{
            .padding = 16,
            .elevated = true,
            .content =
                ui::VStack(ui::HorizontalAlignment::leading, 8,
                           {
                               Eyebrow{.text = StudioL10n::text("Site visit")},
                               ui::Text(StudioL10n::text("Minutes of 3 December"))
                                   .font(theme.font(PelyxTextRole::headline))
                                   .foregroundStyle(ink),
                               paragraph.font(theme.font(PelyxTextRole::callout)).foregroundStyle(ink).lineSpacing(2),
                           }),
        };
        // Both branches are converted to ui::View so that the conditional has one type. The
        // vertical case uses a row aligned at the top, so a tall group starts level with the card.
        const ui::View layout = isVertical ? ui::View(ui::HStack(ui::VerticalAlignment::top, 12, {notes, hero}))
                                           : ui::View(ui::VStack(ui::HorizontalAlignment::center, 14, {notes, hero}));
        return layout.frame({.maxWidth = maximumSceneWidth});
    }
};

// --- Sketchbook ----------------------------------------------------------------------------------

struct SketchbookBoard : ui::Component<SketchbookBoard> {
    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const ui::Color ink = theme.color(PelyxColorToken::textPrimary);
        // The number of names has to match the "6 boards" text in the header below, which is a
        // fixed looked-up text and is not derived from this array.
        const std::array<std::string, 6> boards{StudioL10n::text("Harbour"),    StudioL10n::text("North pier"),
                                                StudioL10n::text("Stairwells"), StudioL10n::text("Rooflines"),
                                                StudioL10n::text("Tram depot"), StudioL10n::text("Market hall")};
        const ui::View header = ui::VStack(ui::HorizontalAlignment::leading, 2,
                                           {
                                               Eyebrow{.text = StudioL10n::text("6 boards")},
                                               ui::Text(StudioL10n::text("Sketchbook"))
                                                   .font(theme.font(PelyxTextRole::largeTitle))
                                                   .foregroundStyle(ink),
                                           });
        // Two flexible columns, so the six boards make three rows. The 12 is the gap between the
        // columns and the 14 the gap between the rows. The grid builds its tiles lazily, hence the
        // tile closure copies boards, theme and ink instead of referring to locals of body.
        const ui::View grid = ui::LazyVGrid(
            {ui::GridItem::flexible(10, ui::infinity, 12), ui::GridItem::flexible(10)}, ui::HorizontalAlignment::center,
            14, {ui::ForEach::indices(static_cast<int>(boards.size()), [boards, theme, ink](int position) {
                // The position, 0 to 5, also serves as the seed of the artwork. A board therefore
                // keeps its seed when the view is drawn again, and no two boards share one.
                return ui::VStack(ui::HorizontalAlignment::leading, 6,
                                  {
                                      PreviewArtwork{.seed = position}
                                          .aspectRatio(1.25, ui::ContentMode::fit)
                                          .clipShape(ui::RoundedRectangle(16, ui::RoundedCornerStyle::continuous)),
                                      ui::Text(boards[static_cast<std::size_t>(position)])
                                          .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                                          .foregroundStyle(ink),
                                  });
            })});
        // The padding sits inside the scroll view, so the inset scrolls with the content and the
        // tiles can pass right up to the edges.
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 14, {header, grid}).padding(18));
    }

    // The board declares no fields of its own, so the comparison has no content to look at. Add a
    // field and this default takes it into account without further change.
    bool operator==(const SketchbookBoard&) const = default;
};

}  // namespace
}  // namespace button_scenes

ui::View splitButtonScene(const ui::View& hero) { return button_scenes::SplitButtonScene{.hero = hero}; }

ui::View buttonGroupScene(bool isVertical, const ui::View& hero) {
    return button_scenes::ButtonGroupScene{.isVertical = isVertical, .hero = hero};
}

ui::View sketchbookBoard() { return button_scenes::SketchbookBoard{}; }
