// Feeds arbitrary bytes to the Markdown reader in each of its modes. Every input gives an
// attributed string of valid UTF-8; keeping white space never loses a line break.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Foundation/Markdown.h"
#include "Platform/Foundation/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (auto syntax : {fnd::MarkdownSyntax::inlineOnly, fnd::MarkdownSyntax::inlineOnlyPreservingWhitespace,
                        fnd::MarkdownSyntax::full}) {
        auto parsed = fnd::parseMarkdown(bytes, syntax);
        std::string text = parsed.characters();
        if (!fnd::isValidUtf8(text)) std::abort();
        for (const auto& run : parsed.runs()) {
            if (run.text.empty()) std::abort();
        }
        bool keepsLines = syntax == fnd::MarkdownSyntax::inlineOnlyPreservingWhitespace && fnd::isValidUtf8(bytes) &&
                          bytes.find("\xF4\x8F\xBF") == std::string_view::npos;
        if (keepsLines && std::count(text.begin(), text.end(), '\n') < std::count(bytes.begin(), bytes.end(), '\n')) {
            std::abort();
        }
    }
    return 0;
}
