/*
 * Checks the kit's texts at three levels: the raw string of each key, the strings tables in the
 * bundle, and the lookup that picks a language and fills in arguments. The key test pins every raw
 * value, and the table test then uses those raw values to look up each text and compare its printf
 * conversions with what the kit passes. The lookup tests steer the language through overrides on
 * fnd::Locale, which outlast a single test and are therefore cleared by a fixture.
 */
#include "DODivadCore/PelyxL10n.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxKitInfo.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/StringsTable.h"

namespace {

using Key = PelyxL10n::Key;

// "pelyx." and the case name with every capital turned into "_" and its lower case.
std::string ruleRawValue(std::string_view caseName) {
    // For example, "moreActions" becomes "pelyx.more_actions". The underscore is added before
    // every capital, so a name that began with one would get "pelyx._"; the names below all start
    // in lower case.
    std::string raw = "pelyx.";
    for (const char character : caseName) {
        if (character >= 'A' && character <= 'Z') {
            raw += '_';
            // The offset from 'A' is carried over to 'a', so 'T' becomes 't'. The sum is an int,
            // hence the cast back to char.
            raw += static_cast<char>(character - 'A' + 'a');
        } else {
            raw += character;
        }
    }
    return raw;
}

// Pairs the keys with their names purely by position, because an enumerator's name cannot be read
// at run time. A key that is added, removed or moved in the enum needs the same change in this
// list, or every pair after it is compared with the wrong name.
TEST(PelyxL10n, KeysFollowTheSnakeCaseRuleExceptTheDottedGroups) {
    // The case names, in declaration order, as they read in code.
    const char* caseNames[] = {"close",
                               "cancel",
                               "done",
                               "ok",
                               "retry",
                               "clear",
                               "copy",
                               "copied",
                               "more",
                               "moreActions",
                               "loading",
                               "search",
                               "send",
                               "stop",
                               "attach",
                               "showPassword",
                               "hidePassword",
                               "required",
                               "charactersCount",
                               "charactersOfLimit",
                               "codeDigitsEntered",
                               "verificationCode",
                               "selected",
                               "expanded",
                               "collapsed",
                               "noData",
                               "errorTitle",
                               "info",
                               "success",
                               "warning",
                               "error",
                               "dismiss",
                               "progressPercent",
                               "increase",
                               "decrease",
                               "sortAscending",
                               "sortDescending",
                               "trendUp",
                               "trendDown",
                               "trendFlat",
                               "play",
                               "pause",
                               "skipBack",
                               "skipForward",
                               "elapsedTime",
                               "remainingTime",
                               "playbackPosition",
                               "volume",
                               "mute",
                               "unmute",
                               "previous",
                               "next",
                               "imageOfCount",
                               "waveform",
                               "waveformSummary",
                               "mediaUnavailable",
                               "zoomIn",
                               "zoomOut",
                               "resetNorth",
                               "compassHeading",
                               "compassUnavailable",
                               "locate",
                               "locationDenied",
                               "locationUnavailable",
                               "locationFollowing",
                               "mapControls",
                               "results",
                               "roleUser",
                               "roleAssistant",
                               "roleSystem",
                               "roleTool",
                               "streaming",
                               "working",
                               "message",
                               "modelLocal",
                               "modelRemote",
                               "modelUnavailable",
                               "statusPending",
                               "statusRunning",
                               "statusSucceeded",
                               "statusFailed",
                               "statusCancelled",
                               "stepsCompleted",
                               "breadcrumb",
                               "hiddenLevels",
                               "sidebar",
                               "notification",
                               "badgeCount",
                               "noEvents",
                               "noResults",
                               "currentLocation",
                               "fieldRequired",
                               "fieldTooShort",
                               "fieldTooLong",
                               "navigationSection",
                               "resizePanel",
                               "panelSize",
                               "badgeMoreThan",
                               "sortBy",
                               "chartSeries",
                               "chartSummary",
                               "timeline",
                               "contentSection",
                               "expand",
                               "collapse",
                               "videoPlayer",
                               "timeOfDuration",
                               "muted",
                               "locating",
                               "clusterCount",
                               "attachments",
                               "removeAttachment",
                               "model",
                               "capabilityText",
                               "capabilityVision",
                               "capabilityTools",
                               "capabilityReasoning",
                               "capabilityAudio",
                               "capabilityCode",
                               "mediaSection",
                               "requiredFieldLabel"};
    // Raw values the rule cannot produce, by case name. The dot does not simply replace the first
    // underscore: "statusFailed" maps to "pelyx.task.failed" and "info" to "pelyx.status.info".
    // Names that merely look related stay with the rule, such as "model" (pelyx.model),
    // "mediaUnavailable" (pelyx.media_unavailable) and "requiredFieldLabel"
    // (pelyx.required_field_label).
    const std::map<std::string, std::string> exceptions{{"info", "pelyx.status.info"},
                                                        {"success", "pelyx.status.success"},
                                                        {"warning", "pelyx.status.warning"},
                                                        {"error", "pelyx.status.error"},
                                                        {"roleUser", "pelyx.role.user"},
                                                        {"roleAssistant", "pelyx.role.assistant"},
                                                        {"roleSystem", "pelyx.role.system"},
                                                        {"roleTool", "pelyx.role.tool"},
                                                        {"modelLocal", "pelyx.model.local"},
                                                        {"modelRemote", "pelyx.model.remote"},
                                                        {"modelUnavailable", "pelyx.model.unavailable"},
                                                        {"statusPending", "pelyx.task.pending"},
                                                        {"statusRunning", "pelyx.task.running"},
                                                        {"statusSucceeded", "pelyx.task.succeeded"},
                                                        {"statusFailed", "pelyx.task.failed"},
                                                        {"statusCancelled", "pelyx.task.cancelled"},
                                                        {"fieldRequired", "pelyx.field.required"},
                                                        {"fieldTooShort", "pelyx.field.too_short"},
                                                        {"fieldTooLong", "pelyx.field.too_long"},
                                                        {"navigationSection", "pelyx.section.navigation"},
                                                        {"contentSection", "pelyx.section.content"},
                                                        {"capabilityText", "pelyx.capability.text"},
                                                        {"capabilityVision", "pelyx.capability.vision"},
                                                        {"capabilityTools", "pelyx.capability.tools"},
                                                        {"capabilityReasoning", "pelyx.capability.reasoning"},
                                                        {"capabilityAudio", "pelyx.capability.audio"},
                                                        {"capabilityCode", "pelyx.capability.code"},
                                                        {"mediaSection", "pelyx.section.media"}};

    const auto& keys = allCases<Key>;
    // Has to stop the test on a mismatch, since the loop runs over the keys and indexes the names
    // with the same number; with more keys than names it would read past the end of the array.
    ASSERT_EQ(keys.size(), std::size(caseNames));
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const std::string caseName = caseNames[index];
        const auto exception = exceptions.find(caseName);
        // An exception wins over the rule, so "fieldTooShort" expects "pelyx.field.too_short" and
        // not "pelyx.field_too_short".
        const std::string expected = exception != exceptions.end() ? exception->second : ruleRawValue(caseName);
        EXPECT_EQ(rawValue(keys[index]), expected) << caseName;
        // The way back must lead to the same key. That also rules out two keys sharing one raw
        // value, because the text could then return only one of them.
        EXPECT_EQ(fromRawValue<Key>(expected), keys[index]);
    }
    // These expectations are written out by hand, so they do not depend on ruleRawValue or on the
    // exceptions above being right.
    EXPECT_EQ(rawValue(Key::moreActions), "pelyx.more_actions");
    EXPECT_EQ(rawValue(Key::required), "pelyx.required");
    EXPECT_EQ(rawValue(Key::errorTitle), "pelyx.error_title");
    // "pelyx.info" is what the plain rule would give for "info". It must stay unknown, so that the
    // dotted form is the single spelling accepted for that key.
    EXPECT_EQ(fromRawValue<Key>("pelyx.info"), std::nullopt);
    EXPECT_EQ(fromRawValue<Key>("pelyx.status.info"), Key::info);
}

