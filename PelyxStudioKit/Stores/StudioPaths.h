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

// The folder for the studio's data inside a temporary folder that other users can write to:
// "pelyx-studio-<uid>", created 0700 when missing and used only when it is a real folder owned by
// this user and closed to everyone else; otherwise a fresh randomly named private folder.
std::string privateFolder(const std::string& temporaryFolder);

// Whether an absolute, normalised path can be a data folder: a folder (not a link to one) or
// nothing yet (the first save creates it), but never the root folder.
bool isUsableDataDirectory(const std::string& path);

// The path made absolute against the current folder, with "." and ".." resolved textually and
// no trailing slash.
std::string absoluteNormalized(const std::string& path);

}  // namespace StudioPaths
