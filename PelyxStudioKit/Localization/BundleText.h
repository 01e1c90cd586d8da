#pragma once

// Text files of the studio bundle read whole: documentation pages and complete examples.

#include <optional>
#include <string>

// The UTF-8 text of the resource "<name>.<extension>" in the studio bundle, or none when the
// bundle has no such file, it cannot be read, or it is not valid UTF-8 (errors are dropped:
// a missing page or example is shown as missing, never as a failure).
std::optional<std::string> bundleText(const std::string& name, const std::string& extension);
