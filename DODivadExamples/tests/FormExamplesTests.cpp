// The text field, secure field, search field, one-time-code and text area examples, driven as a
// person would: forms filled with good and bad input, searches left to finish or cut short.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxOTPFieldExample.h"
#include "DODivadExamples/PelyxSearchFieldExample.h"
#include "DODivadExamples/PelyxSecureFieldExample.h"
#include "DODivadExamples/PelyxTextAreaExample.h"
#include "DODivadExamples/PelyxTextFieldExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;

// Looked up while the program's globals are set up, not inside a test, so the text stays fixed for
// the run. The two messages below belong to the example and must match its wording exactly.
const std::string requiredMessage = PelyxL10n::string(PelyxL10n::Key::fieldRequired);
const std::string takenMessage = "This username is already taken.";
const std::string addressMessage = "Enter an address such as mira.okafor@example.com";

// What a field whose rules require it is called by assistive technologies.
std::string requiredField(const std::string& label) {
    // A required field is found by its label with the kit's word for required after it, an
    // optional one such as Username by the bare label. A field that gains or loses its rule must
    // therefore be looked up differently in the tests.
    return label + ", " + PelyxL10n::string(PelyxL10n::Key::required);
}

// Selects everything in the field and types `text` over it.
void replaceText(ui::TestHost& host, const std::string& field, const std::string& text) {
    host.find(ui::byLabel(field)).focus();
    host.pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    // Deleting the selection is a step of its own so that an empty text also clears the field;
    // without it, nothing would be typed and the old text would stay. The field keeps the focus
    // afterwards, so a test that needs the edit finished has to leave the field itself.
    host.pressKey(ui::KeyEquivalent::delete_);
    if (!text.empty()) host.typeText(text);
}

// Looks for displayed text, not for labels or field values; what a field holds is read through its
// value instead.
bool shows(ui::TestHost& host, const std::string& text) { return host.find(ui::byText(text)).exists(); }

// --- Text field ------------------------------------------------------------------------------

TEST(TextFieldExample, OpensWithOnlyTheTakenUsernameComplaining) {
    auto host = example_test::host(PelyxTextFieldExample());
    EXPECT_TRUE(shows(*host, takenMessage));
    EXPECT_FALSE(shows(*host, requiredMessage)) << "name and e-mail wait until they have been edited";
    EXPECT_EQ(host->find(ui::byLabel("Username")).value(), "taken");
    EXPECT_TRUE(host->find(ui::bySymbol("envelope")).exists());
    EXPECT_TRUE(shows(*host, "Used only for the receipt."));
}

TEST(TextFieldExample, TheUsernameIsTakenOnlyWhenItMatchesExactlyAndIsHeldToTwelveCharacters) {
    struct Case {
        std::string handle;
        std::string message;  // "" for none
    };
    const std::string tooLong = PelyxL10n::format(PelyxL10n::Key::fieldTooLong, {12});
    // A capital letter or a trailing space is enough to differ from the taken name. The limit of
    // twelve is tried from both sides: mira_okafor12 has 13 characters and is too long,
    // mira_okafor1 has 12 and just fits. An empty username draws no message, as the field is not
    // required.
    const std::vector<Case> cases{
        {"taken", takenMessage},    {"Taken", ""},        {"taken ", ""},
        {"mira_okafor12", tooLong}, {"mira_okafor1", ""}, {"", ""},
    };
    auto host = example_test::host(PelyxTextFieldExample());
    for (const Case& c : cases) {
        replaceText(*host, "Username", c.handle);
        // Both messages are compared for every row, so the expected one must be shown and the
        // other must not, and a row without a message demands that neither is there. As all rows
        // share one host, a message has to go as well as come.
        EXPECT_EQ(shows(*host, takenMessage), c.message == takenMessage) << '"' << c.handle << '"';
        EXPECT_EQ(shows(*host, tooLong), c.message == tooLong) << '"' << c.handle << '"';
    }
}

