/*
 * Splits URL text into scheme, user information, host, port, path, query and fragment, and builds
 * changed URLs from those parts. parse checks the syntax and keeps the pieces percent-encoded as
 * written, while the accessors for user, password, host and path decode on each call. The editing
 * methods work on a copy of the encoded path and hand it to withPath, where compose writes the
 * text anew, so text and parts are replaced together. The object they are called on stays
 * unchanged.
 */
#include "Platform/Foundation/Url.h"

#include <algorithm>
#include <cctype>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/UrlComponents.h"

namespace fnd {

namespace {

// These tests compare with ASCII ranges, so bytes of 0x80 and above fail them whatever the C
// locale is.
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isSubDelimiter(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }
// Characters a path segment may hold as they are.
bool isPathCharacter(char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@'; }

UrlError failure(std::string message, std::size_t offset) { return UrlError{std::move(message), offset}; }

// Checks that `text[begin, end)` holds only characters allowed by `isAllowed` or valid "%XX".
std::optional<UrlError> checkPart(std::string_view text, std::size_t begin, std::size_t end, bool (*isAllowed)(char),
                                  const char* partName) {
    // Takes the whole text plus bounds instead of a substring, so the offset in an error counts
    // from the start of the URL.
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c == '%') {
            // Both hex digits must lie before `end`, not just before the end of the text: in "%4"
            // with end 2, i + 2 = 2 reaches the end and the part is refused.
            if (i + 2 >= end || !isHex(text[i + 1]) || !isHex(text[i + 2])) {
                return failure(std::string("A \"%\" in the ") + partName + " is not followed by two hex digits.", i);
            }
            i += 2;
            continue;
        }
        if (!isAllowed(c)) {
            // Only printable ASCII is quoted in the message; a lone byte of a multi-byte character
            // would make the message ill-formed UTF-8.
            std::string shown = static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E
                                    ? "a space, control or non-ASCII character"
                                    : std::string("\"") + c + "\"";
            return failure("The " + std::string(partName) + " holds " + shown + ".", i);
        }
    }
    return std::nullopt;
}

bool isQueryCharacter(char c) { return isPathCharacter(c) || c == '/' || c == '?'; }
bool isPathOrSlash(char c) { return isPathCharacter(c) || c == '/'; }
bool isUserInfoCharacter(char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':'; }
bool isRegularNameCharacter(char c) { return isUnreserved(c) || isSubDelimiter(c); }
bool isIpv6Character(char c) { return isHex(c) || c == ':' || c == '.'; }

// Falls back to the encoded text when percentDecoded gives no value, so the accessors need no
// error path.
std::string decodedOrRaw(const std::string& text) { return percentDecoded(text).value_or(text); }

}  // namespace

