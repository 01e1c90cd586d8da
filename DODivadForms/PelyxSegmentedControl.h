#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Text.h"

// Shows a picker as segments when PelyxSegmentedLayout allows them and they fit the width
// offered, else as a menu, tinted with the theme's primary colour (the untyped half of
// PelyxSegmentedControl).
ui::View pelyxSegmentedBody(ui::Context& cx, ui::View picker, int optionCount, int maximumSegments);

// Chooses one of a few options with segments, falling back to a menu with the same
// selection when segments would not work: fewer than two options, more than
// `maximumSegments`, an accessibility text size, or segments wider than the space offered.
// Titles are shown verbatim; the selection is the caller's binding.
//
//   PelyxSegmentedControl<std::string>(ui::Text::localized("View"), mode, {"Day", "Week", "Month"})
template <class Option>
class PelyxSegmentedControl : public ui::Component<PelyxSegmentedControl<Option>> {
public:
    using Title = std::function<std::string(const Option&)>;

    PelyxSegmentedControl(ui::Text title, ui::Binding<Option> selection, std::vector<Option> options, Title optionTitle,
                          int maximumSegments = 5)
        : title_(std::move(title)),
          selection_(std::move(selection)),
          options_(std::move(options)),
          maximumSegments_(maximumSegments),
          optionTitle_(std::move(optionTitle)) {}

    // Options that are their own titles.
    PelyxSegmentedControl(ui::Text title, ui::Binding<Option> selection, std::vector<Option> options,
                          int maximumSegments = 5) requires std::convertible_to<Option, std::string>
        : PelyxSegmentedControl(
              std::move(title), std::move(selection), std::move(options),
              [](const Option& option) { return std::string(option); }, maximumSegments) {}

    ui::View body(ui::Context& cx) const {
        std::vector<ui::PickerOption<Option>> rows;
        for (const Option& option : options_) rows.emplace_back(option, optionTitle_(option));
        return pelyxSegmentedBody(cx, ui::Picker(title_, selection_, std::move(rows)),
                                  static_cast<int>(options_.size()), maximumSegments_);
    }

private:
    ui::Text title_;
    ui::Binding<Option> selection_;
    std::vector<Option> options_;
    int maximumSegments_;
    Title optionTitle_;
};
