/*
 * Fills a form with five pickers, four bound to states and one to a constant. The options of those
 * four come from functions that each hold a static list. Plans and hours also pass a function that
 * turns a value into its title, while the string options are passed without one.
 */
#include "DODivadExamples/PelyxPickerExample.h"

#include <string>
#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxPicker.h"
#include "DODivadForms/PelyxPickerPresentation.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxPickerExample>);

namespace {

using example_texts::key;

using Plan = PelyxPickerExample::Plan;

const std::vector<Plan>& plans() {
    // The constructor takes front() as the start plan, so this list must not be empty, and its
    // first entry is the default.
    static const std::vector<Plan> offered{
        {"Starter", "leaf"}, {"Team", "person.3"}, {"Enterprise with a long name", "building.2"}};
    return offered;
}

const std::vector<std::string>& currencies() {
    static const std::vector<std::string> codes{"CAD", "EUR", "JPY", "USD"};
    return codes;
}

const std::vector<std::string>& priorities() {
    static const std::vector<std::string> levels{"Low", "Normal", "High"};
    return levels;
}

// From the first reminder of the morning to the last of the evening.
const std::vector<std::int64_t>& reminderHours() {
    // The lambda fills the list once, on the first call, which lets the list itself be const.
    static const std::vector<std::int64_t> hours = [] {
        std::vector<std::int64_t> all;
        // Both ends are included, which gives 17 hours, from 6 to 22.
        for (std::int64_t hour = 6; hour <= 22; ++hour) all.push_back(hour);
        return all;
    }();
    return hours;
}

// 9 reads "09:00": two digits in the user's numbering, then the minutes.
std::string hourTitle(std::int64_t hour) {
    // The minutes are fixed text added after formatting, so they stay as ":00" in any numbering.
    // An hour of 14 gives "14:00".
    return fnd::NumberFormat::number().grouping(false).integerLength(2).fractionLength(0).format(hour) + ":00";
}

}  // namespace

// Each start value is also an entry in its option list, so every picker opens with a valid choice.
// Keep that true when editing the lists.
PelyxPickerExample::PelyxPickerExample() : plan_(plans().front()), currency_("CAD"), hour_(9), priority_("Normal") {}

ui::View PelyxPickerExample::body(ui::Context& cx) const {
    const auto plan = cx.state("plan", plan_);
    const auto currency = cx.state("currency", currency_);
    const auto hour = cx.state("hour", hour_);
    const auto priority = cx.state("priority", priority_);

    // The Region picker's constant equals its single option. As it is disabled and cannot change,
    // it needs no state.
    return ui::Form(ui::Group({
        PelyxPicker<Plan>(
            key("Plan"), plan.binding(), plans(), PelyxPickerPresentation::menu, [](const Plan& p) { return p.name; },
            [](const Plan& p) { return ui::View(ui::Label(p.name, p.symbol)); }),
        PelyxPicker<std::string>(key("Currency"), currency.binding(), currencies(), PelyxPickerPresentation::menu),
        PelyxPicker<std::int64_t>(key("Reminder hour"), hour.binding(), reminderHours(), PelyxPickerPresentation::wheel,
                                  hourTitle),
        PelyxPicker<std::string>(key("Priority"), priority.binding(), priorities(), PelyxPickerPresentation::inline_),
        ui::View(PelyxPicker<std::string>(key("Region"), ui::Binding<std::string>::constant("Canada"), {"Canada"},
                                          PelyxPickerPresentation::menu))
            .disabled(true),
    }));
}