// The printf conversions of a text, in order ("%%" is not one).
std::vector<std::string> placeholders(const std::string& text) {
    // Matches an optional argument position, flags, width, precision and length, then the
    // conversion letter. "%%" has to be matched as well, although it is dropped below: in "50%%
    // done" the second percent sign would otherwise start a match of its own and "% d" would be
    // reported, since a space is a valid flag. The pattern is static so that it is compiled once
    // and not for every text.
    static const std::regex conversion(
        R"(%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|q|j|z|t|L)?[diouxXcfFeEgGaAs@%])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it) {
        // The whole conversion is kept, including its position, so "%1$@" and "%@" count as
        // different.
        if (it->str() != "%%") found.push_back(it->str());
    }
    return found;
}

// Finds the language's lproj folder in the kit bundle, reads PelyxKit.strings in full and parses
// it. Problems the parser reports fail the running test but do not end it, so the caller still
// gets the table and can go on to check its entries.
fnd::StringsTable readTable(const std::string& language) {
    const auto path = PelyxKitInfo::bundle().path(language, "lproj");
    EXPECT_TRUE(path) << language;
    // Binary mode hands the parser the bytes as they are in the file, with no newline translation
    // on any platform.
    std::ifstream stream(*path + "/PelyxKit.strings", std::ios::binary);
    std::stringstream contents;
    contents << stream.rdbuf();
    const auto table = fnd::StringsTable::parse(contents.str());
    EXPECT_TRUE(table.problems().empty()) << language;
    return table;
}

