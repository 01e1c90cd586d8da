#pragma once

// fnd::UrlComponents: a URL taken apart into decoded pieces, and built back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Result.h"
#include "Platform/Foundation/Url.h"

namespace fnd {

// One query item: "name=value", or "name" alone (no value), decoded.
struct QueryItem {
    std::string name;
    std::optional<std::string> value;
    friend bool operator==(const QueryItem&, const QueryItem&) = default;
};

// The parts of a URL, unencoded. Setting a part stores it decoded; url() encodes what
// needs encoding. Query items keep their order and repeats; "+" is not a space.
//
//   fnd::UrlComponents c;
//   c.scheme = "https"; c.host = "example.com"; c.path = "/a b";
//   c.queryItems = {{"q", "x&y"}};
//   c.url()->absoluteString()   // "https://example.com/a%20b?q=x%26y"
struct UrlComponents {
    std::optional<std::string> scheme;
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;
    // nullopt: no "?"; an empty list: a "?" with nothing after it.
    std::optional<std::vector<QueryItem>> queryItems;
    std::optional<std::string> fragment;

    UrlComponents() = default;
    explicit UrlComponents(const Url& url);
    // Parses text, as Url::parse does.
    static Result<UrlComponents, UrlError> parse(std::string_view text);

    // The URL of these parts. Fails for an invalid scheme, a port outside 0...65535, or a path
    // that cannot go with the authority (a relative path after a host, a path starting with
    // "//" without one).
    Result<Url, UrlError> url() const;
    std::string string() const;  // url()'s text, or "" when url() fails

    // The query as it is encoded ("a=1&b=x%26y"), nullopt without query items.
    std::optional<std::string> percentEncodedQuery() const;
};

// Percent-decoding ("%20" -> " "); nullopt when a "%" is not followed by two hex digits or the
// result is not UTF-8.
std::optional<std::string> percentDecoded(std::string_view text);
// Percent-encoding of every byte outside the unreserved set and `allowed` ("-._~" and
// alphanumerics are always kept).
std::string percentEncoded(std::string_view text, std::string_view allowed = "");

}  // namespace fnd
