/*
 * Runs the sidebar's text search without any view. One sample library goes through the whole
 * filter, and its result is flattened to strings of ids so that a table can compare it row by row.
 * Single assertions then cover the steps underneath: folding the text, splitting it into words and
 * matching one item.
 */
#include "DODivadNavigation/PelyxSidebarFilter.h"

#include <gtest/gtest.h>

namespace {

using Item = PelyxSidebarItem<std::string>;
using Section = PelyxSidebarSection<std::string>;

std::vector<Section> library() {
    return {
        Section("mailboxes", "Mail",
                {Item("inbox", "Inbox", "tray", 12, {"unread"}), Item("drafts", "Drafts", "doc"),
                 Item("cafe", "Café receipts", "cup.and.saucer", std::nullopt, {"coffee", "expenses"})}),
        Section("labels", "Travel labels", {Item("trips", "Trips"), Item("tickets", "Tickets")}),
        Section("empty", std::nullopt, {}),
    };
}

// The section ids and item ids that a query keeps, as "section:item,item".
std::vector<std::string> kept(std::string_view query) {
    std::vector<std::string> result;
    for (const Section& section : PelyxSidebarFilter::filter(library(), query)) {
        std::string line = section.id() + ":";
        // The comma goes before every item but the first, so a section kept without items reads
        // "empty:".
        for (std::size_t i = 0; i < section.items.size(); ++i) line += (i ? "," : "") + section.items[i].id();
        result.push_back(line);
    }
    return result;
}

TEST(PelyxSidebarFilterTests, KeepsSectionsAndItemsTheQueryFinds) {
    struct Case {
        const char* query;
        std::vector<std::string> expected;
    };
    // Words may match in different fields of an item: "cafe coffee" finds a title and a keyword. A
    // section whose title matches keeps all its items, yet "labels tic" finds nothing because
    // section and item text are not combined. Symbol names ("tray") and badges ("12") are not
    // searched. "Ç" folds to "c", which also occurs in "Tickets".
    const std::vector<Case> cases{
        {"", {"mailboxes:inbox,drafts,cafe", "labels:trips,tickets", "empty:"}},
        {"   \t ", {"mailboxes:inbox,drafts,cafe", "labels:trips,tickets", "empty:"}},
        {"  drafts  ", {"mailboxes:drafts"}},
        {"Ç", {"mailboxes:cafe", "labels:tickets"}},
        {"ＣＡＦＥ", {"mailboxes:cafe"}},
        {"cafe coffee", {"mailboxes:cafe"}},
        {"cafe tea", {}},
        {"unread", {"mailboxes:inbox"}},
        {"travel", {"labels:trips,tickets"}},
        {"labels tic", {}},
        {"tic", {"labels:tickets"}},
        {"travel labels", {"labels:trips,tickets"}},
        {"tray", {}},
        {"12", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(kept(c.query), c.expected) << '"' << c.query << '"';
}

TEST(PelyxSidebarFilterTests, FoldsCaseDiacriticsAndWidthAfterTrimming) {
    EXPECT_EQ(PelyxSidebarFilter::normalized("  Éclair Ｂ\n"), "eclair b");
    // The ideographic space U+3000 separates words too, and the double space yields no empty word.
    EXPECT_EQ(PelyxSidebarFilter::words("a  b\tc\u3000d\ne"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(PelyxSidebarFilter::matches(Item("x", "Receipts", std::nullopt, std::nullopt, {"Tax"}), "TAX rec"));
    // Without the "Tax" keyword only "rec" is found, and one missing word is enough to reject the
    // item.
    EXPECT_FALSE(PelyxSidebarFilter::matches(Item("x", "Receipts"), "tax rec"));
    EXPECT_TRUE(PelyxSidebarFilter::matches(Item("x", "Receipts"), " "));
}

}  // namespace
