/*
 * Takes URLs apart into decoded pieces and builds them back, resting on one pair of percent-coding
 * functions. The query is split before it is decoded, so an encoded "&" or "=" stays inside its
 * item. Building encodes each part with its own set of kept characters, joins them in URL order
 * and hands the text to Url::parse, so a built URL passes the same strict checks as one given as
 * text.
 */
#include "Platform/Foundation/UrlComponents.h"

#include <cctype>

#include "Platform/Foundation/Unicode.h"

namespace fnd {

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The character must already have passed isHexDigit. Setting bit 0x20 lowers "A" to "F", so "F"
// and "f" both give 15.
int hexDigitValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool isValidScheme(const std::string& scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// What each part keeps unencoded besides the unreserved characters.
constexpr std::string_view userAllowed = "!$&'()*+,;=";
constexpr std::string_view passwordAllowed = "!$&'()*+,;=:";
// No ":" here, since it would read as the start of the port; url() puts a host that contains one
// in brackets instead, unencoded.
constexpr std::string_view hostAllowed = "!$&'()*+,;=";
constexpr std::string_view pathAllowed = "/!$&'()*+,;=:@";
// Query items also encode "&", "=" and "+", which would change how the query splits or reads.
constexpr std::string_view queryItemAllowed = "/?!$'()*,;:@";
constexpr std::string_view fragmentAllowed = "/?!$&'()*+,;=:@";

UrlError failure(std::string message) { return UrlError{std::move(message), 0}; }

}  // namespace

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "a%2", i is 1 and i + 2 reaches the size, 3, so
        // decoding fails.
        if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return std::nullopt;
        out += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
        i += 2;
    }
    // Checked on the whole result, since one character can span several escapes: "%C3%A9" is valid
    // only as a pair.
    if (!isValidUtf8(out)) return std::nullopt;
    return out;
}

std::string percentEncoded(std::string_view text, std::string_view allowed) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // std::isalnum depends on the current C locale, which may count bytes above 0x7F as
        // letters; the second test keeps those encoded.
        bool keeps = std::isalnum(byte) && byte < 0x80;
        keeps = keeps || c == '-' || c == '.' || c == '_' || c == '~' || allowed.find(c) != std::string_view::npos;
        if (keeps) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

UrlComponents::UrlComponents(const Url& url) {
    auto decoded = [](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!text) return std::nullopt;
        return percentDecoded(*text).value_or(*text);
    };
    scheme = url.scheme();
    user = url.user();
    password = url.password();
    host = url.host();
    port = url.port();
    path = url.path();
    fragment = decoded(url.fragment());
    if (auto query = url.query()) {
        std::vector<QueryItem> items;
        if (!query->empty()) {
            std::size_t start = 0;
            // The "<=" lets an empty last piece count: for "a&" the second round starts at 2, the
            // size, and adds an item with an empty name. After the last piece, start is size + 1,
            // which ends the loop.
            while (start <= query->size()) {
                std::size_t end = query->find('&', start);
                if (end == std::string::npos) end = query->size();
                std::string piece = query->substr(start, end - start);
                std::size_t equals = piece.find('=');
                QueryItem item;
                // Only the first "=" separates, so "a=b=c" is "a" with the value "b=c". Without
                // one, npos makes substr take the whole piece and the value stays unset, unlike
                // "a=", whose value is empty.
                item.name = percentDecoded(piece.substr(0, equals)).value_or(piece.substr(0, equals));
                if (equals != std::string::npos) {
                    std::string value = piece.substr(equals + 1);
                    item.value = percentDecoded(value).value_or(value);
                }
                items.push_back(std::move(item));
                start = end + 1;
            }
        }
        queryItems = std::move(items);
    }
}

Result<UrlComponents, UrlError> UrlComponents::parse(std::string_view text) {
    auto url = Url::parse(text);
    if (!url) return url.error();
    return UrlComponents(url.value());
}

std::optional<std::string> UrlComponents::percentEncodedQuery() const {
    if (!queryItems) return std::nullopt;
    std::string query;
    for (const auto& item : *queryItems) {
        // Compared by address, not content, so a repeated item equal to the first still gets its
        // "&".
        if (&item != &queryItems->front()) query += '&';
        query += percentEncoded(item.name, queryItemAllowed);
        if (item.value) {
            query += '=';
            query += percentEncoded(*item.value, queryItemAllowed);
        }
    }
    return query;
}

Result<Url, UrlError> UrlComponents::url() const {
    std::string text;
    if (scheme) {
        if (!isValidScheme(*scheme)) return failure("\"" + *scheme + "\" is not a valid scheme.");
        text += *scheme;
        text += ':';
    }
    if (port && (*port < 0 || *port > 65535)) return failure("The port is not a number from 0 to 65535.");
    // A port or user needs the "//" section even without a host. A password alone does not count,
    // as it is written only after a user.
    bool hasAuthority = host.has_value() || user.has_value() || port.has_value();
    if (hasAuthority) {
        text += "//";
        if (user) {
            text += percentEncoded(*user, userAllowed);
            if (password) {
                text += ':';
                text += percentEncoded(*password, passwordAllowed);
            }
            text += '@';
        }
        std::string hostText = host.value_or("");
        if (hostText.find(':') != std::string::npos) {
            text += '[' + hostText + ']';
        } else {
            text += percentEncoded(hostText, hostAllowed);
        }
        if (port) {
            text += ':';
            text += std::to_string(*port);
        }
        if (!path.empty() && path.front() != '/') return failure("A path after a host must start with \"/\".");
    } else if (path.rfind("//", 0) == 0) {
        return failure("A path without a host cannot start with \"//\".");
    }
    std::string encodedPath = percentEncoded(path, pathAllowed);
    // Without a scheme or host, a ":" in the first segment would read as a scheme.
    if (!scheme && !hasAuthority) {
        // "a:b/c:d" becomes "a%3Ab/c:d": a colon after the first "/" cannot read as a scheme.
        // Without a "/", find gives npos and every colon is encoded. Each round removes one colon,
        // so the loop ends.
        for (std::size_t colon = encodedPath.find(':'); colon != std::string::npos && colon < encodedPath.find('/');
             colon = encodedPath.find(':')) {
            encodedPath.replace(colon, 1, "%3A");
        }
    }
    text += encodedPath;
    if (auto query = percentEncodedQuery()) {
        text += '?';
        text += *query;
    }
    if (fragment) {
        text += '#';
        text += percentEncoded(*fragment, fragmentAllowed);
    }
    return Url::parse(text);
}

std::string UrlComponents::string() const {
    auto built = url();
    return built ? built.value().absoluteString() : std::string();
}

}  // namespace fnd
