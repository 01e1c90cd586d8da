/*
 * Connects a six-digit code field to a check against a fixed code. A completed entry goes through
 * onComplete to verify, which sets an error flag and a message; body passes both back to the field
 * and the status line. A change handler lowers the flag once digits are taken away. The four-digit
 * and disabled fields stand apart, with completion handlers that do nothing.
 */
#include "DODivadExamples/PelyxOTPFieldExample.h"

#include <string>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleColumn.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadForms/PelyxOTPField.h"
#include "DODivadForms/PelyxOTPSanitizer.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxOTPFieldExample>);

namespace {

using example_texts::key;

// Needs exactly demoLength digits, because verify compares whole strings. The constructor's start
// message repeats the code and its length as text, so change them together.
constexpr const char* demoCode = "739152";
// The demo code as a message or a web page would write it; the field keeps its digits.
constexpr const char* pastedCode = "739 152";
// Shared by the field, the simulated paste and the test that ends the error look, which keeps the
// three in step.
constexpr int demoLength = 6;

// Checks a completed six-digit code against the demo code (exactly).
void verify(const std::string& code, const ui::State<std::string>& status, const ui::State<bool>& rejected) {
    // Both states are set on every check, so a right code after a wrong one also lowers the flag.
    // "739153" raises it; "739152" lowers it and reports the code as accepted.
    const bool isWrong = code != demoCode;
    rejected.set(isWrong);
    status.set(isWrong ? "That code is not valid. Try again." : "Code accepted.");
}

ui::View statusLine(const std::string& status, bool isRejected) {
    // The flag changes just the symbol. After a digit is deleted, the info symbol can therefore
    // stand beside the message of the last check.
    return ui::View(ui::Label(ui::Text(status), ui::Image::system(isRejected ? "xmark.octagon" : "info.circle")))
        .font(ui::Font::callout)
        .foregroundStyle(ui::ShapeStyle::secondary);
}

}  // namespace

PelyxOTPFieldExample::PelyxOTPFieldExample()
    : code_(), shortCode_(), status_("Enter the 6-digit demo code 739152."), rejected_(false) {}

ui::View PelyxOTPFieldExample::body(ui::Context& cx) const {
    const auto code = cx.state("code", code_);
    const auto shortCode = cx.state("shortCode", shortCode_);
    const auto status = cx.state("status", status_);
    const auto rejected = cx.state("rejected", rejected_);

    const ui::View demoField =
        ui::View(PelyxOTPField(code.binding(), {.length = demoLength,
                                                .hasError = rejected.get(),
                                                .onComplete =
                                                    [status, rejected](const std::string& completed) {
                                                        verify(completed, status, rejected);
                                                    }}))
            // Taking digits away ends the error look; the message stays until the next code.
            .onChange<std::string>(code.get(), [rejected](const std::string&, const std::string& changed) {
                // After a rejected "739153", deleting one digit leaves five, and 5 <= 5 lowers the
                // flag. An entry that still has six digits keeps the verdict verify gave it.
                if (fnd::graphemeCount(changed) <= demoLength - 1) rejected.set(false);
            });

    // The paste button writes the state itself, so it runs the text through the sanitizer first.
    // Clear sets the code alone: the flag follows through the change handler, and the message is
    // not touched.
    return exampleColumn(
        20, {
                demoField,
                statusLine(status.get(), rejected.get()),
                ui::HStack(ui::VerticalAlignment::center, std::nullopt,
                           {ui::Button(key("Simulate paste \u201c739 152\u201d"),
                                       [code] { code.set(PelyxOTPSanitizer::sanitize(pastedCode, demoLength)); }),
                            ui::Button(key("Clear"), [code] { code.set(""); })}),
                example_texts::heading("Four digits"),
                PelyxOTPField(shortCode.binding(),
                              {.length = 4, .label = key("PIN"), .onComplete = [](const std::string&) {}}),
                example_texts::heading("Disabled"),
                ui::View(PelyxOTPField(ui::Binding<std::string>::constant("12"),
                                       {.length = 4, .onComplete = [](const std::string&) {}}))
                    .disabled(true),
            });
}
