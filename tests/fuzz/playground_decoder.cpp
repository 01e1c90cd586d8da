// Feeds arbitrary bytes to the playground file reader. Whatever the input, reading must end in
// a document or a typed refusal, never a crash, a hang or a read out of bounds; a document that
// was read must keep every limit, write back (within the size limit) and read back equal, and
// export as Swift with a one-line header.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/Unicode.h"
#include "tests/fuzz/internal/MaximumLength.h"

namespace {

const PlaygroundComponentIDs allowed{"pelyx-button", "pelyx-badge", "pelyx-card", "pelyx-text-field", "pelyx-toggle"};

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// One byte past the limit, so both sides of it are tried.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::reachLimit(argc, argv, PlaygroundDocument::maximumBytes + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto document = PlaygroundDocument::decode(bytes, allowed);
    if (!document.ok()) return 0;

    require(document->root.isStack());
    require(document->root.nodeCount() <= PlaygroundDocument::maximumNodes);
    require(document->root.depth() <= PlaygroundDocument::maximumDepth);
    require(document->validate(allowed).ok());
    const std::u32string name = fnd::scalars(document->name);
    require(name.size() <= 80);
    for (const char32_t scalar : name) require(scalar >= 0x20);

    // Written as the studio saves it, and within the limit it is read under.
    const auto written = fnd::writePrettyJson(document->toJson());
    require(written.ok() && written->size() <= PlaygroundDocument::maximumBytes);
    const auto reread = PlaygroundDocument::decode(*written, allowed);
    require(reread.ok() && *reread == *document);

    const PlaygroundExport exported = PlaygroundCodeGenerator::export_(*document, ComponentCatalog());
    require(exported.source.starts_with("// "));
    require(exported.source.substr(0, exported.source.find("\nimport SwiftUI\n")).find('\n') == std::string::npos);
    require(fnd::parseJson(exported.manifest).ok());
    return 0;
}