TEST(TextFieldExample, ReturnInTheNameMovesOnToTheEmailAndFinishesTheName) {
    auto host = example_test::host(PelyxTextFieldExample());
    // One character is below the name's minimum of two, but the message waits for the end of the
    // edit: it is absent while typing and there after Return.
    host->find(ui::byLabel(requiredField("Full name"))).typeText("M");
    EXPECT_FALSE(shows(*host, PelyxL10n::format(PelyxL10n::Key::fieldTooShort, {2})));
    host->pressKey(ui::KeyEquivalent::return_);
    // The move that Return starts is not expected to be complete at once, so focus is read only
    // after these updates.
    host->update();
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel(requiredField("Email"))).isFocused());
    EXPECT_TRUE(shows(*host, PelyxL10n::format(PelyxL10n::Key::fieldTooShort, {2})));

    // Text typed into the host goes to whatever has the focus. These letters landing in the
    // e-mail, with the name still M, confirm the move a second way.
    host->typeText("ira");
    EXPECT_EQ(host->find(ui::byLabel(requiredField("Full name"))).value(), "M");
    EXPECT_EQ(host->find(ui::byLabel(requiredField("Email"))).value(), "ira");
}

TEST(TextFieldExample, TheEmailNeedsAnAtSignAndAFullStopAndIsRequiredWhenLeftEmpty) {
    struct Case {
        std::string address;
        std::string message;
    };
    // The rule asks for both signs but not for their order: mira.okafor@example passes on the full
    // stop before the at sign, while mira@example has none and fails. An empty address gets the
    // required message alone, not the address message as well.
    const std::vector<Case> cases{
        {"mira@example", addressMessage},
        {"mira.okafor@example", ""},
        {"mira.okafor", addressMessage},
        {"x.y@z", ""},
        {"a@b.c", ""},
        {"", requiredMessage},
    };
    auto host = example_test::host(PelyxTextFieldExample());
    for (const Case& c : cases) {
        replaceText(*host, requiredField("Email"), c.address);
        // Leaving the field ends the edit, which the e-mail's messages wait for; the username's
        // appear without this step. The name is not edited in this test, so a required message
        // found here is the e-mail's.
        host->pressTab();
        EXPECT_EQ(shows(*host, addressMessage), c.message == addressMessage) << '"' << c.address << '"';
        EXPECT_EQ(shows(*host, requiredMessage), c.message == requiredMessage) << '"' << c.address << '"';
    }
}

TEST(TextFieldExample, TheButtonFocusesTheEmailAndTheAccountCannotBeEdited) {
    auto host = example_test::host(PelyxTextFieldExample());
    host->find(ui::byLabel("Focus the email field")).tap();
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel(requiredField("Email"))).isFocused());

    ui::TestElement account = host->find(ui::byLabel("Account"));
    EXPECT_FALSE(account.isEnabled());
    // A disabled field has to ignore both the tap and the typing after it. The focus was last in
    // the e-mail field, so the check is on the account's own value and not on where the letter
    // went.
    account.tap();
    host->typeText("x");
    EXPECT_EQ(host->find(ui::byLabel("Account")).value(), "Read-only value");
}

// --- Secure field ----------------------------------------------------------------------------

TEST(SecureFieldExample, TheNewPasswordIsCheckedFromTheStartAndItsLengthCounted) {
    auto host = example_test::host(PelyxSecureFieldExample());
    // The minimum is twelve characters: correcthors has 11 and still fails, and the letter typed
    // next makes 12 and clears the message. Before that, the single required message on the screen
    // is the new password's own, shown without any edit.
    const std::string tooShort = PelyxL10n::format(PelyxL10n::Key::fieldTooShort, {12});
    EXPECT_EQ(host->count(ui::byText(requiredMessage)), 1u) << "the current password waits for its edit";
    EXPECT_TRUE(shows(*host, "New password length: 0"));

    host->find(ui::byLabel(requiredField("New password"))).typeText("correcthors");
    EXPECT_TRUE(shows(*host, tooShort));
    EXPECT_TRUE(shows(*host, "New password length: 11"));
    host->typeText("e");
    EXPECT_FALSE(shows(*host, tooShort));
    EXPECT_FALSE(shows(*host, requiredMessage));
    EXPECT_TRUE(shows(*host, "New password length: 12"));

    // A family emoji joined from four people is one character.
    replaceText(*host, requiredField("New password"), "a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466b");
    // The length counts what a reader sees as characters: a, the family and b. The same text is 9
    // code points and 27 bytes in UTF-8, so a count of either would show here.
    EXPECT_TRUE(shows(*host, "New password length: 3"));
}

