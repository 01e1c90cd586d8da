/*
 * Simulates a location service with two state values, the current state and a message line. A
 * press on the big button runs advance, which gives the next state and message together, and body
 * draws the button, picker and message from the result. The picker writes the state alone, so the
 * message changes on a press but not on a pick. The picker is also the one way into or out of the
 * denied and unavailable states, because no step in advance crosses that border.
 */
#include "DODivadExamples/PelyxLocationButtonExample.h"

#include <optional>
#include <vector>

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadMaps/PelyxLocationButton.h"
#include "DODivadMaps/PelyxLocationPresentation.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxLocationButtonExample>);

namespace {

// The outcome of one press, kept together so that the state and the message describing it are set
// as a pair.
struct Step {
    PelyxLocationState state;
    std::string message;
};

// What a host would do on a press in each state; unavailable does nothing.
std::optional<Step> advance(PelyxLocationState state) {
    // Denied leads back to itself, so a press there changes the message and leaves the state as it
    // was. Without a default case, compilers that warn about unhandled enumerators can point here
    // when a state is added.
    switch (state) {
        case PelyxLocationState::idle:
            return Step{PelyxLocationState::locating, "The host would start location updates here."};
        case PelyxLocationState::locating:
            return Step{PelyxLocationState::following, "A position arrived: the map follows it."};
        case PelyxLocationState::following: return Step{PelyxLocationState::idle, "Following stopped."};
        case PelyxLocationState::denied: return Step{PelyxLocationState::denied, "The host would open Settings here."};
        case PelyxLocationState::unavailable: return std::nullopt;
    }
    // Reached only if the value matches none of the cases above; the press is then ignored, as it
    // is for unavailable.
    return std::nullopt;
}

// Explains the two states in which no position can be had; in the others the big button gets no
// hint.
std::optional<std::string> hint(PelyxLocationState state) {
    switch (state) {
        case PelyxLocationState::unavailable: return "Location services are off on this device.";
        case PelyxLocationState::denied:
            return "Location access was refused. Activating the button would open Settings in a real application.";
        default: return std::nullopt;
    }
}

std::vector<ui::PickerOption<PelyxLocationState>> stateOptions() {
    std::vector<ui::PickerOption<PelyxLocationState>> options;
    // Walks all the cases, so a new state appears in the picker without a change here, worded by
    // PelyxLocationPresentation.
    for (const PelyxLocationState state : allCases<PelyxLocationState>)
        options.emplace_back(state, PelyxLocationPresentation(state).label());
    return options;
}

}  // namespace

PelyxLocationButtonExample::PelyxLocationButtonExample()
    : state_(PelyxLocationState::idle), message_("Sample data · simulated states, no location access") {}

ui::View PelyxLocationButtonExample::body(ui::Context& cx) const {
    const auto state = cx.state("state", state_);
    const auto message = cx.state("message", message_);
    const PelyxLocationState current = state.get();

    // The look and hint come from the state read in this pass, while the action reads the handle
    // at the press. An empty step skips both writes, so an unavailable press keeps the old message
    // too. The message can be moved because the step belongs to this call alone.
    const PelyxLocationButton big(current, hint(current), PelyxControlSize::regular, [state, message] {
        if (auto step = advance(state.get())) {
            state.set(step->state);
            message.set(std::move(step->message));
        }
    });
    std::vector<ui::View> overview;
    // Small samples with no hint and an empty action: pressing one changes neither the state nor
    // the message.
    for (const PelyxLocationState shown : allCases<PelyxLocationState>)
        overview.push_back(PelyxLocationButton(shown, std::nullopt, PelyxControlSize::small, [] {}));

    return ui::View(
               ui::VStack(
                   16,
                   {
                       ui::View(SampleMapBackdrop(0, 1, std::string(examples::sampleMapCaption)))
                           .overlay(ui::View(big).padding(), ui::Alignment::bottomTrailing),
                       ui::Picker(ui::Text(ui::LocalizedStringKey{"Simulated state"}), state.binding(), stateOptions())
                           .padding(ui::EdgeSet::horizontal),
                       ui::HStack(ui::VerticalAlignment::center, 12, std::move(overview)),
                       ui::View(
                           ui::Text(message.get()).font(ui::Font::caption).foregroundStyle(ui::ShapeStyle::secondary))
                           .padding(ui::EdgeSet::horizontal),
                   }))
        .padding(ui::EdgeSet::bottom)
        .background(ui::Color::windowBackground);
}
