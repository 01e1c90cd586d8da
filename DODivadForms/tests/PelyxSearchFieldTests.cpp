/*
 * Drives a hosted search field and the searchable modifier with typed text, taps and key presses,
 * then checks the bound query, the focus and the callbacks. The text lives in an Owned value
 * outside the view: the control gets its binding, and the test reads the same value back after
 * acting through the host. Controls are found by the kit's own localized words, not by fixed
 * English labels. Callbacks record the query as they see it, so one list comparison proves how
 * often they ran, in what order, and what the text was at that moment.
 */
#include "DODivadForms/PelyxSearchField.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadForms/PelyxSearchable.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

using kit_test::Owned;

namespace {

// searchWord plays two parts: it is the accessibility label used to find the field and the
// placeholder the empty field is expected to draw.
const std::string searchWord = PelyxL10n::string(PelyxL10n::Key::search);
const std::string clearWord = PelyxL10n::string(PelyxL10n::Key::clear);
const std::string cancelWord = PelyxL10n::string(PelyxL10n::Key::cancel);

// The closures capture this, so a screen must stay where it is and outlive the host built from its
// view; the tests declare it before the host for that reason. An event is the callback's name, a
// space and the query at that moment, so "submit " with nothing after the space means the query
// was already empty.
struct SearchScreen {
    Owned<std::string> query{""};
    std::vector<std::string> events;

    ui::View view(bool showsCancel) {
        return PelyxSearchField(query.binding(), {.showsCancel = showsCancel,
                                                  .onSubmit = [this] { events.push_back("submit " + query.get()); },
                                                  .onCancel = [this] { events.push_back("cancel " + query.get()); }});
    }
};

}  // namespace

TEST(PelyxSearchFieldTests, TheClearButtonShowsWithTextAndKeepsTheFocus) {
    SearchScreen screen;
    auto host = kit_test::host(screen.view(false));
    ui::TestElement field = host->find(ui::byLabel(searchWord));
    EXPECT_TRUE(field.traits().contains(ui::AccessibilityTraits::isSearchField));
    EXPECT_TRUE(forms_test::drawsText(*host, searchWord)) << "the kit's word is the placeholder";
    EXPECT_FALSE(host->find(ui::byLabel(clearWord)).exists());
    field.typeText("tea");
    ASSERT_TRUE(host->find(ui::byLabel(clearWord)).exists());
    // The tap lands on a button, not on the text, yet the field must still hold the focus
    // afterwards so that typing can go on.
    host->find(ui::byLabel(clearWord)).tap();
    EXPECT_EQ(screen.query.get(), "");
    EXPECT_FALSE(host->find(ui::byLabel(clearWord)).exists());
    EXPECT_TRUE(field.isFocused());
    // The query is empty by now, so the recorded event also shows that Return submits an empty
    // field.
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(screen.events, std::vector<std::string>{"submit "});
    EXPECT_TRUE(field.isFocused()) << "submitting changes neither text nor focus";
}

TEST(PelyxSearchFieldTests, CancelAndEscapeClearUnfocusThenTellTheOwner) {
    SearchScreen screen;
    auto host = kit_test::host(screen.view(true));
    EXPECT_FALSE(host->find(ui::byLabel(cancelWord)).exists()) << "only while focused";
    // Typing through the element also gives it the focus, which is what brings up the Cancel
    // button checked next.
    host->find(ui::byLabel(searchWord)).typeText("matcha");
    ASSERT_TRUE(host->find(ui::byLabel(cancelWord)).exists());
    host->find(ui::byLabel(cancelWord)).tap();
    EXPECT_EQ(screen.events, std::vector<std::string>{"cancel "}) << "the text is cleared before onCancel";
    EXPECT_FALSE(host->find(ui::byLabel(searchWord)).isFocused());

    // Without a Cancel button Escape must do the same three things: empty the query, drop the
    // focus and call onCancel once, after the text is gone.
    SearchScreen quiet;
    auto escaping = kit_test::host(quiet.view(false));
    escaping->find(ui::byLabel(searchWord)).typeText("oolong");
    escaping->pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(quiet.query.get(), "");
    EXPECT_EQ(quiet.events, std::vector<std::string>{"cancel "});
    EXPECT_FALSE(escaping->find(ui::byLabel(searchWord)).isFocused());
}