TEST(PelyxL10n, BothTablesHoldEveryKeyWithTheArgumentsTheKitPasses) {
    // Keys used as formats and the arguments the kit passes; every other key is plain text.
    const std::map<Key, std::vector<std::string>> formats{
        {Key::charactersCount, {"%lld"}},
        {Key::charactersOfLimit, {"%lld", "%lld"}},
        {Key::codeDigitsEntered, {"%lld", "%lld"}},
        {Key::fieldTooShort, {"%lld"}},
        {Key::fieldTooLong, {"%lld"}},
        {Key::progressPercent, {"%lld"}},
        {Key::badgeCount, {"%lld"}},
        {Key::badgeMoreThan, {"%lld"}},
        {Key::panelSize, {"%lld", "%lld"}},
        {Key::hiddenLevels, {"%lld"}},
        {Key::imageOfCount, {"%lld", "%lld"}},
        {Key::timeOfDuration, {"%@", "%@"}},
        {Key::waveformSummary, {"%lld", "%lld"}},
        {Key::compassHeading, {"%lld"}},
        {Key::clusterCount, {"%lld"}},
        {Key::stepsCompleted, {"%lld", "%lld"}},
        {Key::removeAttachment, {"%@"}},
        {Key::requiredFieldLabel, {"%1$@", "%2$@"}},
        // The chart's summary sentence: point count, first and last x, lowest and highest value, trend.
        {Key::chartSummary, {"%lld", "%@", "%@", "%@", "%@", "%@"}},
    };
    // Every supported language is held to the same list, so a translation cannot drop, add or
    // retype an argument without failing here.
    for (const auto language : PelyxL10n::supportedLanguages) {
        const auto table = readTable(std::string(language));
        // The equal size completes the search below: once each key is found and the counts agree,
        // no entry can be left over for a key the enum does not have.
        EXPECT_EQ(table.size(), allCases<Key>.size()) << language << ": entries for unknown keys";
        for (const auto key : allCases<Key>) {
            const auto text = table.find(rawValue(key));
            // Ends the whole test when a key is missing, because the text is dereferenced right
            // after; the remaining keys and languages are then not checked in that run.
            ASSERT_TRUE(text) << language << " lacks " << rawValue(key);
            EXPECT_FALSE(text->empty()) << language << ": " << rawValue(key);
            const auto format = formats.find(key);
            // A key that is not listed expects no conversions at all, so a stray "%d" in a plain
            // text fails too. A key that becomes a format must therefore be added to the map.
            const auto expected = format == formats.end() ? std::vector<std::string>{} : format->second;
            // The comparison goes by order of appearance in the text. A translation of
            // requiredFieldLabel that put "%2$@" before "%1$@" would fail, even though numbered
            // arguments could be filled either way round.
            EXPECT_EQ(placeholders(*text), expected) << language << ": " << rawValue(key) << " = " << *text;
        }
    }
}

