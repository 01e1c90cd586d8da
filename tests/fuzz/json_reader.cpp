// Feeds arbitrary bytes to the JSON reader. Reading must end in a document or a typed error;
// a document must write back (compact and pretty) and read back equal, and decode without
// crashing whatever its shape.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/JsonDecoder.h"

namespace {

void decodeEverything(const fnd::JsonDecoder::Node& node, int depth) {
    if (depth > 64) return;
    const fnd::JsonValue& value = node.value();
    if (value.isObject()) {
        for (const auto& key : node.keys()) {
            decodeEverything(node.member(key), depth + 1);
            (void)node.optionalString(key);
        }
    } else if (value.isArray()) {
        for (const auto& element : node.elements()) decodeEverything(element, depth + 1);
    } else if (value.isNumber()) {
        (void)node.integer();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fnd::JsonReadOptions options;
    options.maximumDepth = 32;
    options.allowsFragments = size > 0 && data[0] == ' ';
    auto parsed = fnd::parseJson(bytes, options);
    if (!parsed.ok()) {
        if (parsed.error().message.empty()) std::abort();
        return 0;
    }
    for (bool isPretty : {false, true}) {
        fnd::JsonWriteOptions writing;
        writing.isPrettyPrinted = isPretty;
        auto written = fnd::writeJson(parsed.value(), writing);
        if (!written.ok()) std::abort();
        auto reread = fnd::parseJson(written.value(), options);
        if (!reread.ok() || !(reread.value() == parsed.value())) std::abort();
    }
    fnd::JsonDecoder decoder(parsed.value());
    decodeEverything(decoder.root(), 0);
    if (decoder.failed() && decoder.error()->description().empty()) std::abort();
    return 0;
}