TEST(SecureFieldExample, OnlyTheNewPasswordAndThePinCanBeRevealed) {
    auto host = example_test::host(PelyxSecureFieldExample());
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::showPassword))), 2u);
    EXPECT_EQ(host->count(ui::bySymbol("eye")), 2u);
}

TEST(SecureFieldExample, AnyPinIsRejectedUntilItIsDeleted) {
    const std::string rejected = "Demo: this PIN is always rejected.";
    auto host = example_test::host(PelyxSecureFieldExample());
    EXPECT_FALSE(shows(*host, rejected));
    // A single digit is enough for the rejection, and emptying the field ends it, both without
    // leaving the field.
    host->find(ui::byLabel("Device PIN")).typeText("4");
    EXPECT_TRUE(shows(*host, rejected));
    host->pressKey(ui::KeyEquivalent::delete_);
    EXPECT_FALSE(shows(*host, rejected));

    // Typing and deleting counts as an edit and Tab ends it, so the current password now reports
    // that it is empty. The other of the two messages is the new password's, there since the
    // screen opened.
    host->find(ui::byLabel(requiredField("Current password"))).typeText("x");
    host->pressKey(ui::KeyEquivalent::delete_);
    host->pressTab();
    EXPECT_EQ(host->count(ui::byText(requiredMessage)), 2u) << "the current password, once left empty";
}

// --- Search field ----------------------------------------------------------------------------

const std::vector<std::string> allDrinks{"Café crème",       "Cafetière italienne", "Thé vert",
                                         "Théière en fonte", "Chocolat chaud",      "Citronnade",
                                         "Eau pétillante",   "Jus d\u2019orange"};

const std::string searchDrinks = "Search drinks";

// The drinks the debounced section lists: with the inline field empty, each of those is shown
// twice, once in each section.
std::vector<std::string> debouncedResults(ui::TestHost& host) {
    // Holds only while the inline field is empty: its section then lists every drink once, so a
    // second showing comes from the debounced section. The answer follows the order of allDrinks,
    // not that of the screen, so comparisons check which drinks are listed and not how they are
    // sorted.
    std::vector<std::string> found;
    for (const std::string& drink : allDrinks)
        if (host.count(ui::byText(drink)) == 2) found.push_back(drink);
    return found;
}

bool isSearching(ui::TestHost& host) {
    // Any progress indicator on the screen counts, whichever field caused it. That is what lets
    // the inline field's test show that it starts no search either.
    return host.find(ui::byRole(ui::AccessibilityRole::progressIndicator)).exists();
}

std::unique_ptr<ui::TestHost> searchHost() {
    return example_test::host(PelyxSearchFieldExample(), {.size = {700, 900}});
}

TEST(SearchFieldExample, OpensWithEveryDrinkAndNothingUnderWay) {
    auto host = searchHost();
    EXPECT_EQ(debouncedResults(*host), allDrinks);
    EXPECT_FALSE(isSearching(*host));
    EXPECT_TRUE(shows(*host, "Drinks"));
    EXPECT_EQ(host->find(ui::byLabel(searchDrinks)).value(), "");
}

TEST(SearchFieldExample, AnswersEachQueryAfterTheDebounceAndTheSimulatedSearch) {
    struct Case {
        std::string query;
        std::vector<std::string> results;
    };
    // Case and accents are ignored, so CAFE finds Café crème, and the query may be part of a word,
    // as in Cafetière. A space is not trimmed away: it keeps the seven drinks with a space in
    // their name and drops Citronnade. Apostrophes are told apart, so the straight one finds
    // nothing and the curly one finds the orange juice.
    const std::vector<Case> cases{
        {"café", {"Café crème", "Cafetière italienne"}},
        {"CAFE", {"Café crème", "Cafetière italienne"}},
        {"cafe", {"Café crème", "Cafetière italienne"}},
        {"thé", {"Thé vert", "Théière en fonte"}},
        {"eau", {"Eau pétillante"}},
        {" ",
         {"Café crème", "Cafetière italienne", "Thé vert", "Théière en fonte", "Chocolat chaud", "Eau pétillante",
          "Jus d\u2019orange"}},
        {"d'orange", {}},
        {"d\u2019orange", {"Jus d\u2019orange"}},
        {"xyz", {}},
    };
    auto host = searchHost();
    for (const Case& c : cases) {
        replaceText(*host, searchDrinks, c.query);
        // These 400 ms have to cover both the pause after typing and the simulated search. If
        // either grew longer in the example, the indicator would still be there at the next check.
        host->advance(400ms);
        EXPECT_FALSE(isSearching(*host)) << c.query;
        EXPECT_EQ(debouncedResults(*host), c.results) << '"' << c.query << '"';
        EXPECT_EQ(shows(*host, "No results"), c.results.empty()) << '"' << c.query << '"';
    }
    replaceText(*host, searchDrinks, "");
    host->advance(400ms);
    EXPECT_EQ(debouncedResults(*host), allDrinks) << "clearing the field brings every drink back";
}