Result<Url, UrlError> Url::parse(std::string_view text) {
    if (text.empty()) return failure("The text is empty.", 0);
    Parts parts;
    std::size_t i = 0;
    // Scheme: letters, digits, "+", "-", "." before the first ":", when no "/", "?" or "#" comes first.
    std::size_t colon = text.find(':');
    std::size_t firstDelimiter = text.find_first_of("/?#");
    // A ":" after the first "/", "?" or "#" belongs to a later part: in "/a:b" the slash comes
    // first and no scheme is read.
    if (colon != std::string_view::npos && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)) {
        std::string_view scheme = text.substr(0, colon);
        bool isScheme = !scheme.empty() && isAlpha(scheme[0]);
        for (char c : scheme) isScheme = isScheme && (isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.');
        if (!isScheme) return failure("The text before \":\" is not a valid scheme.", 0);
        parts.scheme = std::string(scheme);
        i = colon + 1;
    }
    std::size_t fragmentStart = text.find('#', i);
    std::size_t queryStart = text.find('?', i);
    // A "?" behind the "#" is part of the fragment: "#a?b" has the fragment "a?b" and no query.
    if (queryStart != std::string_view::npos && fragmentStart != std::string_view::npos && queryStart > fragmentStart) {
        queryStart = std::string_view::npos;
    }
    // npos is the largest size_t value, so min picks whichever delimiter exists, and gives npos
    // only when both are absent.
    std::size_t hierarchyEnd = std::min(queryStart, fragmentStart);
    if (hierarchyEnd == std::string_view::npos) hierarchyEnd = text.size();

    if (text.substr(i, 2) == "//") {
        std::size_t authorityStart = i + 2;
        std::size_t authorityEnd = text.find('/', authorityStart);
        if (authorityEnd == std::string_view::npos || authorityEnd > hierarchyEnd) authorityEnd = hierarchyEnd;
        std::string_view authority = text.substr(authorityStart, authorityEnd - authorityStart);
        std::size_t hostStart = authorityStart;
        // The last "@" ends the user information. An earlier one then falls inside it and fails
        // the check, since isUserInfoCharacter does not allow "@".
        if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
            if (auto problem =
                    checkPart(text, authorityStart, authorityStart + at, isUserInfoCharacter, "user information"))
                return *problem;
            std::string_view userInfo = authority.substr(0, at);
            // Only the first ":" separates, so "u:p:q" gives the user "u" and the password "p:q".
            // Without a ":" the password stays unset, which differs from the empty password of
            // "u:".
            std::size_t separator = userInfo.find(':');
            parts.user = std::string(userInfo.substr(0, separator));
            if (separator != std::string_view::npos) parts.password = std::string(userInfo.substr(separator + 1));
            hostStart = authorityStart + at + 1;
        }
        std::string_view hostAndPort = text.substr(hostStart, authorityEnd - hostStart);
        std::size_t portSeparator = std::string_view::npos;
        // An address in brackets holds colons of its own, so the port separator can only be looked
        // for behind the "]".
        if (!hostAndPort.empty() && hostAndPort[0] == '[') {
            std::size_t close = hostAndPort.find(']');
            if (close == std::string_view::npos) return failure("An IPv6 address is not closed with \"]\".", hostStart);
            if (auto problem = checkPart(text, hostStart + 1, hostStart + close, isIpv6Character, "IPv6 address"))
                return *problem;
            // The brackets stay in the stored host so that compose can write it back unchanged;
            // host() takes them off.
            parts.host = std::string(hostAndPort.substr(0, close + 1));
            if (close + 1 < hostAndPort.size()) {
                if (hostAndPort[close + 1] != ':')
                    return failure("Unexpected text after the IPv6 address.", hostStart + close + 1);
                portSeparator = close + 1;
            }
        } else {
            // The first ":" ends the host. A second one lands in the port text and is refused
            // there as a non-digit.
            portSeparator = hostAndPort.find(':');
            std::size_t hostLength = portSeparator == std::string_view::npos ? hostAndPort.size() : portSeparator;
            if (auto problem = checkPart(text, hostStart, hostStart + hostLength, isRegularNameCharacter, "host"))
                return *problem;
            parts.host = std::string(hostAndPort.substr(0, hostLength));
        }
        if (portSeparator != std::string_view::npos) {
            std::string_view port = hostAndPort.substr(portSeparator + 1);
            if (!port.empty()) {
                int value = 0;
                for (char c : port) {
                    // Testing the value before each multiplication keeps it at 65535 * 10 + 9 at
                    // most, so a long run of digits cannot overflow the int. The test after the
                    // loop catches a value that passed the limit with its last digit.
                    if (!isDigit(c) || value > 65535)
                        return failure("The port is not a number from 0 to 65535.", hostStart + portSeparator + 1);
                    value = value * 10 + (c - '0');
                }
                if (value > 65535)
                    return failure("The port is not a number from 0 to 65535.", hostStart + portSeparator + 1);
                parts.port = value;
            }
        }
        // The path starts where the authority ends, with its "/" included. Without an authority, i
        // still stands just after the scheme, or at 0.
        i = authorityEnd;
    }
    if (auto problem = checkPart(text, i, hierarchyEnd, isPathOrSlash, "path")) return *problem;
    parts.path = std::string(text.substr(i, hierarchyEnd - i));
    // The query is set even when nothing follows the "?", so "/a?" has an empty query while "/a"
    // has none. The fragment works the same way.
    if (queryStart != std::string_view::npos) {
        std::size_t end = fragmentStart == std::string_view::npos ? text.size() : fragmentStart;
        if (auto problem = checkPart(text, queryStart + 1, end, isQueryCharacter, "query")) return *problem;
        parts.query = std::string(text.substr(queryStart + 1, end - queryStart - 1));
    }
    if (fragmentStart != std::string_view::npos) {
        if (auto problem = checkPart(text, fragmentStart + 1, text.size(), isQueryCharacter, "fragment"))
            return *problem;
        parts.fragment = std::string(text.substr(fragmentStart + 1));
    }
    if (!parts.scheme && !parts.host && parts.path.find(':') < parts.path.find('/')) {
        return failure("A relative reference cannot have \":\" in its first segment.", 0);
    }
    // Keeps the text exactly as given instead of composing it, so details the parts do not record,
    // such as the ":" of an empty port, survive until an edit.
    return Url(std::string(text), std::move(parts));
}

