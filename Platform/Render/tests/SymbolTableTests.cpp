/*
 * Checks the symbol table from three sides: its own order and lookup, its agreement with the
 * installed icon font, and its coverage of the names used in the source tree. For the last,
 * SourceScan takes the first parts of the table's names as known families, walks the tree line by
 * line with regular expressions and collects the names that the table does not know. A test with
 * made-up lines pins down what the scan reports before another runs it over the real sources.
 */
#include "Platform/Render/SymbolTable.h"

#include <QRawFont>
#include <QString>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Render/FontLibrary.h"
#include "tests/support/BuildFolders.h"

namespace {

namespace fs = std::filesystem;
using render::SymbolGlyph;
using render::SymbolTable;

const char* const symbolFontPath = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
const char* const iconNameTablePath = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

TEST(SymbolTable, IsSortedWithoutDuplicatesSoLookupFindsEveryName) {
    const auto glyphs = SymbolTable::all();
    ASSERT_FALSE(glyphs.empty());
    // Strictly less, so one comparison of neighbours rules out both a wrong order and a duplicate.
    for (std::size_t index = 1; index < glyphs.size(); ++index) {
        EXPECT_LT(glyphs[index - 1].name, glyphs[index].name) << "at " << glyphs[index].name;
    }
    for (const SymbolGlyph& glyph : glyphs) {
        const SymbolGlyph* found = SymbolTable::find(glyph.name);
        ASSERT_NE(found, nullptr) << glyph.name;
        EXPECT_EQ(found->name, glyph.name);
    }
    EXPECT_EQ(SymbolTable::find("no.such.symbol"), nullptr);
    EXPECT_EQ(SymbolTable::find(""), nullptr);
    // Extends a name with further parts, so a lookup that is content with a matching start would
    // be caught.
    EXPECT_EQ(SymbolTable::find("xmark.circle.fill.extra"), nullptr);
}

TEST(SymbolTable, MapsNamesToTheClosestIconAndMirrorsOnlyDirectionalOnes) {
    struct Case {
        std::string_view name;
        std::string_view icon;
        bool mirrors;
    };
    // The pairs include plain and filled variants, where the naming turns round: plain "star" maps
    // to the outlined "star_border" and "star.fill" to "star".
    const Case cases[] = {
        {"xmark", "close", false},
        {"checkmark.circle.fill", "check_circle", false},
        {"checkmark.circle", "check_circle_outline", false},
        {"star", "star_border", false},
        {"star.fill", "star", false},
        {"chevron.right", "chevron_right", true},
        {"chevron.backward", "chevron_left", true},
        {"arrow.uturn.backward", "undo", true},
        {"text.alignleft", "format_align_left", true},
        {"magnifyingglass", "search", false},
        {"play.fill", "play_arrow", false},
        {"bold", "format_bold", false},
        {"underline", "format_underlined", false},
        {"rectangle.compress.vertical", "compress", false},
    };
    for (const Case& testCase : cases) {
        const SymbolGlyph* glyph = SymbolTable::find(testCase.name);
        ASSERT_NE(glyph, nullptr) << testCase.name;
        EXPECT_EQ(glyph->iconName, testCase.icon) << testCase.name;
        EXPECT_EQ(glyph->mirrorsInRightToLeft, testCase.mirrors) << testCase.name;
    }
}

TEST(SymbolTable, CodepointsAgreeWithTheFontsNameTableAndExistInTheFont) {
    std::ifstream scss(iconNameTablePath);
    // Both files come from an installed package, so without them the test is skipped and does not
    // fail.
    if (!scss || !std::filesystem::exists(symbolFontPath)) {
        GTEST_SKIP() << "fonts-material-design-icons-iconfont is not installed";
    }
    std::stringstream text;
    text << scss.rdbuf();
    const std::string content = text.str();
    std::map<std::string, char32_t> codepoints;
    // Matches a quoted icon name, a colon and a hexadecimal number: a line with "abc": e001 would
    // give the name abc and the codepoint 0xE001.
    const std::regex entry(R"re("([a-z0-9_]+)": ([0-9a-f]+))re");
    for (auto match = std::sregex_iterator(content.begin(), content.end(), entry); match != std::sregex_iterator();
         ++match) {
        codepoints[(*match)[1]] = char32_t(std::stoul((*match)[2], nullptr, 16));
    }
    render::FontLibrary::load();  // a raw font needs the application's font database
    // Loaded straight from the file, so the check is on this very font and no fallback can supply
    // a missing glyph. The size has no bearing on which characters it supports.
    const QRawFont font(QString::fromUtf8(symbolFontPath), 24);
    ASSERT_TRUE(font.isValid());
    for (const SymbolGlyph& glyph : SymbolTable::all()) {
        const auto found = codepoints.find(std::string(glyph.iconName));
        // Stops at the first unknown icon, since the next line reads the entry that was found.
        ASSERT_NE(found, codepoints.end()) << glyph.name << " -> unknown icon " << glyph.iconName;
        EXPECT_EQ(found->second, glyph.codepoint) << glyph.name;
        EXPECT_TRUE(font.supportsCharacter(uint(glyph.codepoint))) << glyph.name << " has no glyph in the font";
    }
}

// Symbol names used anywhere in the sources must have a table entry, so that no symbol is
// silently drawn as nothing. A string literal counts as a symbol name when it appears in a
// symbol context on its line (Image::system(, systemImage, systemName, symbol...) or when it
// is a dotted name of a symbol family the table knows ("arrow.left.circle").
class SourceScan {
public:
    SourceScan() {
        for (const SymbolGlyph& glyph : SymbolTable::all()) {
            // Keeps the part before the first dot: "arrow.left.circle" gives "arrow". A name
            // without a dot is kept whole, because substr then runs to the end.
            families.insert(std::string(glyph.name.substr(0, glyph.name.find('.'))));
        }
    }

