/*
 * Checks the SwiftUI-style source text that the feedback descriptors write for toasts, alerts,
 * banners, badges and progress indicators. Table rows hold a case name, a descriptor builder, a
 * variant, field changes laid over that variant and the expected snippet, and expectSnippets takes
 * the whole table. For toasts and alerts, two helpers rebuild the fixed text around the part that
 * varies, so a row spells out just the call or its arguments. The last test has no expected text
 * and instead compares two snippets from the same descriptor.
 */
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"

#include <gtest/gtest.h>

#include "support/DescriptorTestSupport.h"

namespace feedback_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;
using namespace FeedbackDescriptors;

// The comment line, indentation and line breaks are part of the expected text, so a change to the
// generated wrapper has to be repeated here once for all toast rows. The host modifier goes last,
// without a newline after it; the default has no placement argument, and the row for the top
// placement passes its own.
std::string toastSnippet(const std::string& call, const std::string& host = ".pelyxToastHost(toasts)") {
    return "// In a real view, keep the centre in @State and apply the host once near the root of the scene.\n"
           "let toasts = PelyxToastCenter()\n"
           "PelyxButton(\"Show toast\", systemImage: \"bell\") {\n"
           "    toasts.show(" +
           call +
           ")\n"
           "}\n"
           ".frame(maxWidth: .infinity, minHeight: 240)\n" +
           host;
}

TEST(FeedbackDescriptorsTests, ToastSnippetShowsTheConfiguredToastFromAButton) {
    expectSnippets({
        {"toast defaults",
         &toast,
         "",
         {},
         toastSnippet("PelyxToast(\"Saved to Drafts\", systemImage: \"checkmark.circle\", action: "
                      "PelyxToastAction(\"Undo\") { })")},
        {"toast without action",
         &toast,
         "action",
         {},
         toastSnippet("PelyxToast(\"Link copied\", systemImage: \"link\")")},
        {"toast persistent with title and action",
         &toast,
         "persistent",
         {{"action", V::bool_(true)}},
         toastSnippet(
             "PelyxToast.persistent(\"You are offline\", title: \"Connection\", systemImage: \"wifi.slash\", action: "
             "PelyxToastAction(\"Undo\") { })")},
        {"toast on top",
         &toast,
         "top",
         {{"action", V::bool_(false)}},
         toastSnippet("PelyxToast(\"Saved to Drafts\", systemImage: \"checkmark.circle\")",
                      ".pelyxToastHost(toasts, placement: .top)")},
        {"toast empty message and symbol, escaped title",
         &toast,
         "",
         {{"message", V::text("")},
          {"symbol", V::text("")},
          {"title", V::text("Say \"hi\" \\ now")},
          {"action", V::bool_(false)}},
         toastSnippet("PelyxToast(\"\", title: \"Say \\\"hi\\\" \\\\ now\")")},
    });
}

// Takes the arguments in the order in which they should appear, each already written as "name:
// value".
std::string alertSnippet(const std::vector<std::string>& arguments) {
    std::string joined;
    // The separator goes before each argument but the first, so no comma trails the last one. Its
    // eight spaces must match the indent in front of the joined text below: a title and a message
    // become two lines that start in the same column.
    for (std::size_t index = 0; index < arguments.size(); ++index)
        joined += (index > 0 ? ",\n        " : "") + arguments[index];
    return "// Bind the alert to your own @State PelyxAlert? and set it from the button.\n"
           "PelyxButton(\"Show alert\", systemImage: \"exclamationmark.bubble\") { }\n"
           "    .pelyxAlert(.constant(PelyxAlert(\n"
           "        " +
           joined + "\n    )))";
}

