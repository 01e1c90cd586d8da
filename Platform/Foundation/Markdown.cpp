/*
 * Turns Markdown into an AttributedString by letting cmark parse it and walking the resulting
 * tree. The inline modes first rewrite the source so that cmark sees a single line: white space it
 * would interpret becomes private-use marks, and a backslash disarms a block opener at the start.
 * RunBuilder tracks the open emphasis, lists and links, gives each piece of text the state in
 * force, and turns marks back into white space. The full mode hands the source over unchanged and
 * also tags runs with their block. Input that the marks cannot represent faithfully comes back as
 * plain text.
 */
#include "Platform/Foundation/Markdown.h"

#include <cmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Unicode.h"

namespace fnd {

namespace {

// Private-use stand-ins for white space the reader would otherwise interpret (line endings
// start new blocks, leading spaces indent, trailing spaces are dropped). Input that already
// holds one of them is shown plain.
constexpr std::string_view newlineMark = "\xF4\x8F\xBF\xBD";         // U+10FFFD
constexpr std::string_view spaceMark = "\xF4\x8F\xBF\xBC";           // U+10FFFC
constexpr std::string_view tabMark = "\xF4\x8F\xBF\xBB";             // U+10FFFB
constexpr std::string_view carriageReturnMark = "\xF4\x8F\xBF\xBA";  // U+10FFFA

// Looks for the three bytes the four marks share, so every character from U+10FFC0 to U+10FFFF
// counts, not just those four.
bool holdsMarks(std::string_view text) { return text.find("\xF4\x8F\xBF") != std::string_view::npos; }

std::string_view markFor(char c) {
    switch (c) {
        case '\n': return newlineMark;
        case '\r': return carriageReturnMark;
        case '\t': return tabMark;
        default: return spaceMark;
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isAsciiPunctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Whether the text from `start` is an autolink such as "<https://x>" (not a block of HTML).
bool startsWithAutolink(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return false;
    std::string_view inside = text.substr(1, close - 1);
    std::size_t colon = inside.find(':');
    // A URI scheme has at least two characters, hence colon >= 2; the test for a space rules out
    // HTML tags with attributes.
    bool isUri = colon != std::string_view::npos && colon >= 2 && inside.find(' ') == std::string_view::npos;
    bool isEmail = inside.find('@') != std::string_view::npos && inside.find(' ') == std::string_view::npos;
    return isUri || isEmail;
}

// True when the line is a thematic break made of `marker` ("***", "- - -").
bool isThematicBreak(std::string_view line, char marker) {
    int count = 0;
    for (char c : line) {
        if (c == marker)
            ++count;
        else if (c != ' ' && c != '\t')
            return false;
    }
    return count >= 3;
}

// Escapes the first character when it would open a block construct. A backslash before ASCII
// punctuation stands for that character, so the text itself does not change; characters that
// open inline syntax are escaped only when they would open a block instead.
std::string protectBlockStart(std::string_view text) {
    std::string out(text);
    if (text.empty()) return out;
    char first = text[0];
    // Line breaks are marks by now: the reader sees the whole text as one line.
    std::string_view line = text;
    bool escapes = false;
    switch (first) {
        case '*':
        case '_':
            // "* item" would open a list and "***" a thematic break, so both are escaped; "*word*"
            // is left to become emphasis.
            escapes = text.size() == 1 || text[1] == ' ' || text[1] == '\t' || isThematicBreak(line, first);
            break;
        case '`': {
            std::size_t run = text.find_first_not_of('`');
            // Three or more backticks open a code fence only when no backtick follows later on the
            // line: "```js" is escaped, "```a```" stays a code span.
            escapes = run != std::string_view::npos ? run >= 3 && text.find('`', run) == std::string_view::npos
                                                    : text.size() >= 3;
            break;
        }
        // A link reference definition such as "[a]: /url" would vanish from the text, since it
        // produces no output of its own. The "]:" is looked for anywhere in the line.
        case '[': escapes = line.find("]:") != std::string_view::npos; break;
        case '<': escapes = !startsWithAutolink(text); break;
        // These begin only inline syntax (images, entities, escapes), so a backslash would spoil
        // it without preventing any block.
        case '!':
        case '&':
        case '\\': break;
        // "# Title" becomes "\# Title", which reads as the literal text "# Title"; '>', '-', '+'
        // and '~' are caught here as well.
        default: escapes = isAsciiPunctuation(first);
    }
    if (escapes) {
        out.insert(0, 1, '\\');
        return out;
    }
    // "1. " and "1) " open ordered list items.
    std::size_t digits = text.find_first_not_of("0123456789");
    // CommonMark allows at most nine digits in a list number. "1. x" becomes "1\. x", while "1.5"
    // has no blank after the full stop and stays. For text that is all digits, digits is npos and
    // fails the <= 9 test.
    if (digits > 0 && digits <= 9 && digits < text.size() && (text[digits] == '.' || text[digits] == ')') &&
        (digits + 1 == text.size() || text[digits + 1] == ' ' || text[digits + 1] == '\t')) {
        out.insert(digits, 1, '\\');
    }
    return out;
}

// Prepares text for the inline modes: every line break becomes a mark, and so does the white
// space at the very start and end; then the start is protected from block syntax.
std::string protectForInline(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < begin; ++i) out += markFor(text[i]);
    std::string body;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r')
            body += markFor(c);
        else
            body += c;
    }
    out += protectBlockStart(body);
    for (std::size_t i = end; i < text.size(); ++i) out += markFor(text[i]);
    return out;
}

// inlineOnly: each line break with the blanks around it becomes one space; ends are trimmed.
std::string collapseLineBreaks(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            std::size_t j = i;
            bool hasBreak = false;
            for (; j < text.size() && isBlank(text[j]); ++j) {
                if (text[j] == '\n' || text[j] == '\r') hasBreak = true;
            }
            // "a  \n b" gives "a b", but the two spaces in "a  b" are kept, as no line break is
            // among them.
            if (hasBreak)
                out += ' ';
            else
                out.append(text.substr(i, j - i));
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    std::size_t begin = out.find_first_not_of(" \t");
    std::size_t last = out.find_last_not_of(" \t");
    return begin == std::string::npos ? std::string() : out.substr(begin, last - begin + 1);
}

std::string restoreMarks(std::string text) {
    static const std::pair<std::string_view, char> marks[] = {
        {newlineMark, '\n'}, {spaceMark, ' '}, {tabMark, '\t'}, {carriageReturnMark, '\r'}};
    if (!holdsMarks(text)) return text;
    for (const auto& [mark, character] : marks) {
        // Each replacement shrinks the four-byte mark to one byte, so at + 1 is the first byte not
        // yet searched.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            text.replace(at, mark.size(), 1, character);
        }
    }
    return text;
}

struct NodeDeleter {
    void operator()(cmark_node* node) const { cmark_node_free(node); }
};
struct IteratorDeleter {
    void operator()(cmark_iter* iterator) const { cmark_iter_free(iterator); }
};

// Walks the parsed tree and appends its text as runs.
class RunBuilder {
public:
    explicit RunBuilder(bool keepsBlocks) : keepsBlocks_(keepsBlocks) {}