Url Url::fileUrl(std::string_view path, bool isDirectory) {
    // A relative path is resolved against the current directory at the time of the call.
    std::string absolute =
        !path.empty() && path.front() == '/' ? std::string(path) : Files::join(Files::currentDirectory(), path);
    if (isDirectory && absolute.back() != '/') absolute += '/';
    Parts parts;
    parts.scheme = "file";
    parts.host = "";
    parts.path = percentEncoded(absolute, "/!$&'()*+,;=:@");
    return Url(compose(parts), parts);
}

std::optional<std::string> Url::scheme() const { return parts_.scheme; }

bool Url::hasScheme(std::string_view scheme) const {
    const auto& own = parts_.scheme;
    // The sizes must match before std::equal runs, because it takes no end for the second range
    // and would read past a shorter one. The casts are needed since std::tolower is undefined for
    // negative char values.
    return own && own->size() == scheme.size() &&
           std::equal(own->begin(), own->end(), scheme.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<std::string> Url::user() const {
    if (!parts_.user) return std::nullopt;
    return decodedOrRaw(*parts_.user);
}

std::optional<std::string> Url::password() const {
    if (!parts_.password) return std::nullopt;
    return decodedOrRaw(*parts_.password);
}

std::optional<std::string> Url::host() const {
    if (!parts_.host) return std::nullopt;
    const std::string& host = *parts_.host;
    // A bracketed IPv6 address loses its brackets and needs no decoding: "[::1]" gives "::1".
    if (host.size() >= 2 && host.front() == '[') return host.substr(1, host.size() - 2);
    return decodedOrRaw(host);
}

std::optional<int> Url::port() const { return parts_.port; }
std::string Url::path() const { return decodedOrRaw(parts_.path); }
std::string Url::percentEncodedPath() const { return parts_.path; }

// Splits the encoded path and decodes each piece afterwards, so an encoded slash does not split a
// component: "/a%2Fb/c" gives "/", "a/b" and "c". Empty segments are skipped, so doubled and
// trailing slashes add nothing.
std::vector<std::string> Url::pathComponents() const {
    std::vector<std::string> components;
    const std::string& path = parts_.path;
    if (!path.empty() && path.front() == '/') components.emplace_back("/");
    std::size_t start = 0;
    // With start equal to the size, the find fails and end becomes the size; start then moves one
    // beyond it and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) components.push_back(decodedOrRaw(path.substr(start, end - start)));
        start = end + 1;
    }
    return components;
}

std::string Url::lastPathComponent() const {
    auto components = pathComponents();
    // A trailing slash does not matter: "/a/" gives "a". The root path gives "/", and an empty
    // path gives "".
    return components.empty() ? std::string() : components.back();
}

std::string Url::pathExtension() const {
    std::string last = lastPathComponent();
    std::size_t dot = last.rfind('.');
    // A name that starts with its only dot, such as ".profile", has no extension, nor has one that
    // ends with the dot. "a.tar.gz" gives "gz", as the last dot counts.
    if (dot == std::string::npos || dot == 0 || dot + 1 == last.size()) return {};
    return last.substr(dot + 1);
}

std::optional<std::string> Url::query() const { return parts_.query; }
std::optional<std::string> Url::fragment() const { return parts_.fragment; }

bool Url::isFileUrl() const {
    if (!parts_.scheme || parts_.scheme->size() != 4) return false;
    std::string lower;
    for (char c : *parts_.scheme) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return lower == "file";
}

std::optional<std::string> Url::filePath() const {
    if (!isFileUrl()) return std::nullopt;
    // The size test in the loop below keeps the root as "/", while "/tmp/a/" becomes "/tmp/a".
    std::string decoded = path();
    while (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
    return decoded;
}

bool Url::hasDirectoryPath() const { return !parts_.path.empty() && parts_.path.back() == '/'; }

// The path must already be percent-encoded, as it is stored without a check. Scheme, authority,
// query and fragment carry over from this URL.
Url Url::withPath(std::string encodedPath) const {
    Parts parts = parts_;
    // After an authority the path must be empty or absolute.
    if (parts.host && !encodedPath.empty() && encodedPath.front() != '/') encodedPath.insert(0, 1, '/');
    parts.path = std::move(encodedPath);
    // compose has to run before the parts are moved into the result.
    std::string text = compose(parts);
    return Url(std::move(text), std::move(parts));
}

Url Url::appendingPathComponent(std::string_view component, bool isDirectory) const {
    std::string path = parts_.path;
    if (!path.empty() && path.back() != '/') path += '/';
    std::string encoded = percentEncoded(component, "/!$&'()*+,;=:@");
    // The path already ends with a slash here, so one leading slash of the component is dropped:
    // "/a" and "/b" give "/a/b". With an empty path the slash stays and makes the result absolute.
    if (!path.empty() && !encoded.empty() && encoded.front() == '/') encoded.erase(0, 1);
    path += encoded;
    if (isDirectory && (path.empty() || path.back() != '/')) path += '/';
    return withPath(std::move(path));
}

Url Url::appendingPathExtension(std::string_view extension) const {
    std::string path = parts_.path;
    // The extension belongs before a trailing slash, so the slash is taken off and put back: "/a/"
    // with "txt" gives "/a.txt/". The root is left alone by the size test and returned unchanged
    // below, as it has no name to extend.
    bool hadSlash = path.size() > 1 && path.back() == '/';
    if (hadSlash) path.pop_back();
    if (path.empty() || path.back() == '/' || extension.empty()) return *this;
    path += '.';
    path += percentEncoded(extension, "!$&'()*+,;=:@");
    if (hadSlash) path += '/';
    return withPath(std::move(path));
}

Url Url::deletingLastPathComponent() const {
    std::string path = parts_.path;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now, so the last slash stands before the final component.
    // "/a/b/" is cut to "/a/b" and gives "/a/".
    std::size_t slash = path.rfind('/');
    if (path == "/") return withPath("/");
    // A single relative name such as "a" gives "./", the directory that holds it, while an empty
    // path stays empty.
    if (slash == std::string::npos) return withPath(path.empty() ? "" : "./");
    return withPath(path.substr(0, slash + 1));
}

Url Url::deletingPathExtension() const {
    std::string path = parts_.path;
    bool hadSlash = path.size() > 1 && path.back() == '/';
    if (hadSlash) path.pop_back();
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The dot must come after the first character of the last name. In "/v1.2/name" the dot at 3
    // lies before nameStart 6 and belongs to a directory; in "/.profile" both are 1. Either URL
    // comes back unchanged.
    if (dot == std::string::npos || dot <= nameStart) return *this;
    path.erase(dot);
    if (hadSlash) path += '/';
    return withPath(std::move(path));
}

// Joins the parts as they are, without encoding, so they must be encoded beforehand. User,
// password and port are written only along with a host, and the password only along with a user.
// The optionals are tested for presence, not for content, so an empty query still writes its "?".
std::string Url::compose(const Parts& parts) {
    std::string text;
    if (parts.scheme) {
        text += *parts.scheme;
        text += ':';
    }
    if (parts.host) {
        text += "//";
        if (parts.user) {
            text += *parts.user;
            if (parts.password) {
                text += ':';
                text += *parts.password;
            }
            text += '@';
        }
        text += *parts.host;
        if (parts.port) {
            text += ':';
            text += std::to_string(*parts.port);
        }
    }
    text += parts.path;
    if (parts.query) {
        text += '?';
        text += *parts.query;
    }
    if (parts.fragment) {
        text += '#';
        text += *parts.fragment;
    }
    return text;
}

}  // namespace fnd