// Clears both locale overrides after each test, also when an expectation in it has failed, so that
// a language chosen by one test does not decide the outcome of the next. A test that overrides the
// language or the locale belongs in this fixture.
class PelyxL10nLanguage : public testing::Test {
protected:
    void TearDown() override {
        fnd::Locale::overridePreferredLanguages(std::nullopt);
        fnd::Locale::overrideCurrent(std::nullopt);
    }
};

TEST_F(PelyxL10nLanguage, FollowsThePreferredLanguage) {
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"});
    EXPECT_EQ(PelyxL10n::string(Key::close), "Close");
    // The regional "fr-CA" is served by the French texts, and being first it wins over "en",
    // although "en" is the exact name of a supported language.
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"fr-CA", "en"});
    EXPECT_EQ(PelyxL10n::string(Key::close), "Fermer");
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"de"});
    EXPECT_EQ(PelyxL10n::string(Key::close), "Close");  // the development language answers
}

// The language argument picks the table for that one call and leaves the preferred language alone.
// The list at the end holds names that must not select a table: "de" has none, the empty text
// names nothing, and those with slashes must not be followed as paths, so "../fr.lproj/.." does
// not lead to the French "Annuler". With "en" preferred, each of them ends at "Cancel".
TEST_F(PelyxL10nLanguage, ANamedLanguageWinsOverThePreferredOne) {
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"});
    EXPECT_EQ(PelyxL10n::string(Key::cancel, "fr"), "Annuler");
    EXPECT_EQ(PelyxL10n::string(Key::cancel, "en"), "Cancel");
    // A language without a folder, or a text that is no language code, falls back quietly.
    for (const char* language : {"de", "", "../fr.lproj/..", "fr/../en"})
        EXPECT_EQ(PelyxL10n::string(Key::cancel, language), "Cancel") << language;
}

TEST_F(PelyxL10nLanguage, FillsFormatsWithIntegersAndTexts) {
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"en"});
    // The language and the current locale are separate settings; both are fixed so that those of
    // the machine running the test cannot change the result.
    fnd::Locale::overrideCurrent("en_US");
    // Arguments are used in the order given: 12 fills the first "%lld" and 80 the second.
    EXPECT_EQ(PelyxL10n::format(Key::charactersOfLimit, {12, 80}), "12 of 80 characters");
    // The percent sign belongs to the text and not to the argument, which is the bare number 50.
    EXPECT_EQ(PelyxL10n::format(Key::progressPercent, {50}), "50%");
    EXPECT_EQ(PelyxL10n::format(Key::timeOfDuration, {"1:05", "3:00"}), "1:05 of 3:00");
    // Arguments that do not fit the text leave it unfilled rather than failing.
    EXPECT_EQ(PelyxL10n::format(Key::removeAttachment, {}), "Remove %@");
    // Only the language changes here and the locale stays "en_US". The no-break space before the
    // percent sign thus comes from the French text, not from number formatting.
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"fr"});
    EXPECT_EQ(PelyxL10n::format(Key::progressPercent, {50}), "50\u00a0%");
}

TEST(PelyxKitInfo, FindsTheKitBundleBesideTheProgramOnce) {
    const auto& bundle = PelyxKitInfo::bundle();
    // filename() takes the last path component and would be empty after a trailing slash, so
    // bundlePath() has to end in the folder name itself.
    EXPECT_EQ(std::filesystem::path(bundle.bundlePath()).filename(), "kv-pelyxkit_DODivadCore.bundle");
    // Compares addresses, not contents: a second call must return the same object, so a reference
    // to the bundle can be kept and the search is not repeated into a new one.
    EXPECT_EQ(&PelyxKitInfo::bundle(), &bundle);
    EXPECT_EQ(PelyxKitInfo::version, "1.1.0");
    EXPECT_EQ(PelyxKitInfo::license, "MIT");
}

}  // namespace
