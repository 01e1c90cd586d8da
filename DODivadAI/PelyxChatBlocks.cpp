/*
 * Cuts message text into paragraph, quote and code blocks in one pass. parse feeds the lines to a
 * Reader, which gathers like lines in a buffer and turns the buffer into a block when a line of
 * another kind arrives; finish closes what is still open. The buffers hold views into the caller's
 * text, which must stay alive and unchanged until finish returns.
 */
#include "DODivadAI/PelyxChatBlocks.h"

#include <optional>
#include <string>

#include "DODivadAI/internal/PelyxTextTrim.h"
#include "Platform/Foundation/Unicode.h"

namespace {

constexpr std::string_view fence = "```";
constexpr std::ptrdiff_t languageLength = 24;

std::string joined(const std::vector<std::string_view>& lines) {
    // One newline goes between neighbours, so the size starts at the line count less one: "a" and
    // "bc" need 1 + 3 = 4 bytes.
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (std::string_view line : lines) size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) text += '\n';
        text += lines[index];
    }
    return text;
}

class Reader {
public:
    void read(std::string_view line) {
        const std::string_view trimmed = pelyx_ai::trimmedWhitespace(line);
        if (trimmed.starts_with(fence)) {
            if (isInCode_) {
                closeCode();
                return;
            }
            // Text before the fence must be emitted first to keep the blocks in order. At most one
            // of the two buffers holds lines, so the order of these two calls is free.
            flushParagraph();
            flushQuote();
            const std::string_view word = pelyx_ai::trimmedWhitespace(trimmed.substr(fence.size()));
            language_ = word.empty() ? std::nullopt : std::optional(fnd::graphemePrefix(word, languageLength));
            isInCode_ = true;
            return;
        }
        if (isInCode_) {
            code_.push_back(line);
            return;
        }
        if (trimmed.starts_with('>')) {
            flushParagraph();
            quote_.push_back(pelyx_ai::trimmedWhitespace(trimmed.substr(1)));
            return;
        }
        flushQuote();
        paragraph_.push_back(line);
    }

    std::vector<PelyxChatBlock> finish() {
        if (isInCode_) closeCode();
        flushQuote();
        flushParagraph();
        return std::move(blocks_);
    }

private:
    void closeCode() {
        blocks_.push_back(PelyxChatBlock::code(std::move(language_), joined(code_)));
        code_.clear();
        language_.reset();
        isInCode_ = false;
    }

    void flushParagraph() {
        if (paragraph_.empty()) return;
        const std::string text = joined(paragraph_);
        // The blank lines around a paragraph go here: "", "Hi", "" joins to "\nHi\n" and is kept
        // as "Hi".
        const std::string_view kept = pelyx_ai::trimmedNewlines(text);
        if (!kept.empty()) blocks_.push_back(PelyxChatBlock::paragraph(std::string(kept)));
        paragraph_.clear();
    }

    void flushQuote() {
        if (quote_.empty()) return;
        blocks_.push_back(PelyxChatBlock::quote(joined(quote_)));
        quote_.clear();
    }

    std::vector<PelyxChatBlock> blocks_;
    std::vector<std::string_view> paragraph_;
    std::vector<std::string_view> quote_;
    std::vector<std::string_view> code_;
    std::optional<std::string> language_;
    bool isInCode_ = false;
};

}  // namespace

std::vector<PelyxChatBlock> PelyxChatBlocks::parse(std::string_view text) {
    Reader reader;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // The last line has no newline after it; an empty text is read as one empty line and
        // yields no block.
        if (end == std::string_view::npos) {
            reader.read(text.substr(start));
            break;
        }
        reader.read(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.finish();
}
