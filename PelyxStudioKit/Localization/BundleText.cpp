#include "PelyxStudioKit/Localization/BundleText.h"

#include "PelyxStudioKit/Localization/StudioBundle.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Unicode.h"

namespace {

// Pages and examples are a few kilobytes; anything far larger is not one of them.
constexpr std::uint64_t maximumBytes = 4 * 1024 * 1024;

}  // namespace

std::optional<std::string> bundleText(const std::string& name, const std::string& extension) {
    const auto path = StudioBundle::bundle().path(name, extension);
    if (!path) return std::nullopt;
    auto contents = fnd::Files::readAll(*path, maximumBytes);
    if (!contents.ok() || !fnd::isValidUtf8(contents.value())) return std::nullopt;
    return std::move(contents.value());
}