    void walk(cmark_node* document) {
        std::unique_ptr<cmark_iter, IteratorDeleter> iterator(cmark_iter_new(document));
        cmark_event_type event;
        // cmark reports both enter and exit for nodes that can have children but only enter for
        // leaves, so text is emitted on entry and exit() only undoes state.
        while ((event = cmark_iter_next(iterator.get())) != CMARK_EVENT_DONE) {
            cmark_node* node = cmark_iter_get_node(iterator.get());
            if (event == CMARK_EVENT_ENTER)
                enter(node);
            else
                exit(node);
        }
    }

    AttributedString take() { return std::move(result_); }
    bool hasMarkInLink() const noexcept { return hasMarkInLink_; }

private:
    void enter(cmark_node* node) {
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_TEXT: emit(cmark_node_get_literal(node), InlinePresentation::none); break;
            case CMARK_NODE_HTML_INLINE: emit(cmark_node_get_literal(node), InlinePresentation::none); break;
            case CMARK_NODE_CODE: emit(cmark_node_get_literal(node), InlinePresentation::code); break;
            // Soft and hard breaks arise only in the full mode; in the inline modes no line ending
            // reaches cmark.
            case CMARK_NODE_SOFTBREAK: emit(" ", InlinePresentation::softBreak); break;
            case CMARK_NODE_LINEBREAK: emit("\n", InlinePresentation::lineBreak); break;
            case CMARK_NODE_EMPH: ++emphasis_; break;
            case CMARK_NODE_STRONG: ++strong_; break;
            case CMARK_NODE_LINK:
            case CMARK_NODE_IMAGE: {
                const char* url = cmark_node_get_url(node);
                // A stack, because an image may sit inside a link: in "[![alt](pic)](page)" the
                // run "alt" gets "pic", the innermost entry.
                links_.push_back(url ? url : "");
                // A line break inside a destination would vanish from the text into the link.
                if (holdsMarks(links_.back())) hasMarkInLink_ = true;
                break;
            }
            case CMARK_NODE_LIST: ++listDepth_; break;
            case CMARK_NODE_PARAGRAPH: openBlock(BlockIntent::Kind::paragraph, node); break;
            case CMARK_NODE_HEADING: openBlock(BlockIntent::Kind::heading, node); break;
            case CMARK_NODE_ITEM: openBlock(BlockIntent::Kind::listItem, node); break;
            case CMARK_NODE_BLOCK_QUOTE: openBlock(BlockIntent::Kind::blockQuote, node); break;
            case CMARK_NODE_CODE_BLOCK:
                openBlock(BlockIntent::Kind::codeBlock, node);
                emit(trimmedCode(cmark_node_get_literal(node)), InlinePresentation::code);
                break;
            case CMARK_NODE_HTML_BLOCK:
                openBlock(BlockIntent::Kind::paragraph, node);
                emit(trimmedCode(cmark_node_get_literal(node)), InlinePresentation::none);
                break;
            case CMARK_NODE_THEMATIC_BREAK: openBlock(BlockIntent::Kind::thematicBreak, node); break;
            default: break;
        }
    }

