#pragma once

// Where the studio keeps its files. The data folder is the launch override when one is given,
// else "PelyxStudio" in the user's data folder (XDG data home), else "PelyxStudio" in a private
// temporary folder that only the user can enter. Folders are created by the first save.

#include <optional>
#include <string>

namespace StudioPaths {

// The data folder, always an absolute, normalised path. An override is used as given (made
// absolute against the current folder), without the "PelyxStudio" folder.
std::string dataDirectory(const std::optional<std::string>& override_ = std::nullopt);

// The path made absolute against the current folder, with "." and ".." resolved textually and
// no trailing slash.
std::string absoluteNormalized(const std::string& path);

} // namespace StudioPaths
