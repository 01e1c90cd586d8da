/*
 * Offers the toast to the studio: its fields, a drafts scene that shows real toasts, and a Swift
 * sample of the centre, the button and the host. toastPreview copies the inspector's values into a
 * ToastPreview, whose options feed both the toast shown on appearing and the one behind the
 * button. Both go through one shared PelyxToastCenter, which the host modifier is given to
 * display. toastSnippet reads the same values and leaves out an empty title or symbol just as
 * options does.
 */
#include <memory>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "DODivadComponents/PelyxToast.h"
#include "DODivadComponents/PelyxToastCenter.h"
#include "DODivadComponents/PelyxToastHost.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace toast_descriptor {
namespace {

const TextKey message{"message", StudioKey("Message"), {.default_ = "Saved to Drafts", .maxLength = 100}};
// Empty by default, which means a toast without a title: options leaves the title unset and the
// snippet writes no argument for it.
const TextKey title{"title", StudioKey("Title"), {.default_ = "", .maxLength = 40}};
const TextKey symbol{"symbol", StudioKey("Symbol"), {.default_ = "checkmark.circle", .maxLength = 40}};
const ChoiceKey<PelyxToastPlacement> placement{"placement",
                                               StudioKey("Placement"),
                                               {{PelyxToastPlacement::bottom, "bottom", StudioKey("Bottom")},
                                                {PelyxToastPlacement::top, "top", StudioKey("Top")}}};
const ToggleKey action{"action", StudioKey("Action button"), true};
const ToggleKey persistent{"persistent", StudioKey("Persistent")};

// Showing a toast under this id replaces the one on screen, so the preview never stacks copies.
constexpr const char* previewToastID = "studio-preview";

// Holds plain pointers to string literals, so the table below can be constexpr. The two texts are
// looked up while a row is drawn, not when the table is made; the symbol is a name and is used as
// it stands.
struct DraftRow {
    const char* title;     // looked up
    const char* subtitle;  // looked up
    const char* symbol;
};

constexpr DraftRow draftRows[] = {
    {StudioKey("Budget 2027"), StudioKey("Edited today, 09:41"), "doc.text.fill"},
    {StudioKey("Welcome letter"), StudioKey("Edited yesterday"), "envelope.fill"},
    {StudioKey("Site visit notes"), StudioKey("Edited on Monday"), "pencil.and.list.clipboard"},
    {StudioKey("Lease renewal"), StudioKey("Edited last week"), "signature"},
};

// A list of drafts whose "Save draft" button shows the configured toast through a centre of the
// preview's own. The configured toast is on screen from the start, without expiring, so the
// inspector's edits can be judged at once; the button shows it as an application would.
struct ToastPreview : ui::Component<ToastPreview> {
    std::string message;
    std::string title;
    std::string symbol;
    bool hasAction = false;
    bool isPersistent = false;
    PelyxToastPlacement placement = PelyxToastPlacement::bottom;

    // Shared by the toast of the button and the one shown on appearing, so the two differ at most
    // in whether they expire. An empty title or symbol is left unset and not passed as an empty
    // string. The Undo action has an empty handler, because the sample has nothing to undo.
    PelyxToast::Options options() const {
        PelyxToast::Options made{.id = previewToastID};
        if (!title.empty()) made.title = title;
        if (!symbol.empty()) made.systemImage = symbol;
        if (hasAction) made.action = PelyxToastAction(StudioL10n::text("Undo"), [] {});
        return made;
    }

    // What the button shows, and the one place where the Persistent toggle has an effect in the
    // preview; the toast shown on appearing is persistent either way.
    PelyxToast configuredToast() const {
        return isPersistent ? PelyxToast::persistent(message, options()) : PelyxToast(message, options());
    }

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The centre is kept in the view's state and not made anew in body, so that the button,
        // the host and the appear and disappear handlers work on the same object. The handlers
        // capture the shared pointer by value, which keeps the centre alive as long as one of them
        // exists.
        const std::shared_ptr<PelyxToastCenter> center = cx.lazyState<std::shared_ptr<PelyxToastCenter>>("center", [] {
                                                               return std::make_shared<PelyxToastCenter>(3);
                                                           }).get();
        const bool onTop = placement == PelyxToastPlacement::top;
        // Built once per drawing and copied into the button's handler, which therefore does not
        // refer back to this component when it is pressed later.
        const PelyxToast toast = configuredToast();