TEST(SearchFieldExample, TypingRunsOneSearchAfterTheLastKeystrokeWithTheIndicatorShownUntilThen) {
    auto host = searchHost();
    // Keys fall at 0, 100 and 200 ms. At 590 ms, 390 after the last key, the search still runs and
    // the list is untouched; at 610 ms it has answered. A search for c alone, started by the first
    // key, would have answered by about 400 ms and dropped drinks such as Eau pétillante.
    host->find(ui::byLabel(searchDrinks)).typeText("c");
    EXPECT_TRUE(isSearching(*host));
    host->advance(100ms);
    host->typeText("a");
    host->advance(100ms);
    host->typeText("f");
    host->advance(390ms);
    EXPECT_TRUE(isSearching(*host));
    EXPECT_EQ(debouncedResults(*host), allDrinks) << "no search for \"c\" or \"ca\" answered on the way";
    host->advance(20ms);
    EXPECT_FALSE(isSearching(*host));
    EXPECT_EQ(debouncedResults(*host), (std::vector<std::string>{"Café crème", "Cafetière italienne"}));
}

TEST(SearchFieldExample, SuggestionsAreOfferedOnlyForAnEmptyQueryAndHotDrinksSearchesChaud) {
    auto host = searchHost();
    host->find(ui::byLabel(searchDrinks)).focus();
    for (const char* title : {"café", "thé", "Hot drinks"}) EXPECT_TRUE(shows(*host, title)) << title;
    EXPECT_TRUE(host->find(ui::bySymbol("cup.and.saucer")).exists());

    // The suggestion's title and its query differ: choosing Hot drinks puts chaud into the field,
    // which then goes through the same pause and search as typed text.
    host->find(ui::byText("Hot drinks")).tap();
    EXPECT_EQ(host->find(ui::byLabel(searchDrinks)).value(), "chaud");
    EXPECT_FALSE(shows(*host, "Hot drinks")) << "no suggestions while the query has text";
    host->advance(400ms);
    EXPECT_EQ(debouncedResults(*host), (std::vector<std::string>{"Chocolat chaud"}));
}

TEST(SearchFieldExample, TheInlineFieldFiltersItsSectionAtOnce) {
    auto host = searchHost();
    // Clicked into, as a person would: the list around it takes focus first by keyboard.
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::search))).tap();
    host->typeText("ÉAU");
    // No time is advanced, so the inline filter must answer at once, capitals included. Eau
    // pétillante still appears once in each section, while Café crème falls from 2 to 1 because
    // the inline section has dropped it.
    EXPECT_EQ(host->count(ui::byText("Eau pétillante")), 2u);
    EXPECT_EQ(host->count(ui::byText("Café crème")), 1u) << "only the debounced section keeps it";
    EXPECT_FALSE(isSearching(*host)) << "the inline field starts no search";
}

TEST(SearchFieldExample, LeavingTheScreenStopsTheSearchInFlight) {
    auto host = searchHost();
    host->find(ui::byLabel(searchDrinks)).typeText("eau");
    // An answer takes close to 400 ms, so at 100 ms the search is still under way when the screen
    // is replaced.
    host->advance(100ms);
    host->setRootView(ui::Text("Elsewhere"));
    host->update();
    // One second is ample for the abandoned search to have answered, and running the clock until
    // idle carries out whatever still waits. Only then does the screen come back, and it must open
    // as new: no indicator, and every drink rather than the one that eau finds.
    host->advance(1s);
    host->clock().runUntilIdle();
    host->setRootView(PelyxSearchFieldExample());
    host->update();
    EXPECT_FALSE(isSearching(*host));
    EXPECT_EQ(debouncedResults(*host), allDrinks);
}

