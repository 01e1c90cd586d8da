/*
 * Runs up to two fills with the same arguments, the translation's and then the key's, moving out
 * the first result that is ok.
 */
#include "Platform/UI/LocalizedFormat.h"

#include "Platform/Foundation/Bundle.h"

namespace ui {

Text localizedFormat(std::string_view key, std::initializer_list<fnd::FormatArgument> arguments) {
    const std::string translated = fnd::localized(key);
    if (auto filled = fnd::format(translated, arguments); filled.ok()) return Text(std::move(filled).value());
    if (auto filled = fnd::format(key, arguments); filled.ok()) return Text(std::move(filled).value());
    return Text(std::string(key));
}

}  // namespace ui