    void exit(cmark_node* node) {
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_EMPH: --emphasis_; break;
            case CMARK_NODE_STRONG: --strong_; break;
            case CMARK_NODE_LINK:
            case CMARK_NODE_IMAGE: links_.pop_back(); break;
            case CMARK_NODE_LIST: --listDepth_; break;
            default: break;
        }
    }

    static std::string trimmedCode(const char* literal) {
        std::string text = literal ? literal : "";
        // cmark ends a code block's literal with a newline; one is dropped because separate()
        // supplies the break before the next block.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // A leaf or container block begins; the innermost one tags the runs that follow.
    void openBlock(BlockIntent::Kind kind, cmark_node* node) {
        if (!keepsBlocks_) {
            if (hasContent_ && kind == BlockIntent::Kind::paragraph) emit("\n", InlinePresentation::none);
            return;
        }
        BlockIntent intent;
        intent.kind = kind;
        intent.identity = ++blockCount_;
        if (kind == BlockIntent::Kind::heading) intent.level = cmark_node_get_heading_level(node);
        if (kind == BlockIntent::Kind::listItem) {
            // The list node was entered before its items, so an outer item has level 1 and one in
            // a nested list level 2.
            intent.level = listDepth_;
            cmark_node* list = cmark_node_parent(node);
            if (list && cmark_node_get_list_type(list) == CMARK_ORDERED_LIST) {
                // cmark stores only the list's first number, so the position is counted: the third
                // item of a list starting at 3 gets 3 + 2 = 5.
                int ordinal = cmark_node_get_list_start(list);
                for (cmark_node* sibling = cmark_node_previous(node); sibling; sibling = cmark_node_previous(sibling))
                    ++ordinal;
                intent.ordinal = ordinal;
            }
        }
        // A paragraph inside a list item or quote keeps the item's or quote's tag.
        bool isInsideContainer =
            kind == BlockIntent::Kind::paragraph && block_ &&
            (block_->kind == BlockIntent::Kind::listItem || block_->kind == BlockIntent::Kind::blockQuote) &&
            !hasContentInBlock_;
        // Holds for the container's first paragraph only: once "- a" has emitted text,
        // hasContentInBlock_ is set and a second paragraph in that item opens a block of its own.
        if (isInsideContainer) return;
        if (hasContent_) separate();
        block_ = intent;
        hasContentInBlock_ = false;
        // A thematic break has no text of its own, so an em dash stands in, tagged through the
        // block_ just set.
        if (kind == BlockIntent::Kind::thematicBreak) emit("\u2014", InlinePresentation::none);
    }

    void separate() {
        AttributedRun separator{"\n", InlinePresentation::none, std::nullopt, std::nullopt};
        result_.append(std::move(separator));
    }

    void emit(const std::string& text, InlinePresentation base) {
        if (text.empty()) return;
        InlinePresentation presentation = base;
        // Counters rather than flags let nested emphasis close one level at a time; "***x***"
        // raises both, and the run carries both bits.
        if (emphasis_ > 0) presentation = presentation | InlinePresentation::emphasized;
        if (strong_ > 0) presentation = presentation | InlinePresentation::stronglyEmphasized;
        AttributedRun run{restoreMarks(text), presentation, std::nullopt, keepsBlocks_ ? block_ : std::nullopt};
        if (!links_.empty()) run.link = links_.back();
        result_.append(std::move(run));
        hasContent_ = true;
        hasContentInBlock_ = true;
    }

    bool keepsBlocks_;
    AttributedString result_;
    int emphasis_ = 0, strong_ = 0, listDepth_ = 0, blockCount_ = 0;
    std::vector<std::string> links_;
    std::optional<BlockIntent> block_;
    bool hasContent_ = false, hasContentInBlock_ = false;
    bool hasMarkInLink_ = false;
};