// --- One-time code -----------------------------------------------------------------------------

const std::string codeLabel = PelyxL10n::string(PelyxL10n::Key::verificationCode);
const std::string prompting = "Enter the 6-digit demo code 739152.";
const std::string notValid = "That code is not valid. Try again.";
const std::string accepted = "Code accepted.";

std::string digitsEntered(int count, int length) {
    // The count of digits comes first, then the number of boxes. The field reports this phrase as
    // its value, so it tells how many digits are in but not which.
    return PelyxL10n::format(PelyxL10n::Key::codeDigitsEntered, {count, length});
}

// The status line: its text and its symbol.
std::pair<std::string, std::string> formStatus(ui::TestHost& host) {
    // Tries the three messages in turn and returns the first one shown, with the symbol of the
    // element labelled by that same text. If none is shown both parts are empty, which equals no
    // expected status. A new message in the example has to be added to this list to be recognised.
    for (const std::string& text : {prompting, notValid, accepted}) {
        if (host.find(ui::byText(text)).exists()) return {text, host.find(ui::byLabel(text)).symbolName()};
    }
    return {"", ""};
}

TEST(OTPFieldExample, OpensAskingForTheDemoCode) {
    auto host = example_test::host(PelyxOTPFieldExample());
    EXPECT_EQ(formStatus(*host), std::make_pair(prompting, std::string("info.circle")));
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), digitsEntered(0, 6));
}

TEST(OTPFieldExample, TheSimulatedPasteFillsTheBoxesAndIsAccepted) {
    auto host = example_test::host(PelyxOTPFieldExample());
    // The text has a space in the middle, yet exactly six digits must arrive. They all differ, so
    // each lookup in the loop below asks for another digit.
    host->find(ui::byLabel("Simulate paste \u201c739 152\u201d")).tap();
    host->update();
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), digitsEntered(6, 6));
    for (const char* digit : {"7", "3", "9", "1", "5", "2"}) EXPECT_TRUE(shows(*host, digit)) << digit;
    EXPECT_EQ(formStatus(*host), std::make_pair(accepted, std::string("info.circle")));

    // Pasting the same code again is no change and no new check.
    host->find(ui::byLabel("Simulate paste \u201c739 152\u201d")).tap();
    host->update();
    EXPECT_EQ(formStatus(*host).first, accepted);

    host->find(ui::byLabel("Clear")).tap();
    host->update();
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), digitsEntered(0, 6));
    EXPECT_EQ(formStatus(*host).first, accepted) << "clearing keeps the last message";
}

TEST(OTPFieldExample, AWrongCodeIsRejectedAndDeletingADigitEndsTheErrorButNotTheMessage) {
    auto host = example_test::host(PelyxOTPFieldExample());
    host->find(ui::byLabel(codeLabel)).typeText("123456");
    host->update();
    EXPECT_EQ(formStatus(*host), std::make_pair(notValid, std::string("xmark.octagon")));

    // Message and symbol follow different things. The text stays from the last check, while the
    // error symbol goes as soon as a digit is deleted; completing the code again, here as 123452,
    // brings a new check and the error symbol back.
    host->pressKey(ui::KeyEquivalent::delete_);
    host->update();
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), digitsEntered(5, 6));
    EXPECT_EQ(formStatus(*host), std::make_pair(notValid, std::string("info.circle")));

    host->typeText("2");
    host->update();
    EXPECT_EQ(formStatus(*host), std::make_pair(notValid, std::string("xmark.octagon"))) << "123452 is wrong too";
    // A digit is deleted first so that there is room for one more. With all six in place the
    // letter could be turned away merely because the field is full.
    host->pressKey(ui::KeyEquivalent::delete_);
    host->typeText("a");
    EXPECT_EQ(host->find(ui::byLabel(codeLabel)).value(), digitsEntered(5, 6)) << "letters are not digits";
    replaceText(*host, codeLabel, "739152");
    host->update();
    EXPECT_EQ(formStatus(*host), std::make_pair(accepted, std::string("info.circle")));
}

