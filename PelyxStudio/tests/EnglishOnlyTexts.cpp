#include "PelyxStudio/tests/EnglishOnlyTexts.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Cards/ComponentCard.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/StringsTable.h"
#include "tests/support/BuildFolders.h"

namespace studiotest {

const std::set<std::string>& englishOnlyTexts() {
    static const std::set<std::string> texts = [] {
        const auto read = [](const std::string& language, std::string_view table) {
            const std::string path =
                fnd::Files::join(build::sourceFolder() + "/Resources/kv-pelyxkit_PelyxStudioKit.bundle",
                                 language + ".lproj/" + std::string(table) + ".strings");
            auto contents = fnd::Files::readAll(path, 1 << 22);
            return fnd::StringsTable::parse(contents ? contents.value() : "");
        };
        std::set<std::string> english;
        std::set<std::string> french;
        for (const std::string_view table : StudioL10n::tables) {
            const auto englishTable = read("en", table);
            const auto frenchTable = read("fr", table);
            for (const auto& [key, value] : frenchTable.entries()) french.insert(value);
            for (const auto& [key, value] : englishTable.entries())
                if (const auto translated = frenchTable.find(key); translated && *translated != value)
                    english.insert(value);
        }
        std::set<std::string> texts;
        std::set_difference(english.begin(), english.end(), french.begin(), french.end(),
                            std::inserter(texts, texts.end()));
        return texts;
    }();
    return texts;
}

bool isShownAsWritten(const std::string& text, const std::string& where) {
    const auto& descriptors = DescriptorRegistry::catalog().descriptors();
    if (std::any_of(descriptors.begin(), descriptors.end(), [&](const ComponentDescriptor& each) {
            return ComponentCard::shortName(each.info().name) == text;
        }))
        return true;
    if (std::any_of(allCases<PelyxL10n::Key>.begin(), allCases<PelyxL10n::Key>.end(),
                    [&](PelyxL10n::Key key) { return PelyxL10n::string(key) == text; }))
        return true;
    static const std::vector<std::pair<std::string, std::string>> allowed{
        {"Filters", ""},
        {"Price details", ""},
        {"Bold", ""},
        {"Italic", ""},
        {"Underline", ""},
        {"Strikethrough", ""},
        {"System", ""},
        {"Book a visit", "playground"},
        {"Save", "playground"},
        {"Close", "panel"},
        {"Delete", "variant-"},
        {"Favourite", "variant-"},
        {"Error", "metric-card"},
        // The gallery viewer's close button, read in the system's language.
        {"Close", "pelyx-gallery"},
        {"", "Documentation"},
        // The search field's kit texts (its spoken label and clear button, wherever it is shown,
        // the playground included), and the secure field preset's label (the user's own text).
        {"Search", "pelyx-search-field"},
        {"Clear", "pelyx-search-field"},
        {"Search", "PelyxSearchField"},
        {"Clear", "PelyxSearchField"},
        {"Search", "playground"},
        {"Clear", "playground"},
        {"New password", "pelyx-secure-field"},
        // The segmented control's sample periods, names of the sample data shown as they are.
        {"Day", "segmented-control"},
        {"Week", "segmented-control"},
        {"Month", "segmented-control"},
        {"Quarter", "segmented-control"},
        {"Year", "segmented-control"},
        {"Decade", "segmented-control"},
        {"All", "segmented-control"},
        // The chart's sample plants, named as in its snippet.
        {"North", "pelyx-chart"},
        {"Day", "SegmentedControl"},
        {"Week", "SegmentedControl"},
        {"Month", "SegmentedControl"},
        {"Week", "playground"},
        // Inspector defaults and presets of the feedback components that their galleries
        // also show, translated, as samples.
        {"New", "pelyx-badge"},
        {"New", "playground"},
        {"Online", "variant-status"},
        {"Payment received", "variant-"},
        {"Your card expires soon", "variant-"},
        {"Synchronisation failed", "variant-"},
        {"Update your payment method before the end of the month.", "variant-"},
        // The kit's result list, read in the system's language.
        {"Results", "map-panel"},
        {"No results", "map-panel"},
        // Sample folders, mailboxes and tabs of the navigation previews, written as in their snippets.
        {"Home", ""},
        {"Today", "pelyx-tab-bar"},
        {"Inbox", "pelyx-tab-bar"},
        {"Inbox", "pelyx-sidebar"},
        {"Drafts", "pelyx-sidebar"},
        {"Travel", "pelyx-sidebar"},
        {"New note", "pelyx-navigation-bar"},
        {"Share", "pelyx-navigation-bar"},
        {"Share", "pelyx-toolbar"},
        // The chat bubble's default answer and user preset, also its conversation's samples.
        {"Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.", ""},
        {"Can you sum up the Harbour Yard note in two points?", ""},
    };
    return std::any_of(allowed.begin(), allowed.end(), [&](const auto& each) {
        return (each.first.empty() || each.first == text) && where.find(each.second) != std::string::npos;
    });
}

}  // namespace studiotest