AttributedString plain(std::string_view text) {
    return AttributedString(isValidUtf8(text) ? std::string(text) : decodeUtf8Lossy(text));
}

}  // namespace

AttributedString parseMarkdown(std::string_view markdown, MarkdownSyntax syntax) {
    // An input character equal to a mark would come back as white space, so such text is not
    // parsed at all.
    if (!isValidUtf8(markdown) || holdsMarks(markdown)) return plain(markdown);
    std::string source;
    switch (syntax) {
        // The order matters: protectForInline() turns line breaks into marks, which
        // collapseLineBreaks() would no longer recognise.
        case MarkdownSyntax::inlineOnly: source = protectForInline(collapseLineBreaks(markdown)); break;
        case MarkdownSyntax::inlineOnlyPreservingWhitespace: source = protectForInline(markdown); break;
        case MarkdownSyntax::full: source = std::string(markdown); break;
    }
    std::unique_ptr<cmark_node, NodeDeleter> document(
        cmark_parse_document(source.data(), source.size(), CMARK_OPT_DEFAULT));
    if (!document) return plain(markdown);
    RunBuilder builder(syntax == MarkdownSyntax::full);
    builder.walk(document.get());
    // Text such as "[a](b\nc)" gets here in the whitespace-preserving mode: the break became a
    // mark within the link's destination. The unparsed input is shown instead.
    if (builder.hasMarkInLink()) return plain(markdown);
    return builder.take();
}

}  // namespace fnd