// Arguments come in the order title, message, style, buttons. An empty message is left out but an
// empty title is still written, and an alert with just the OK button has no buttons argument. Only
// the three-button variant names .cancel(); the rows with Delete alone leave it out, although the
// inline preview draws a Cancel button beside it.
TEST(FeedbackDescriptorsTests, AlertSnippetPutsEachArgumentOfTheDialogOnItsOwnLine) {
    expectSnippets({
        {"alert defaults",
         &alert,
         "",
         {},
         alertSnippet({"title: \"Delete this draft?\"",
                       "message: \"\u201cBudget 2027\u201d will be removed from every device. This cannot be undone.\"",
                       "buttons: [.destructive(\"Delete\") { }]"})},
        {"alert unsaved changes",
         &alert,
         "unsaved",
         {},
         alertSnippet({"title: \"Save changes?\"",
                       "message: \"Your edits to \u201cBudget 2027\u201d will be lost otherwise.\"",
                       "buttons: [PelyxAlertButton(\"Save\") { }, .destructive(\"Discard\") { }, .cancel()]"})},
        {"alert OK only",
         &alert,
         "ok",
         {},
         alertSnippet({"title: \"Export finished\"", "message: \"The file was written to Documents.\""})},
        {"alert confirmation",
         &alert,
         "confirmation",
         {},
         alertSnippet({"title: \"Delete this draft?\"", "message: \"This cannot be undone.\"", "style: .confirmation",
                       "buttons: [.destructive(\"Delete\") { }]"})},
        {"alert empty title and message",
         &alert,
         "ok",
         {{"title", V::text("")}, {"message", V::text("")}},
         alertSnippet({"title: \"\""})},
    });
}

// The severity is always the first, unnamed argument, followed by title, message, action and
// onDismiss; the last three are written only when set. The final row turns both buttons on over
// the success variant, which fixes their order and shows that the missing message leaves no gap.
TEST(FeedbackDescriptorsTests, BannerSnippetNamesTheSeverityAndOnlyTheButtonsAskedFor) {
    expectSnippets({
        {"banner defaults",
         &banner,
         "",
         {},
         "PelyxBanner(.information, title: \"Maintenance on Sunday\", message: \"The service will be read-only from "
         "2:00 to 4:00.\")"},
        {"banner success", &banner, "success", {}, "PelyxBanner(.success, title: \"Payment received\")"},
        {"banner warning",
         &banner,
         "warning",
         {},
         "PelyxBanner(.warning, title: \"Your card expires soon\", message: \"Update your payment method before the "
         "end of the month.\", "
         "onDismiss: { })"},
        {"banner error",
         &banner,
         "error",
         {},
         "PelyxBanner(.error, title: \"Synchronisation failed\", message: \"The server did not answer.\", action: "
         "PelyxBannerAction(\"Retry\") { })"},
        {"banner quoted title, both buttons",
         &banner,
         "success",
         {{"title", V::text("\"Done\"")}, {"action", V::bool_(true)}, {"dismissible", V::bool_(true)}},
         "PelyxBanner(.success, title: \"\\\"Done\\\"\", action: PelyxBannerAction(\"Retry\") { }, onDismiss: { })"},
    });
}

// Neutral is what the text form assumes, so it is left out there, but the status form writes it.
// Counts are passed on as configured: 150 stays 150 because capping is the badge's own work, and 0
// is still written.
TEST(FeedbackDescriptorsTests, BadgeSnippetWritesTheToneOnlyWhereItDiffersFromTheFormsDefault) {
    expectSnippets({
        {"badge defaults", &badge, "", {}, "PelyxBadge(\"New\", tone: .accent)"},
        {"badge count", &badge, "count", {}, "PelyxBadge(count: 7)"},
        {"badge capped count, passed uncapped", &badge, "capped", {}, "PelyxBadge(count: 150)"},
        {"badge status", &badge, "status", {}, "PelyxBadge(status: \"Online\", tone: .success)"},
        {"badge count zero", &badge, "count", {{"count", V::number(0)}}, "PelyxBadge(count: 0)"},
        {"badge count with its tone",
         &badge,
         "count",
         {{"tone", V::choice("warning")}},
         "PelyxBadge(count: 7, tone: .warning)"},
        {"badge neutral text", &badge, "", {{"tone", V::choice("neutral")}}, "PelyxBadge(\"New\")"},
        {"badge empty text", &badge, "", {{"label", V::text("")}}, "PelyxBadge(\"\", tone: .accent)"},
        {"badge neutral status keeps its tone",
         &badge,
         "status",
         {{"tone", V::choice("neutral")}},
         "PelyxBadge(status: \"Online\", tone: .neutral)"},
    });
}

