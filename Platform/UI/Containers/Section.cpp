/*
 * Stores a section as a node of three views, header, content and footer, of which the header and
 * the footer may be empty. The constructors only fill that node. A list takes the parts out of it
 * and lays them out itself; where the section is evaluated as a view of its own, SectionElement
 * does it, as menu rows or as a vertical stack, depending on the control placement in the
 * environment.
 */
#include "Platform/UI/Containers/Section.h"

#include <memory>
#include <utility>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TypeTag.h"

namespace ui {

namespace {

class SectionElement final : public detail::WrapperElement {
public:
    const detail::SectionParts& data() const { return nodeAs<detail::SectionNode>().parts; }
    std::string dumpName() const override { return "Section"; }
    // In a menu the section's rows are the menu's rows.
    bool isTransparent() const override { return isInMenu_; }

    // The placement comes from the environment, so the layout is chosen again at each update. In a
    // menu the header and the content go into a Group and the footer is left out.
    void update(detail::Evaluation& evaluation) override {
        const auto& parts = data();
        const bool isInMenu = environment().get<controls::ControlPlacementKey>() == controls::ControlPlacement::menu;
        // Kept for isTransparent, which is asked outside update.
        isInMenu_ = isInMenu;
        // An empty header gets no trait and no padding, so it takes no room in a menu.
        View header = parts.header;
        if (!header.isEmpty()) {
            header = header.accessibilityAddTraits(AccessibilityTraits::isHeader);
            if (isInMenu)
                header = header.font(Font::subheadline)
                             .foregroundStyle(controls::controlPalette(environment()).secondaryLabel)
                             .padding(EdgeSet::leading, controls::menuTitleInset)
                             .padding(EdgeSet::trailing, 12)
                             .padding(EdgeSet::vertical, 3)
                             .frame({.maxWidth = infinity, .alignment = Alignment::leading});
        }
        // In a menu a section is its header and items among the menu's rows.
        if (isInMenu) return updateContent(evaluation, Group({header, parts.content}));
        updateContent(evaluation, VStack(HorizontalAlignment::leading, 6, {header, parts.content, parts.footer}));
    }

private:
    bool isInMenu_ = false;
};

class SectionElementNode final : public detail::SectionNode {
public:
    using SectionNode::SectionNode;
    const TypeTag& type() const override { return typeTag<SectionElement>; }
    std::unique_ptr<detail::Element> makeElement() const override { return std::make_unique<SectionElement>(); }
};

View makeSection(detail::SectionParts parts) {
    return View(std::make_shared<const SectionElementNode>(std::move(parts)));
}

}  // namespace

Section::Section(View content) : View(makeSection({View(), std::move(content), View()})) {}

Section::Section(std::string header, View content)
    : View(makeSection({Text(std::move(header)), std::move(content), View()})) {}

Section::Section(View header, View content, View footer)
    : View(makeSection({std::move(header), std::move(content), std::move(footer)})) {}

}  // namespace ui
