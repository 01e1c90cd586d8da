#pragma once

#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DODivadComponents/PelyxAccordionMode.h"
#include "DODivadComponents/PelyxAccordionStyle.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// The kit's vertical list of collapsible sections, one disclosure group per section, with
// hairlines between them. The caller owns which sections are open, through a binding to a set
// of section identifiers; the rules of opening and closing are PelyxAccordionReducer's.
//
//   PelyxAccordion::over(faqs, openFaqs, [](const Faq& f) { return ui::Text(f.question); },
//                        [](const Faq& f) { return ui::Text(f.answer); },
//                        PelyxAccordionMode::single, PelyxAccordionStyle::grouped)
//
// Contract:
// - What is shown open is the bound set normalised against the sections (identifiers of no
//   section are ignored; in `single` mode only the earliest open section counts). That set is
//   never written back by itself.
// - The binding is written only when the user opens or closes a section, once per change,
//   starting from the normalised set (so the first change also drops unknown identifiers
//   and, in `single` mode, every open section but one). The write animates with the theme's
//   standard spring, or with no animation at all under Reduce Motion.
// - `grouped` insets the sections on the opaque themed surface (never glass).
// - Section identifiers are expected to be unique.
struct PelyxAccordion : ui::Component<PelyxAccordion> {
    struct Section {
        ui::AnyHashable id;
        ui::View label;
        ui::View content;
    };

    ui::Binding<std::unordered_set<ui::AnyHashable>> expanded;
    std::vector<Section> sections;
    PelyxAccordionMode mode = PelyxAccordionMode::multiple;
    PelyxAccordionStyle style = PelyxAccordionStyle::plain;

    // An accordion over any collection of elements with an `id` member, its open sections
    // bound to a set of those identifiers. `label` and `content` build each section's views.
    template <std::ranges::input_range Data, class ID, class MakeLabel, class MakeContent>
    static PelyxAccordion over(const Data& data, ui::Binding<std::unordered_set<ID>> expanded, MakeLabel label,
                               MakeContent content, PelyxAccordionMode mode = PelyxAccordionMode::multiple,
                               PelyxAccordionStyle style = PelyxAccordionStyle::plain) {
        std::vector<Section> sections;
        std::vector<ID> ids;
        for (const auto& element : data) {
            ids.push_back(element.id);
            sections.push_back({ui::AnyHashable(element.id), ui::View(label(element)), ui::View(content(element))});
        }
        ui::Binding<std::unordered_set<ui::AnyHashable>> erased(
            [expanded] {
                std::unordered_set<ui::AnyHashable> open;
                for (const ID& id : expanded.get()) open.insert(ui::AnyHashable(id));
                return open;
            },
            // The accordion writes only identifiers of its own sections.
            [expanded, ids = std::move(ids)](const std::unordered_set<ui::AnyHashable>& next) {
                std::unordered_set<ID> typed;
                for (const ID& id : ids) {
                    if (next.contains(ui::AnyHashable(id))) typed.insert(id);
                }
                expanded.set(typed);
            });
        return PelyxAccordion{
            .expanded = std::move(erased), .sections = std::move(sections), .mode = mode, .style = style};
    }

    ui::View body(ui::Context& cx) const;
};