TEST(OTPFieldExample, ThePinCompletesSilentlyAndTheDisabledFieldKeepsItsTwoDigits) {
    auto host = example_test::host(PelyxOTPFieldExample());
    host->find(ui::byLabel("PIN")).typeText("4821");
    host->update();
    EXPECT_EQ(host->find(ui::byLabel("PIN")).value(), digitsEntered(4, 4));
    EXPECT_EQ(formStatus(*host).first, prompting) << "the PIN is not the demo code's business";

    // The code field and the disabled one share the kit's label, so the second is told apart by
    // its index, 1. The test stops here if the count is wrong, as the lookups by index below would
    // mean nothing.
    ASSERT_EQ(host->count(ui::byLabel(codeLabel)), 2u);
    ui::TestElement disabled = host->find(ui::byLabel(codeLabel), 1);
    EXPECT_FALSE(disabled.isEnabled());
    EXPECT_EQ(disabled.value(), digitsEntered(2, 4));
    disabled.tap();
    host->typeText("9");
    EXPECT_EQ(host->find(ui::byLabel(codeLabel), 1).value(), digitsEntered(2, 4));
}

// --- Text area ---------------------------------------------------------------------------------

const std::string feedbackError = "Please write at least 20 characters.";
// Kept here for its length: 45 bytes in UTF-8 but 33 characters, since the first two emoji take 4
// bytes each and the map takes 7 with its variation selector. The counter must show 33/40, whereas
// a count of bytes would already be over the limit.
const std::string bio = "Hiking \U0001F97E, bread \U0001F35E and old maps \U0001F5FA\uFE0F.";

TEST(TextAreaExample, OpensWithAPlaceholderACountedBioAndTooShortFeedback) {
    auto host = example_test::host(PelyxTextAreaExample(), {.size = {600, 900}});
    EXPECT_EQ(bio.size(), 45u);
    EXPECT_TRUE(shows(*host, "Anything the team should know before the visit"));
    EXPECT_TRUE(shows(*host, "Visible to your team only."));
    EXPECT_TRUE(shows(*host, "33/40"));
    // Nine characters are fewer than the twenty asked for, which is why the feedback's error is
    // there as soon as the screen opens.
    EXPECT_TRUE(shows(*host, "9")) << "the feedback's counter has no limit";
    EXPECT_TRUE(shows(*host, feedbackError));
    EXPECT_FALSE(shows(*host, "0")) << "the notes have no counter";
}

TEST(TextAreaExample, FeedbackIsAcceptedFromTwentyCharacters) {
    auto host = example_test::host(PelyxTextAreaExample(), {.size = {600, 900}});
    // This text has 19 characters, one short of the minimum, so the exclamation mark typed next is
    // the one that makes 20 and ends the error.
    replaceText(*host, "Feedback", "Nineteen characters");
    EXPECT_TRUE(shows(*host, "19"));
    EXPECT_TRUE(shows(*host, feedbackError));
    host->typeText("!");
    EXPECT_TRUE(shows(*host, "20"));
    EXPECT_FALSE(shows(*host, feedbackError));
}

TEST(TextAreaExample, TheBioKeepsItsFirstFortyCharacters) {
    auto host = example_test::host(PelyxTextAreaExample(), {.size = {600, 900}});
    // Fifty characters, ten more than the bio may hold, so the counter must stop at 40/40. The
    // single letter typed afterwards tries the limit again from a field that is exactly full.
    const std::string typed = "Cartographer of quiet places, baker of rye, walker";
    replaceText(*host, "Short bio", typed);
    EXPECT_TRUE(shows(*host, "40/40"));
    host->typeText("s");
    EXPECT_TRUE(shows(*host, "40/40")) << "typing past the limit is undone";
}

TEST(TextAreaExample, TheArchivedCommentCannotBeEdited) {
    const std::string archived = "This comment can no longer be edited.";
    auto host = example_test::host(PelyxTextAreaExample(), {.size = {600, 900}});
    ui::TestElement area = host->find(ui::byLabel("Archived comment"));
    EXPECT_FALSE(area.isEnabled());
    area.tap();
    host->typeText("x");
    EXPECT_EQ(host->find(ui::byLabel("Archived comment")).value(), archived);
}