        // With the toast on top the header moves down to make room for the artwork strip there: a
        // padding of 84 leaves 8 free below the strip's height of 76. At the bottom placement the
        // usual 18 is enough.
        const ui::View header =
            ui::HStack(ui::VerticalAlignment::center,
                       {
                           ui::Text(StudioL10n::text("Drafts"))
                               .font(theme.font(PelyxTextRole::title))
                               .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                           ui::Spacer(),
                           PelyxButton(StudioL10n::text("Save draft"), [center, toast] { center->show(toast); },
                                       {.systemImage = "square.and.arrow.down", .size = PelyxControlSize::small}),
                       })
                .padding({.top = onTop ? 84.0 : 18.0, .leading = 18, .bottom = 10, .trailing = 18});
        std::vector<ui::View> column{header};
        for (const DraftRow& row : draftRows) column.push_back(draftRow(theme, row));
        // Both artworks are part of the scene, and opacity picks the one on the side where the
        // toast appears, so that the toast can be judged over a picture. The host is applied after
        // the backgrounds and so wraps them as well as the list. Appearing shows the configured
        // toast without waiting for the button; disappearing dismisses what the centre still
        // holds.
        return previewScene(
            ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(column))
                .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top})
                .background(ui::View(ListingArtwork{.subject = ListingArtwork::Subject::hills})
                                .frame(std::nullopt, 150)
                                .opacity(onTop ? 0 : 1),
                            ui::Alignment::bottom)
                .background(ui::View(ListingArtwork{.subject = ListingArtwork::Subject::coast})
                                .frame(std::nullopt, 76)
                                .opacity(onTop ? 1 : 0),
                            ui::Alignment::top)
                .modifier(pelyxToastHost(center, placement))
                .onAppear([center, shown = PelyxToast::persistent(message, options())] { center->show(shown); })
                .onDisappear([center] { center->dismissAll(); }),
            440);
    }

    // The hairline starts where the texts do: 18 of horizontal padding, 34 for the tile and 12 of
    // spacing make its leading inset of 64. Change one of these and the inset has to follow.
    static ui::View draftRow(const ResolvedPelyxTheme& theme, const DraftRow& row) {
        return ui::VStack(
            ui::HorizontalAlignment::leading, 0,
            {
                ui::HStack(ui::VerticalAlignment::center, 12,
                           {
                               PelyxIconTile(row.symbol, PelyxBadgeTone::neutral, 34),
                               ui::VStack(ui::HorizontalAlignment::leading, 1,
                                          {
                                              ui::Text(StudioL10n::text(row.title))
                                                  .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::medium))
                                                  .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                              ui::Text(StudioL10n::text(row.subtitle))
                                                  .font(theme.font(PelyxTextRole::caption))
                                                  .foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                                          }),
                               ui::Spacer(),
                           })
                    .padding(ui::EdgeSet::horizontal, 18)
                    .padding(ui::EdgeSet::vertical, 9),
                ui::View(PreviewHairline{}).padding(ui::EdgeSet::leading, 64),
            });
    }

    bool operator==(const ToastPreview&) const = default;
};

// The identity made from the values turns an edit into a new preview: the old one dismisses its
// toasts on disappearing and the new one shows the edited toast on appearing. Without it the toast
// on screen would keep the earlier values, as it is handed over on appearing.
ui::View toastPreview(const InspectorValues& values) {
    return ui::View(ToastPreview{
                        .message = values[message],
                        .title = values[title],
                        .symbol = values[symbol],
                        .hasAction = values[action],
                        .isPersistent = values[persistent],
                        .placement = values[placement],
                    })
        .id(previewIdentity(values));
}

std::string toastSnippet(const InspectorValues& values) {
    using SwiftLiteral::string;
    // The message is the unlabelled first argument and is written even when empty, as the preview
    // also passes it unchecked.
    std::vector<std::string> arguments{string(values[message])};
    if (const std::string shownTitle = values[title]; !shownTitle.empty())
        arguments.push_back("title: " + string(shownTitle));
    if (const std::string shownSymbol = values[symbol]; !shownSymbol.empty())
        arguments.push_back("systemImage: " + string(shownSymbol));
    // The sample spells the action's title in English, while the preview looks it up in the
    // studio's language.
    if (values[action]) arguments.push_back("action: PelyxToastAction(\"Undo\") { }");
    // The explicit std::string is needed because a literal cannot be added to the plain pointer
    // the choice would give. With the default fields the inner call starts with PelyxToast("Saved
    // to Drafts", systemImage: "checkmark.circle". The bottom placement is left out of the host
    // call and the top one is written.
    return "// In a real view, keep the centre in @State and apply the host once near the root of the scene.\n"
           "let toasts = PelyxToastCenter()\n"
           "PelyxButton(\"Show toast\", systemImage: \"bell\") {\n"
           "    toasts.show(" +
           std::string(values[persistent] ? "PelyxToast.persistent(" : "PelyxToast(") +
           SnippetText::joined(arguments, ", ") +
           "))\n"
           "}\n"
           ".frame(maxWidth: .infinity, minHeight: 240)\n" +
           (values[placement] == PelyxToastPlacement::top ? ".pelyxToastHost(toasts, placement: .top)"
                                                          : ".pelyxToastHost(toasts)");
}

ComponentDescriptor toastDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-toast",
        .fields = {message, title, symbol, placement, action, persistent},
        .variants =
            {
                {.id = "action",
                 .title = StudioKey("Without action"),
                 .values = {message("Link copied"), symbol("link"), action(false)}},
                {.id = "persistent",
                 .title = StudioKey("Persistent"),
                 .values = {message("You are offline"), title("Connection"), symbol("wifi.slash"), persistent(true)}},
                {.id = "top", .title = StudioKey("Top"), .values = {placement(PelyxToastPlacement::top)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .isolatesNavigation = false,
        .preview = toastPreview,
        .snippet = toastSnippet,
    });
}

}  // namespace
}  // namespace toast_descriptor

ComponentDescriptor FeedbackDescriptors::toast() { return toast_descriptor::toastDescriptor(); }
