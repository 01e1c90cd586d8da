/*
 * Tests how fnd::Locale normalises names, chooses the current locale and the preferred languages,
 * and supplies separators. The choice depends on state shared by the whole process: environment
 * variables, which ScopedEnvironment puts back at the end of a test, and static overrides, which a
 * test must clear with std::nullopt. Tests that change either must not run at the same time in one
 * process.
 */
#include "Platform/Foundation/Locale.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    // A null value removes the variable. Only the first call for a name saves the old value, so
    // setting LANG twice in a test still restores what was there before it.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string at once, because the pointer from getenv may stop being valid
            // when the environment changes.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Also runs when an assertion leaves the test early. A variable that wasn't set before is
    // removed, not left as an empty string.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(LocaleTests, NormalisesPosixAndLanguageTagNames) {
    // The encoding and the @ part are dropped and a hyphen becomes an underscore. Names that don't
    // form a language, such as "12!", "x" or an empty one, give the POSIX locale.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr_FR"}, {"fr_FR.UTF-8@euro", "fr_FR"},  {"fr-FR", "fr_FR"},       {"de", "de"},
        {"pt-BR", "pt_BR"},       {"C", "en_US_POSIX"},           {"POSIX", "en_US_POSIX"}, {"C.UTF-8", "en_US_POSIX"},
        {"", "en_US_POSIX"},      {"en_US_POSIX", "en_US_POSIX"}, {"12!", "en_US_POSIX"},   {"x", "en_US_POSIX"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(fnd::Locale(name).identifier(), expected) << name;
    fnd::Locale canadian("fr_CA");
    EXPECT_EQ(canadian.languageCode(), "fr");
    EXPECT_EQ(canadian.regionCode(), "CA");
    EXPECT_EQ(fnd::Locale("fr").regionCode(), std::nullopt);
}

TEST(LocaleTests, CurrentLocaleComesFromTheEnvironmentInPrecedenceOrder) {
    ScopedEnvironment environment;
    environment.set("LANGUAGE", "de:fr");
    // Clears the variables that outrank LANGUAGE, so the machine's own settings can't show
    // through. Each later step sets a stronger one: LANG, then LC_MESSAGES, then LC_ALL.
    environment.set("LC_ALL", nullptr);
    environment.set("LC_MESSAGES", nullptr);
    environment.set("LANG", nullptr);
    EXPECT_EQ(fnd::Locale::current().identifier(), "de");
    environment.set("LANG", "es_ES.UTF-8");
    EXPECT_EQ(fnd::Locale::current().identifier(), "es_ES");
    environment.set("LC_MESSAGES", "it_IT.UTF-8");
    EXPECT_EQ(fnd::Locale::current().identifier(), "it_IT");
    // "C" in the strongest variable counts as a choice and doesn't fall through to it_IT.
    environment.set("LC_ALL", "C");
    EXPECT_EQ(fnd::Locale::current().identifier(), "en_US_POSIX");
}

TEST(LocaleTests, OverrideWinsAndAutoupdatingLocaleFollowsIt) {
    fnd::Locale following = fnd::Locale::autoupdatingCurrent();
    fnd::Locale::overrideCurrent("fr_FR");
    // current() fixes the identifier at this moment, while the autoupdating locale looks it up
    // each time it is asked.
    fnd::Locale snapshot = fnd::Locale::current();
    EXPECT_EQ(following.identifier(), "fr_FR");
    fnd::Locale::overrideCurrent("en_GB");
    EXPECT_EQ(following.identifier(), "en_GB");
    EXPECT_EQ(snapshot.identifier(), "fr_FR");
    EXPECT_TRUE(following.isAutoupdating());
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST(LocaleTests, PreferredLanguagesListTheEnvironmentWithoutRepeatsOrPosix) {
    ScopedEnvironment environment;
    // The empty entry between the colons is skipped, "C" adds nothing, and fr_CA from LC_MESSAGES
    // is already listed, so only de_DE from LANG is appended.
    environment.set("LANGUAGE", "fr_CA:fr::en");
    environment.set("LC_ALL", "C");
    environment.set("LC_MESSAGES", "fr_CA.UTF-8");
    environment.set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(fnd::Locale::preferredLanguages(), (std::vector<std::string>{"fr_CA", "fr", "en", "de_DE"}));
    // The override replaces the whole list and isn't merged with the environment.
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"it"});
    EXPECT_EQ(fnd::Locale::preferredLanguages(), std::vector<std::string>{"it"});
    fnd::Locale::overridePreferredLanguages(std::nullopt);
}

TEST(LocaleTests, SeparatorsFollowTheLocale) {
    EXPECT_EQ(fnd::Locale::posix().decimalSeparator(), ".");
    EXPECT_EQ(fnd::Locale("fr_FR").decimalSeparator(), ",");
    // French groups digits with U+202F, a narrow no-break space, which is easily mistaken for an
    // ordinary one.
    EXPECT_EQ(fnd::Locale("fr_FR").groupingSeparator(), "\u202f");
    EXPECT_EQ(fnd::Locale("en_US").groupingSeparator(), ",");
}

}  // namespace