    void scanTree(const fs::path& root) {
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
            const std::string name = it->path().filename().string();
            // Leaves out build folders and hidden ones at any depth. Without the call below, the
            // iterator would still descend into the folder after the continue.
            if (it->is_directory() && (name.starts_with("build") || name.starts_with('.'))) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string extension = it->path().extension().string();
            // This file names unknown symbols on purpose. It is found by its place in the tree:
            // __FILE__ may be relative to a build folder (as a shared compiler cache writes it).
            const bool isThisFile =
                fs::relative(it->path(), root) == fs::path("Platform/Render/tests/SymbolTableTests.cpp");
            if (it->is_regular_file() && (extension == ".cpp" || extension == ".h") && !isThisFile) {
                scanFile(it->path());
            }
        }
    }

    void scanFile(const fs::path& path) {
        std::ifstream file(path);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            // The place is given as path and line number, counted from 1, so that a report leads
            // straight to the name.
            scanLine(line, path.string() + ":" + std::to_string(number));
        }
        ++filesScanned;
    }

    void scanLine(const std::string& line, const std::string& where) {
        // The backslash before each quote is optional, so names inside an escaped string, as in
        // code that writes code, are found too. Only lower-case words joined by dots match, which
        // leaves out most ordinary text.
        static const std::regex literal(R"re(\\?"([a-z][a-z0-9]*(?:\.[a-z0-9]+)*)\\?")re");
        // The keyword itself in quotes ("symbol", a field name) is no context: the next literal is its value's neighbour.
        static const std::regex context(
            R"re((Image::system|systemImage|systemName|[sS]ymbol[A-Za-z]*)\s*[(:=,]?\s*$)re");
        for (auto match = std::sregex_iterator(line.begin(), line.end(), literal); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            // The context pattern is anchored at the end of this text, so it sees what stands
            // directly before the literal. In a line with several literals, each is judged by its
            // own surroundings.
            const std::string before = line.substr(0, std::size_t(match->position()));
            const bool isInSymbolContext = std::regex_search(before, context);
            // The word list holds back plain words in a symbol context, such as symbol = "none". A
            // dotted name of a known family is checked wherever it stands.
            if ((isInSymbolContext && !notSymbols.contains(name)) || looksLikeSymbol(name)) {
                if (SymbolTable::find(name) == nullptr) {
                    unmapped.push_back(where + ": \"" + name + "\"");
                }
            }
        }
    }

    // Catches names far from any keyword, such as one held in a constant. A name without a dot is
    // refused, since a single word like "star" may be ordinary text.
    bool looksLikeSymbol(const std::string& name) const {
        const auto dot = name.find('.');
        if (dot == std::string::npos || !families.contains(name.substr(0, dot))) {
            return false;
        }
        static const std::set<std::string> fileExtensions = {"json", "bak",   "md",      "txt",
                                                             "png",  "swift", "strings", "svg"};
        // Looks at the last part only: "arrow.json" has a known family but is a file name, while
        // "arrow.left.circle.sideways" ends in no file extension and counts as a symbol.
        return !fileExtensions.contains(name.substr(name.rfind('.') + 1));
    }

    std::vector<std::string> unmapped;
    // Lets a test tell a scan that found nothing wrong from one that reached no files.
    int filesScanned = 0;

