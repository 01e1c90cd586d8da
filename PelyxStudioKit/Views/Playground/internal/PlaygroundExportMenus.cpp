// The playground's ways in and out: the templates menu, the export menu and the code pane.
// What is copied or saved is generated from the document at that moment.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/CodeView.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

// A menu item that copies one generated text of the document as it is when chosen.
ui::View copyButton(const Model& model, std::string title, std::string symbol, std::string PlaygroundExport::*text) {
    // The button keeps the shared model and a pointer to one member of the export, not a finished
    // text. Each press therefore generates the whole export again and copies just that member,
    // which lets one function serve the source, manifest and install command items.
    return ui::Button(ui::Label(std::move(title), std::move(symbol)), [model, text] {
        StudioPasteboard::copy(PlaygroundCodeGenerator::export_(model->playground(), model->catalog()).*text);
    });
}

}  // namespace

ui::View PlaygroundParts::templatesMenu(const PlaygroundScreen& screen) {
    // One button per template, in the order of allCases, so a new case appears here without a
    // change to this function. Each action copies the model pointer and the template, because it
    // runs after this call has returned.
    std::vector<ui::View> buttons;
    for (PlaygroundTemplate template_ : allCases<PlaygroundTemplate>)
        buttons.push_back(ui::Button(ui::Label(title(template_), std::string(symbolName(template_))),
                                     [model = screen.model, template_] { model->loadTemplate(template_); }));
    return ui::Menu(ui::Label(StudioL10n::text("Templates"), "square.grid.2x2"), ui::Group(std::move(buttons)))
        .accessibilityIdentifier("playground-templates");
}

ui::View PlaygroundParts::exportMenu(const PlaygroundScreen& screen) {
    const auto& model = screen.model;
    // The install command is there as soon as the composition holds a component.
    const bool hasInstallCommand = !model->playgroundSession().structure().componentIDs().empty();
    // The state handle is copied for the button's action, which runs after this call. The action
    // only raises the flag; nothing is generated or written here.
    const auto exportsSwift = screen.exportsSwift;
    return ui::Menu(ui::Label(StudioL10n::text("Export"), "square.and.arrow.up"),
                    ui::Group({copyButton(model, StudioL10n::text("Copy Swift code"), "doc.on.doc",
                                          &PlaygroundExport::source),
                               ui::Button(ui::Label(StudioL10n::text("Export Swift file…"), "square.and.arrow.down"),
                                          [exportsSwift] { exportsSwift.set(true); }),
                               copyButton(model, StudioL10n::text("Copy dependency manifest"), "list.bullet.rectangle",
                                          &PlaygroundExport::manifest),
                               ui::when(hasInstallCommand,
                                        [&] {
                                            // The surrounding closure borrows the local model
                                            // reference, while the button built here takes its own
                                            // copy of the shared pointer for its later press.
                                            return copyButton(model, StudioL10n::text("Copy install command"),
                                                              "terminal", &PlaygroundExport::installCommand);
                                        })}))
        .accessibilityIdentifier("playground-export");
}

ui::View PlaygroundParts::codePane(const PlaygroundScreen& screen) {
    // All the blocks below come from this single export, so the source, install command and
    // manifest describe the same state of the document.
    const PlaygroundExport generated = screen.currentExport();
    return ui::ScrollView(
        ui::VStack(ui::HorizontalAlignment::leading, 20,
                   {CodeView{.code = generated.source, .title = generated.fileName},
                    ui::when(!generated.installCommand.empty(),
                             [&] {
                                 // Whether this block appears depends on the generated text being
                                 // non-empty. The export menu decides the same question from the
                                 // structure's component ids, which spares it a generation each
                                 // time it is built.
                                 return CodeView{.code = generated.installCommand,
                                                 .title = StudioL10n::text("Install the components it uses")};
                             }),
                    CodeView{.code = generated.manifest, .title = StudioL10n::text("Dependency manifest")}})
            .padding());
}
