#pragma once

// A syntax check of JSON text that builds nothing and uses no recursion, so it can look at a
// document of any depth. The theme reader uses it to report a deep file that is also broken
// as "not valid JSON", and a deep top-level array as "not an object", before "too deep".

#include <string_view>

namespace pelyx_themes {

enum class JsonTopLevel { invalid, object, array };

/// What the text holds at its top level when the whole text is valid JSON (UTF-8, one object
/// or array, nothing but white space after it); `invalid` otherwise.
JsonTopLevel checkJsonSyntax(std::string_view text);

} // namespace pelyx_themes