private:
    std::set<std::string> families;
    // Words that follow a symbol-ish name without being symbols (field identifiers, kinds).
    const std::set<std::string> notSymbols = {"symbol", "none", "text", "name", "icon"};
};

TEST(SymbolTable, SourceScanFlagsUnmappedNamesInEveryContext) {
    SourceScan scan;
    // Two names on one line: the known one passes and only the second is reported.
    scan.scanLine(R"(auto a = ui::Image::system("xmark"); auto b = ui::Image::system("not.a.symbol.anywhere");)", "a");
    // "Go" begins with a capital and "x" follows no symbol keyword, so neither is taken for a
    // symbol.
    scan.scanLine(R"(PelyxButton("Go", systemImage: "paperplane"), Label("x", systemImage: "bogusname"))", "b");
    // The names sit in an escaped string, which exercises the optional backslashes of the pattern.
    scan.scanLine(R"(out += "systemImage: \"trash\", systemImage: \"zzunknown\"";)", "c");
    scan.scanLine(R"(const char* shown = "arrow.left.circle.sideways"; const char* file = "arrow.json";)", "d");
    // Nothing is reported here: "none" is on the word list, and the two dotted names belong to no
    // family of the table.
    scan.scanLine(R"(lookup("pelyx.close"); std::string symbol = "none"; key("studio.language");)", "e");
    // A quoted "symbol" is no context for the literal after it: its closing quote stands between
    // the keyword and the comma, so "variant" passes.
    scan.scanLine(R"(fields({"title", "symbol", "variant", "label"});)", "f");
    const std::vector<std::string> expected = {"a: \"not.a.symbol.anywhere\"", "b: \"bogusname\"", "c: \"zzunknown\"",
                                               "d: \"arrow.left.circle.sideways\""};
    // Names are added in the order they are scanned, so the order of the list is compared too.
    EXPECT_EQ(scan.unmapped, expected);
}

TEST(SymbolTable, EverySymbolNameInTheSourcesHasAnEntry) {
    SourceScan scan;
    scan.scanTree(build::sourceFolder());
    // Guards against a wrong source folder, where an empty scan would have no unmapped names and
    // would pass.
    EXPECT_GT(scan.filesScanned, 0);
    std::string report;
    // All the names go into one message, so a single run shows every entry to add.
    for (const std::string& entry : scan.unmapped) {
        report += "\n  " + entry;
    }
    EXPECT_TRUE(scan.unmapped.empty()) << "symbol names without an entry in Platform/Render/SymbolTable.cpp:" << report;
}

}  // namespace
