/*
 * Offers the one-time-code field to the studio, with its preview and its Swift call. The
 * inspector's code first goes through seed, which cleans and shortens it, and the result starts
 * the preview's own state and also fills the snippet. From then on BoundPreview holds what is
 * typed and hands otpFieldControl a binding to it. InScene receives the finished field together
 * with a function that builds the sample screen around it.
 */
#include "DODivadForms/PelyxOTPField.h"
#include "DODivadForms/PelyxOTPSanitizer.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormScenes.h"
#include "PelyxStudioKit/Descriptors/Forms/internal/FormSnippets.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace otp_field_descriptor {
namespace {

using FormSnippets::constantText;
using FormSnippets::formsCall;
using FormSnippets::labelledArgument;

// Used both as the inspector's default and in the snippet's test, so the length argument
// disappears exactly when the field is left at 6.
constexpr int defaultLength = 6;

const NumberKey length{"length", StudioKey("Digits"), {.lower = 4, .upper = 8, .step = 1, .default_ = defaultLength}};
const TextKey code{"code", StudioKey("Code"), {.default_ = "428", .maxLength = 8}};
const TextKey label{"label", StudioKey("Accessibility label"), {.maxLength = 60}};
const ToggleKey error{"error", StudioKey("Error")};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};

// The cast loses nothing for values on the key's grid, which are the whole numbers from 4 to 8.
int digitCount(const InspectorValues& values) { return static_cast<int>(values[length]); }

// The digits of "Code" (any script, as ASCII), at most the number of boxes: the preview's
// seed and the snippet's code alike.
std::string seed(const InspectorValues& values) {
    // The limit follows "Digits", so shortening the field also shortens the code: "123456" with
    // four boxes becomes "1234".
    return PelyxOTPSanitizer::sanitize(values[code], digitCount(values));
}

ui::View otpFieldControl(ui::Binding<std::string> binding, int digits, const InspectorValues& values) {
    std::optional<ui::Text> spoken;
    // An empty label stays unset, so the field is not given an empty spoken text.
    if (!values[label].empty()) spoken = ui::Text::localized(values[label]);
    return ui::View(PelyxOTPField(std::move(binding), {.length = digits,
                                                       .label = spoken,
                                                       .hasError = values[error],
                                                       .onComplete = [](const std::string&) {}}))
        .disabled(values[disabled]);
}

// The digits typed start afresh when "Code" or "Digits" changes; the error and disabled
// states and the label keep them. The screen below the field follows "Error" only: the
// preview checks no code.
ui::View otpFieldPreview(const InspectorValues& values) {
    const int digits = digitCount(values);
    // The identity joins the raw code and the number of boxes, for example "428-6". Going to four
    // boxes makes it "428-4" and seeds the state again, so no more digits are held than there are
    // boxes. The content function captures the values by copy because it may run after this call
    // has returned.
    const ui::View field = BoundPreview<std::string>{
        .initial = seed(values), .content = [values, digits](ui::Binding<std::string> binding) {
            return otpFieldControl(std::move(binding), digits, values);
        }}.id(values[code] + "-" + std::to_string(digits));
    const bool hasError = values[error];
    return InScene{.component = field, .scene = [hasError](const ui::View& hero) { return otpScene(hero, hasError); }};
}

std::string otpFieldSnippet(const InspectorValues& values) {
    const int digits = digitCount(values);
    std::optional<std::string> lengthArgument;
    // Left empty at the default length; the optional entries of the list below stand for arguments
    // that may be absent.
    if (digits != defaultLength) lengthArgument = "length: " + std::to_string(digits);
    return formsCall("PelyxOTPField",
                     {constantText("code", seed(values)), lengthArgument, labelledArgument("label", values[label]),
                      values[error] ? std::optional<std::string>("hasError: true") : std::nullopt},
                     values[disabled]);
}

// The partial variant fills five of the six boxes. The one with four digits sets the length alone
// and relies on the default code "428", which leaves one box free.
ComponentDescriptor otpFieldDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-otp-field",
        .fields = {length, code, label, error, disabled},
        .variants =
            {
                {.id = "partial", .title = StudioKey("Partly entered"), .values = {code("12345")}},
                {.id = "error", .title = StudioKey("Error"), .values = {code("123456"), error(true)}},
                {.id = "four", .title = StudioKey("Four digits"), .values = {length(4)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {code("12"), disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = otpFieldPreview,
        .snippet = otpFieldSnippet,
    });
}

}  // namespace
}  // namespace otp_field_descriptor

ComponentDescriptor FormsDescriptors::otpField() { return otp_field_descriptor::otpFieldDescriptor(); }
