#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DODivadForms/PelyxPickerPresentation.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Text.h"

// Lays a picker out as its presentation resolves on this platform, tinted with the theme's
// primary colour (the untyped half of PelyxPicker).
ui::View pelyxStyledPicker(ui::Context& cx, ui::View picker, PelyxPickerPresentation presentation);

// Chooses one value from a list with the platform's picker, as a pop-up menu, a wheel or
// the options laid out in place (on the desktop a wheel is a menu and inline options are a
// radio group). Titles are shown verbatim; the title of the picker is a text
// (ui::Text::localized for a key). The selection is the caller's binding.
//
//   PelyxPicker<std::string>(ui::Text::localized("Size"), size, {"Small", "Medium", "Large"})
//   PelyxPicker<Plan>(ui::Text("Plan"), plan, plans, PelyxPickerPresentation::inline_,
//                     [](const Plan& p) { return p.name; },
//                     [](const Plan& p) { return ui::View(ui::Label(p.name, p.symbol)); })
template <class Option>
class PelyxPicker : public ui::Component<PelyxPicker<Option>> {
public:
    using Title = std::function<std::string(const Option&)>;
    using LabelView = std::function<ui::View(const Option&)>;

    // Each option shows `optionTitle` (verbatim), or the view `optionLabel` draws, spoken as its title.
    PelyxPicker(ui::Text title, ui::Binding<Option> selection, std::vector<Option> options,
                PelyxPickerPresentation presentation, Title optionTitle, LabelView optionLabel = nullptr)
        : title_(std::move(title)),
          selection_(std::move(selection)),
          options_(std::move(options)),
          presentation_(presentation),
          optionTitle_(std::move(optionTitle)),
          optionLabel_(std::move(optionLabel)) {}

    // Options that are their own titles.
    PelyxPicker(ui::Text title, ui::Binding<Option> selection, std::vector<Option> options,
                PelyxPickerPresentation presentation =
                    PelyxPickerPresentation::menu) requires std::convertible_to<Option, std::string>
        : PelyxPicker(std::move(title), std::move(selection), std::move(options), presentation,
                      [](const Option& option) { return std::string(option); }) {}

    ui::View body(ui::Context& cx) const {
        std::vector<ui::PickerOption<Option>> rows;
        for (const Option& option : options_) {
            const std::string title = optionTitle_(option);
            if (optionLabel_)
                rows.emplace_back(option, optionLabel_(option), title);
            else
                rows.emplace_back(option, title);
        }
        return pelyxStyledPicker(cx, ui::Picker(title_, selection_, std::move(rows)), presentation_);
    }

private:
    ui::Text title_;
    ui::Binding<Option> selection_;
    std::vector<Option> options_;
    PelyxPickerPresentation presentation_;
    Title optionTitle_;
    LabelView optionLabel_;
};