// The steps style is decided before the indeterminate toggle, so with both set the step form is
// written. Hiding the percentage becomes showsPercent: false with a value, showsCount: false with
// steps, and nothing at all when indeterminate. An empty label drops its argument, which can leave
// a bare PelyxProgress().
TEST(FeedbackDescriptorsTests, ProgressSnippetPicksTheFormFromTheStyleAndTheIndeterminateToggle) {
    // A step is a quarter, so the expected number is percent / 25 rounded to the nearest whole: 30
    // gives 1.2 and step 1, 10 gives 0.4 and step 0, 15 gives 0.6 and step 1, 100 gives step 4.
    expectSnippets({
        {"progress defaults", &progress, "", {}, "PelyxProgress(\"Uploading sample.pdf\", value: 30, total: 100)"},
        {"progress circular",
         &progress,
         "circular",
         {},
         "PelyxProgress(\"Storage used\", value: 80, total: 100, style: .circular)"},
        {"progress ring",
         &progress,
         "ring",
         {},
         "PelyxProgress(\"Storage used\", value: 80, total: 100, style: .ring)"},
        {"progress indeterminate", &progress, "indeterminate", {}, "PelyxProgress(\"Connecting\")"},
        {"progress cancellable",
         &progress,
         "cancellable",
         {},
         "PelyxProgress(\"Uploading sample.pdf\", value: 30, total: 100, onCancel: { })"},
        {"progress steps",
         &progress,
         "",
         {{"style", V::choice("steps")}},
         "PelyxProgress(\"Uploading sample.pdf\", step: 1, of: 4)"},
        {"progress steps ignore indeterminate",
         &progress,
         "indeterminate",
         {{"style", V::choice("steps")}, {"label", V::text("")}},
         "PelyxProgress(step: 1, of: 4)"},
        {"progress steps at 100 without count",
         &progress,
         "",
         {{"style", V::choice("steps")}, {"percent", V::number(100)}, {"showsPercent", V::bool_(false)}},
         "PelyxProgress(\"Uploading sample.pdf\", step: 4, of: 4, showsCount: false)"},
        {"progress steps at 10 round down",
         &progress,
         "",
         {{"style", V::choice("steps")}, {"percent", V::number(10)}},
         "PelyxProgress(\"Uploading sample.pdf\", step: 0, of: 4)"},
        {"progress steps at 15 round up",
         &progress,
         "",
         {{"style", V::choice("steps")}, {"percent", V::number(15)}},
         "PelyxProgress(\"Uploading sample.pdf\", step: 1, of: 4)"},
        {"progress without percentage",
         &progress,
         "",
         {{"showsPercent", V::bool_(false)}, {"label", V::text("")}},
         "PelyxProgress(value: 30, total: 100, showsPercent: false)"},
        {"progress indeterminate without percentage",
         &progress,
         "indeterminate",
         {{"showsPercent", V::bool_(false)}, {"style", V::choice("circular")}},
         "PelyxProgress(\"Connecting\", style: .circular)"},
        {"progress with nothing to say", &progress, "indeterminate", {{"label", V::text("")}}, "PelyxProgress()"},
    });
}

// The snippet code has a fallback for a field that is absent, and the descriptor declares a
// default for the same field. If the two drift apart, a partly filled set of values would produce
// a different snippet from the one the inspector starts with.
TEST(FeedbackDescriptorsTests, ValuesWithoutTheFieldsReadTheFieldDefaults) {
    // Runs over whatever builders() returns, so a descriptor added to that list is covered without
    // a new row; the id in the failure message tells which one differs.
    for (const DescriptorBuilder builder : builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

}  // namespace

}  // namespace feedback_descriptors_tests
