#include "PelyxStudioKit/Documentation/StudioDocs.h"

#include "PelyxStudioKit/Localization/BundleText.h"
#include "Platform/Foundation/Unicode.h"

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) result += separator;
        result += parts[index];
    }
    return result;
}

std::vector<std::string> tableCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        cells.push_back(fnd::trimmingWhitespace(std::string_view(line).substr(start, bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // A row written with a pipe at both ends gives exactly the cells between its pipes.
    if (!cells.empty() && cells.front().empty()) cells.erase(cells.begin());
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

bool isSeparatorRow(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells)
        if (cell.find_first_not_of("-: ") != std::string::npos) return false;
    return true;
}

class BlockReader {
public:
    void read(const std::string& line) {
        if (line.starts_with("```")) {
            fence();
            return;
        }
        if (isInCode) {
            codeLines.push_back(line);
            return;
        }
        const std::string trimmed = fnd::trimmingWhitespace(line);
        if (trimmed.empty()) {
            flush();
        } else if (trimmed.front() == '#') {
            flush();
            const std::size_t marks = trimmed.find_first_not_of('#');
            const int level = marks == std::string::npos ? static_cast<int>(trimmed.size()) : static_cast<int>(marks);
            const std::string rest = marks == std::string::npos ? std::string() : trimmed.substr(marks);
            blocks.push_back(MarkdownBlock::heading(std::min(level, 4), fnd::trimmingWhitespace(rest)));
        } else if (trimmed.starts_with("- ") || trimmed.starts_with("* ")) {
            if (!paragraphLines.empty() || !tableRows.empty()) flush();
            bulletItems.push_back(trimmed.substr(2));
        } else if (trimmed.front() == '|') {
            if (!paragraphLines.empty() || !bulletItems.empty()) flush();
            tableRows.push_back(tableCells(trimmed));
        } else {
            if (!bulletItems.empty() || !tableRows.empty()) flush();
            paragraphLines.push_back(trimmed);
        }
    }

    std::vector<MarkdownBlock> finish() {
        if (isInCode && !codeLines.empty()) blocks.push_back(MarkdownBlock::code(joined(codeLines, "\n")));
        flush();
        return std::move(blocks);
    }

private:
    void fence() {
        if (isInCode) {
            blocks.push_back(MarkdownBlock::code(joined(codeLines, "\n")));
            codeLines.clear();
            isInCode = false;
        } else {
            flush();
            isInCode = true;
        }
    }

    void flush() {
        if (!paragraphLines.empty()) blocks.push_back(MarkdownBlock::paragraph(joined(paragraphLines, " ")));
        if (!bulletItems.empty()) blocks.push_back(MarkdownBlock::bullets(bulletItems));
        if (!tableRows.empty()) appendTable();
        paragraphLines.clear();
        bulletItems.clear();
        tableRows.clear();
    }

    void appendTable() {
        std::vector<std::vector<std::string>> rows;
        for (auto& row : tableRows)
            if (!isSeparatorRow(row)) rows.push_back(std::move(row));
        if (rows.empty()) return;
        std::vector<std::string> header = std::move(rows.front());
        rows.erase(rows.begin());
        blocks.push_back(MarkdownBlock::table(std::move(header), std::move(rows)));
    }

    std::vector<MarkdownBlock> blocks;
    std::vector<std::string> paragraphLines;
    std::vector<std::string> bulletItems;
    std::vector<std::vector<std::string>> tableRows;
    std::vector<std::string> codeLines;
    bool isInCode = false;
};

}  // namespace

std::optional<std::string> StudioDocs::markdown(const std::string& componentID) {
    return bundleText("doc-" + componentID, "md");
}

std::vector<MarkdownBlock> StudioDocs::parse(std::string_view text) {
    BlockReader reader;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        reader.read(std::string(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return reader.finish();
}
