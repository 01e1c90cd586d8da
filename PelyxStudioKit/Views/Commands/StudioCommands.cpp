/*
 * Builds the menus from the model that the focused window publishes. The body resolves that model
 * once and hands it to both menu builders, whose items each hold their own shared pointer to it
 * and are disabled when it is null. Preview commands work on a copy of the configuration and store
 * it back whole through setPreview, so the model sees one complete change per command.
 */
#include "PelyxStudioKit/Views/Commands/StudioCommands.h"

#include <algorithm>
#include <array>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

ui::KeyboardShortcut shortcut(char32_t key, ui::EventModifiers modifiers = ui::EventModifiers::command) {
    return ui::KeyboardShortcut{ui::KeyEquivalent{key}, modifiers};
}

// Where the platform pairs Command with Option, this desktop pairs Ctrl with Shift.
const ui::EventModifiers previewModifiers = ui::EventModifiers::command | ui::EventModifiers::shift;

ui::CommandItem item(std::string title, const Model& model, std::function<void(StudioModel&)> change,
                     ui::KeyboardShortcut keys) {
    // The captured shared pointer keeps the model alive as long as the item exists. The null test
    // inside the action covers an item that is invoked although it is disabled.
    return ui::CommandItem::button(
               std::move(title),
               [model, change = std::move(change)] {
                   if (model) change(*model);
               },
               keys)
        .enabled(model != nullptr);
}

ui::CommandMenu goMenu(const Model& model) {
    std::vector<ui::CommandItem> items;
    // Shortcuts follow the order in which allCases yields the sections: the first gets '1', the
    // second '2'. Reordering the sections renumbers them, and a tenth would get ':', the character
    // after '9'.
    char32_t digit = U'1';
    for (StudioSection section : allCases<StudioSection>)
        items.push_back(item(
            title(section), model, [section](StudioModel& m) { m.setSection(section); }, shortcut(digit++)));
    return {StudioL10n::text("Go"), std::move(items)};
}

ui::CommandItem previewItem(std::string title, const Model& model, char32_t key,
                            std::function<void(PreviewConfiguration&)> change) {
    return item(
        std::move(title), model,
        [change = std::move(change)](StudioModel& m) {
            // Only the field that the change touches differs from the current preview; the rest is
            // carried over by the copy.
            PreviewConfiguration preview = m.preview();
            change(preview);
            m.setPreview(preview);
        },
        shortcut(key, previewModifiers));
}

ui::CommandMenu previewMenu(const Model& model) {
    // Returns a change function for one fixed appearance, so the three appearance items differ
    // only in the value they capture.
    auto appearance = [](PelyxAppearance value) { return [value](PreviewConfiguration& p) { p.appearance = value; }; };
    return {StudioL10n::text("Preview"),
            {item(
                 StudioL10n::text("Next theme"), model, [](StudioModel& m) { stepPreviewTheme(m, +1); },
                 shortcut(U']', previewModifiers)),
             item(
                 StudioL10n::text("Previous theme"), model, [](StudioModel& m) { stepPreviewTheme(m, -1); },
                 shortcut(U'[', previewModifiers)),
             ui::CommandItem::separator(),
             previewItem(StudioL10n::text("Light appearance"), model, U'l', appearance(PelyxAppearance::light)),
             previewItem(StudioL10n::text("Dark appearance"), model, U'd', appearance(PelyxAppearance::dark)),
             previewItem(StudioL10n::text("System appearance"), model, U'0', appearance(PelyxAppearance::system)),
             ui::CommandItem::separator(),
             previewItem(StudioL10n::text("Toggle simulated Reduce Transparency"), model, U't',
                         [](PreviewConfiguration& p) { p.simulateReduceTransparency = !p.simulateReduceTransparency; }),
             previewItem(StudioL10n::text("Toggle simulated Reduce Motion"), model, U'm',
                         [](PreviewConfiguration& p) { p.simulateReduceMotion = !p.simulateReduceMotion; })}};
}

}  // namespace

std::vector<ui::CommandMenu> StudioCommands::body(const ui::FocusedValues& focused) const {
    const Model* published = focused.get<StudioModelKey>();
    // No published value and a published null pointer both end up as a null model, which disables
    // the items.
    const Model model = published ? *published : nullptr;
    return {goMenu(model), previewMenu(model)};
}

void stepPreviewTheme(StudioModel& model, int step) {
    // A local copy, so the iterators below stay valid whatever happens to the theme library.
    const std::vector<PelyxTheme> themes = model.themes().allThemes();
    PreviewConfiguration preview = model.preview();
    const auto current = std::find_if(themes.begin(), themes.end(),
                                      [&](const PelyxTheme& theme) { return theme.id == preview.themeID; });
    // This also covers an empty list, so the count below is at least 1 and the remainder is
    // defined.
    if (current == themes.end()) return;
    const auto count = static_cast<std::ptrdiff_t>(themes.size());
    // C++ remainders keep the sign of the dividend, so the count is added before the last one.
    // With 5 themes, stepping -1 from position 0 gives (0 - 1 + 5) % 5 = 4, and +1 from position 4
    // gives (4 + 1 + 5) % 5 = 0.
    const std::ptrdiff_t position = ((current - themes.begin()) + step % count + count) % count;
    preview.themeID = themes[static_cast<std::size_t>(position)].id;
    model.setPreview(preview);
}