TEST(PelyxSearchableTests, ListsEverySuggestionGivenAndCompletesTheField) {
    // "zzz" occurs in neither title, so seeing both suggestions proves that the modifier shows the
    // list as given; narrowing it is the caller's work.
    Owned<std::string> query("zzz");
    const std::vector<PelyxSearchSuggestion> suggestions{
        PelyxSearchSuggestion("Thé vert", "leaf"), PelyxSearchSuggestion("Café", std::nullopt, "cafe", "café crème")};
    auto host = kit_test::host(
        ui::NavigationStack(ui::Text("Teas").modifier(pelyxSearchable(query.binding(), {.suggestions = suggestions}))),
        {.windowSize = {500, 400}});
    host->find(ui::byLabel(searchWord)).focus();
    EXPECT_TRUE(host->find(ui::byText("Thé vert")).exists()) << "not narrowed by the query";
    ASSERT_TRUE(host->find(ui::byText("Café")).exists());
    // The title and the completion of this suggestion differ on purpose of the check: the tap must
    // replace "zzz" with "café crème", not with "Café".
    host->find(ui::byText("Café")).tap();
    EXPECT_EQ(query.get(), "café crème");
}

// The platform's field stands in the navigation bar, outside the content the modifier wraps:
// Return there must still reach the caller, once per press like every other field, whatever
// the field holds, and Return in a field of the content is that field's, not the search's.
TEST(PelyxSearchableTests, ReturnInTheBarsFieldSubmitsOncePerPress) {
    // The list holds the query at each onSubmit call, in order. An empty list means no call at
    // all, while a list with one empty string means one call made with an empty field.
    struct Case {
        const char* what;
        std::function<void(ui::TestHost&)> act;
        std::vector<std::string> submitted;
    };
    // The returned closure keeps its own copy of the text, so it stays valid after the argument is
    // gone.
    const auto type = [](const std::string& text) {
        return [text](ui::TestHost& host) { host.find(ui::byLabel(searchWord)).typeText(text); };
    };
    const Case cases[] = {
        {"one press",
         [&](ui::TestHost& host) {
             type("tea")(host);
             host.pressKey(ui::KeyEquivalent::return_);
         },
         {"tea"}},
        {"a held key: its press, the desktop's repeats and its release",
         [&](ui::TestHost& host) {
             type("tea")(host);
             host.holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 4);
         },
         {"tea"}},
        {"a press after a held key",
         [&](ui::TestHost& host) {
             type("tea")(host);
             host.holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 4);
             // The second text joins the first, so the query reads "tea vert". A control that
             // stayed blocked after the held key would leave only "tea" in the list.
             type(" vert")(host);
             host.pressKey(ui::KeyEquivalent::return_);
         },
         {"tea", "tea vert"}},
        {"an empty field",
         [](ui::TestHost& host) {
             host.find(ui::byLabel(searchWord)).focus();
             host.pressKey(ui::KeyEquivalent::return_);
         },
         {""}},
        {"Return in a field of the content",
         [](ui::TestHost& host) {
             host.find(ui::byLabel("Note")).typeText("x");
             host.pressKey(ui::KeyEquivalent::return_);
         },
         {}},
    };
    for (const Case& c : cases) {
        // State and host are new for each case, so no text, focus or held key carries over. The
        // values come before the host because its callback refers to them.
        Owned<std::string> query("");
        Owned<std::string> note("");
        std::vector<std::string> submitted;
        auto host = kit_test::host(
            ui::NavigationStack(ui::VStack({ui::Text("Teas"), ui::TextField("Note", note.binding())})
                                    .modifier(pelyxSearchable(
                                        query.binding(), {.onSubmit = [&] { submitted.push_back(query.get()); }}))),
            {.windowSize = {500, 400}});
        c.act(*host);
        EXPECT_EQ(submitted, c.submitted) << c.what;
        // The content case ends here: its focus belongs to the Note field, and back() on an empty
        // vector is undefined.
        if (c.submitted.empty()) continue;
        EXPECT_TRUE(host->find(ui::byLabel(searchWord)).isFocused()) << c.what << ": submitting keeps the focus";
        EXPECT_EQ(query.get(), c.submitted.back()) << c.what << ": and the text";
    }
}