// --- Shared checks -----------------------------------------------------------------------------

// Each screen, made anew, starts from its initial state, and two screens never share a change.
using example_test::IndependenceCase;

// Each act must make the question in its row false, or the row proves nothing. Typing abc takes
// the length from 0 to 3, thé leaves Café crème in one section instead of two, and the 25
// characters of the new feedback end its error.
const IndependenceCase formIndependenceCases[] = {
    {"TextField", [] { return ui::View(PelyxTextFieldExample()); },
     [](ui::TestHost& host) { replaceText(host, "Username", "mira"); },
     [](ui::TestHost& host) { return host.find(ui::byLabel("Username")).value() == "taken"; }},
    {"SecureField", [] { return ui::View(PelyxSecureFieldExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel(requiredField("New password"))).typeText("abc"); },
     [](ui::TestHost& host) { return shows(host, "New password length: 0"); }},
    {"SearchField", [] { return ui::View(PelyxSearchFieldExample()); },
     // The inline filter changes at once: two hosts never run a clock side by side.
     [](ui::TestHost& host) {
         host.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::search))).tap();
         host.typeText("thé");
     },
     [](ui::TestHost& host) { return host.count(ui::byText("Café crème")) == 2; }},
    {"OTPField", [] { return ui::View(PelyxOTPFieldExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Simulate paste \u201c739 152\u201d")).tap(); },
     [](ui::TestHost& host) { return formStatus(host).first == prompting; }},
    {"TextArea", [] { return ui::View(PelyxTextAreaExample()); },
     [](ui::TestHost& host) { replaceText(host, "Feedback", "Twenty characters or more"); },
     [](ui::TestHost& host) { return shows(host, feedbackError); }},
};

class FormExampleIndependence : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(FormExampleIndependence, ScreensKeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    // All the screens get the size that the search field's own tests use, as one of the questions
    // counts a drink in both of its sections.
    example_test::expectIndependent(GetParam(), {.size = {700, 900}});
}

INSTANTIATE_TEST_SUITE_P(Screens, FormExampleIndependence, ::testing::ValuesIn(formIndependenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen as a window shows it, over the window's background.
ui::View inFormWindow(const ui::View& screen) { return screen.background(ui::Color::windowBackground); }

TEST(FormExampleScreenshots, LightAndDark) {
    example_test::screenshots(inFormWindow(PelyxTextFieldExample()), "text-field", {.size = {600, 640}});
    example_test::screenshots(inFormWindow(PelyxSecureFieldExample()), "secure-field", {.size = {600, 560}});
    example_test::screenshots(inFormWindow(PelyxSearchFieldExample()), "search-field", {.size = {600, 900}},
                              [](ui::TestHost& host) {
                                  // The picture is taken 100 ms after typing, well within the time
                                  // a search needs, so it shows the field with the search still
                                  // under way.
                                  host.find(ui::byLabel(searchDrinks)).typeText("caf");
                                  host.advance(100ms);
                              });
    example_test::screenshots(inFormWindow(PelyxOTPFieldExample()), "otp-field", {.size = {600, 520}},
                              [](ui::TestHost& host) {
                                  host.find(ui::byLabel(codeLabel)).typeText("123456");
                                  host.advance(1s);  // the carets of the boxes passed fade out
                              });
    example_test::screenshots(inFormWindow(PelyxTextAreaExample()), "text-area", {.size = {600, 760}});
}

// None of these screens is marked as moving for ever, so each must come to rest after every act,
// the search field included once its answer is in. The walk types into the fields as well as
// pressing the buttons.
TEST(FormExampleWalks, EveryControlCanBeUsed) {
    example_test::walk(PelyxTextFieldExample(), {.name = "text field"});
    example_test::walk(PelyxSecureFieldExample(), {.name = "secure field"});
    example_test::walk(PelyxSearchFieldExample(), {.name = "search field"});
    example_test::walk(PelyxOTPFieldExample(), {.name = "one-time code"});
    example_test::walk(PelyxTextAreaExample(), {.name = "text area"});
}

}  // namespace
