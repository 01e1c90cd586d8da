#pragma once

// fnd::Url: an absolute or relative URL reference (RFC 3986), including file URLs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Result.h"

namespace fnd {

// Why text is not a URL.
struct UrlError {
    std::string message;  // readable, English
    std::size_t offset = 0;
};

// A parsed URL. Parsing is strict: spaces, control characters, non-ASCII bytes, a "%" not
// followed by two hex digits, a bad scheme or a bad port are refused (UrlComponents builds
// URLs from unencoded parts). The text is kept as given; accessors decode on demand.
//
//   auto url = fnd::Url::parse("pelyxstudio://component/pelyx-button?tab=code#top");
//   url->scheme()          // "pelyxstudio"
//   url->host()            // "component"
//   url->pathComponents()  // {"/", "pelyx-button"}
//
// Thread-safe (immutable).
class Url {
public:
    static Result<Url, UrlError> parse(std::string_view text);
    // A file URL for an absolute path ("file:///tmp/a%20b.json"); a relative path is taken
    // relative to the current folder. `isDirectory` adds a trailing "/".
    static Url fileUrl(std::string_view path, bool isDirectory = false);

    const std::string& absoluteString() const noexcept { return text_; }
    std::optional<std::string> scheme() const;  // as written (compare case-insensitively)
    // Whether the scheme is `scheme` regardless of ASCII case ("HTTPS" is "https").
    bool hasScheme(std::string_view scheme) const;
    std::optional<std::string> user() const;      // percent-decoded
    std::optional<std::string> password() const;  // percent-decoded
    std::optional<std::string> host() const;      // percent-decoded; IPv6 without brackets
    std::optional<int> port() const;
    // The path, percent-decoded ("" when empty).
    std::string path() const;
    std::string percentEncodedPath() const;
    // The path's components, decoded: "/" first for an absolute path, then each non-empty
    // segment ("/a/b/" gives {"/", "a", "b"}).
    std::vector<std::string> pathComponents() const;
    std::string lastPathComponent() const;
    // The text after the last "." of the last component ("" when none).
    std::string pathExtension() const;
    std::optional<std::string> query() const;     // percent-encoded, without "?"
    std::optional<std::string> fragment() const;  // percent-encoded, without "#"
    bool isFileUrl() const;
    // For a file URL, the decoded path; else nullopt.
    std::optional<std::string> filePath() const;
    bool hasDirectoryPath() const;

    // A copy with a component added to the path (percent-encoded as needed; a "/" inside the
    // component is kept as a separator). The query and fragment are kept.
    Url appendingPathComponent(std::string_view component, bool isDirectory = false) const;
    Url appendingPathExtension(std::string_view extension) const;
    Url deletingLastPathComponent() const;
    Url deletingPathExtension() const;

    friend bool operator==(const Url& a, const Url& b) { return a.text_ == b.text_; }

private:
    friend struct UrlComponents;
    struct Parts {
        std::optional<std::string> scheme, user, password, host, query, fragment;
        std::optional<int> port;
        std::string path;  // percent-encoded
    };
    Url(std::string text, Parts parts) : text_(std::move(text)), parts_(std::move(parts)) {}
    static std::string compose(const Parts& parts);
    Url withPath(std::string encodedPath) const;
    std::string text_;
    Parts parts_;
};

}  // namespace fnd
