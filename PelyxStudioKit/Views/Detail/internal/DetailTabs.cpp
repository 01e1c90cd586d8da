// The tab picker of a component's detail screen and what each tab shows: the parameters and
// the code of the current values (Adjust), everything to use the component in a project
// (Code), or its documentation page (Documentation).

#include "PelyxStudioKit/CodeGeneration/ComponentCode.h"
#include "PelyxStudioKit/Documentation/StudioDocs.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/CodeView.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "PelyxStudioKit/Views/Docs/MarkdownDocView.h"
#include "PelyxStudioKit/Views/Inspector/InspectorCard.h"
#include "PelyxStudioKit/Views/Inspector/InspectorSessionBindings.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

// Written as a plain function so that its address can serve as a part's make, and DetailPart's
// equality compares that address to tell one part from another.
ui::View snippetCode(const DetailScreen& screen) {
    return CodeView{.code = screen.snippet(), .title = StudioL10n::text("Code for this preview")};
}

// Wrapping the code in its own part keeps the read of the current values inside that part. A value
// edit then evaluates the snippet again without needing the whole tab rebuilt.
ui::View snippetView(const DetailScreen& screen) { return DetailPart{.screen = screen, .make = snippetCode}; }

// Uses the isInspectorColumnShown stored by the screen's evaluation rather than calling
// showsInspectorColumn() again, so this tab and the column agree. The parameters appear here
// exactly when the column is absent, for example at compact width, and so are not shown twice.
ui::View adjust(const DetailScreen& screen) {
    return ui::VStack(ui::HorizontalAlignment::leading, 22,
                      {ui::when(!screen.isInspectorColumnShown,
                                [&] {
                                    return ui::VStack(
                                        ui::HorizontalAlignment::leading, 10,
                                        {ui::Text(StudioL10n::text("Parameters")).font(ui::Font::headline),
                                         InspectorCard{.values = InspectorSessionBindings::values(screen.session),
                                                       .session = screen.session}});
                                }),
                       snippetView(screen)});
}

ui::View code(const DetailScreen& screen) {
    const std::string& componentID = screen.descriptor.id();
    // Kept in a local because the last builder below captures by reference and dereferences it.
    // The has_value() condition must stay in front of that dereference, and a component without an
    // example gets three code boxes instead of four.
    const std::optional<std::string> example = ComponentCode::exampleText(componentID);
    return ui::VStack(
        ui::HorizontalAlignment::leading, 22,
        {snippetView(screen),
         CodeView{.code = ComponentCode::installCommand(componentID),
                  .title = StudioL10n::text("Install as source with the CLI")},
         CodeView{.code = ComponentCode::swiftPackageSnippet(), .title = StudioL10n::text("Or use the Swift package")},
         ui::when(example.has_value(),
                  [&] { return CodeView{.code = *example, .title = StudioL10n::text("Complete example")}; })});
}

ui::View documentation(const DetailScreen& screen) {
    // Empty when there is no page for this id. The early return below covers that case, so the
    // dereference passed to parse always has a page.
    const std::optional<std::string> page = StudioDocs::markdown(screen.descriptor.id());
    if (!page)
        return UnavailableView{.title = StudioL10n::text("No documentation bundled"),
                               .systemImage = "doc.questionmark"};
    // The page is parsed again on each evaluation of this tab, and the padding comes before the
    // card so that the text stands 18 points inside its edge.
    return MarkdownDocView{.blocks = StudioDocs::parse(*page)}
        .padding(18)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .modifier(studioCard(20));
}

}  // namespace

ui::View DetailParts::tabPicker(const DetailScreen& screen) {
    std::vector<ui::PickerOption<DetailTab>> tabs;
    // The segments follow the order of allCases, so a new DetailTab appears in the picker without
    // a change here, but it needs its own case in tabContent to show anything.
    for (DetailTab tab : allCases<DetailTab>) tabs.emplace_back(tab, title(tab));
    // A choice goes through tabBinding() into the session, and tabContent reads it back from
    // there. The session is the one place that holds the current tab.
    return ui::Picker(StudioL10n::text("Section"), screen.tabBinding(), std::move(tabs))
        .pickerStyle(ui::PickerStyle::segmented)
        .labelsHidden()
        .accessibilityIdentifier("detail-tabs");
}

ui::View DetailParts::tabContent(const DetailScreen& screen) {
    switch (screen.session->tab()) {
        case DetailTab::preview: return adjust(screen);
        case DetailTab::code: return code(screen);
        case DetailTab::documentation: return documentation(screen);
    }
    // Reached only when the tab matches none of the cases above, and gives the function a result
    // on that path too.
    return ui::EmptyView();
}
