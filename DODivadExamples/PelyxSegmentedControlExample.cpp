/*
 * Shows the segmented control with an enum, with plain strings, with too many options and in a
 * disabled state. Each live control is bound to one state value, and the chosen mode is also
 * spelled out in a line of text. The option lists come from small functions, and the constructor's
 * starting values must be among those options.
 */
#include "DODivadExamples/PelyxSegmentedControlExample.h"

#include <string>
#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxSegmentedControl.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSegmentedControlExample>);

namespace {

using example_texts::key;

using Mode = PelyxSegmentedControlExample::Mode;
using Choices = std::vector<std::string>;

// The constructor starts on "Week", spelled as it is here; renaming an option means changing the
// starting value too.
const Choices& periods() {
    static const Choices names{"Day", "Week", "Month", "Year"};
    return names;
}

const Choices& scopes() {
    static const Choices names{"Everything that happened", "Only what I was mentioned in", "Nothing at all, thank you"};
    return names;
}

// Seven options exceed the limit of 5 that segments passes on, which is what makes this one a
// menu.
const Choices& weekdays() {
    static const Choices names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return names;
}

const Choices& lockOptions() {
    static const Choices names{"Off", "On"};
    return names;
}

// "grid" reads "Grid" in every language: the raw value, capitalised without a locale's rules.
std::string modeTitle(const Mode& mode) { return fnd::capitalized(rawValue(mode), fnd::Locale::posix()); }

// Shared by the string-valued controls. They pass no title function, unlike the Mode control,
// whose enum values need modeTitle to become text.
ui::View segments(const char* title, ui::Binding<std::string> selection, const Choices& options) {
    return PelyxSegmentedControl<std::string>(key(title), std::move(selection), options, 5);
}

}  // namespace

// scopes() builds its list on first use, so taking its first entry here works even if an example
// is constructed during static initialisation.
PelyxSegmentedControlExample::PelyxSegmentedControlExample()
    : mode_(Mode::list), period_("Week"), long_(scopes().front()), weekday_("Mon") {}

ui::View PelyxSegmentedControlExample::body(ui::Context& cx) const {
    const auto mode = cx.state("mode", mode_);
    const auto period = cx.state("period", period_);
    const auto scope = cx.state("long", long_);
    const auto weekday = cx.state("weekday", weekday_);
    const auto& modes = allCases<Mode>;

    // The locked control is bound to a constant, so it has no state behind it and stays on "On",
    // which must be one of lockOptions().
    return exampleFullWidthColumn(
        24, {
                PelyxSegmentedControl<Mode>(key("View"), mode.binding(), std::vector<Mode>(modes.begin(), modes.end()),
                                            modeTitle, 5),
                ui::View(ui::localizedFormat("Showing: %@", {modeTitle(mode.get())}))
                    .font(ui::Font::callout)
                    .foregroundStyle(ui::ShapeStyle::secondary),
                segments("Period", period.binding(), periods()),
                example_texts::heading("Titles too long for the width fall back to a menu"),
                segments("Scope", scope.binding(), scopes()),
                example_texts::heading("More than five options: a menu"),
                segments("Day", weekday.binding(), weekdays()),
                ui::View(segments("Locked", ui::Binding<std::string>::constant("On"), lockOptions())).disabled(true),
            });
}
