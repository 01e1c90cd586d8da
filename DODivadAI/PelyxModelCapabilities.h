#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadCore/PelyxL10n.h"

// What a model can do, as a set of capability bits. Six are named (text 1, vision 2,
// tools 4, reasoning 8, audio 16, code 32); other bits may be set through the raw value and
// are ignored by everything that lists or shows capabilities.
//
//   PelyxModelCapabilities caps{PelyxModelCapabilities::text, PelyxModelCapabilities::code};
//   caps.descriptors()   // text, then code: always in the table's order
class PelyxModelCapabilities {
public:
    // One row of the capability table: the capability, its symbol and its kit text key. Equal
    // and hashed over all three, the key by its raw text.
    class Descriptor {
    public:
        PelyxModelCapabilities capability() const { return PelyxModelCapabilities(capability_); }
        std::string_view symbolName() const { return symbolName_; }
        PelyxL10n::Key labelKey() const { return labelKey_; }
        // The capability's name in the user's language (the key itself when missing).
        std::string label() const;

        friend bool operator==(const Descriptor&, const Descriptor&) = default;

    private:
        friend class PelyxModelCapabilities;
        constexpr Descriptor(int capability, std::string_view symbolName, PelyxL10n::Key labelKey)
            : capability_(capability), symbolName_(symbolName), labelKey_(labelKey) {}

        int capability_;  // the raw value of a single capability
        std::string_view symbolName_;
        PelyxL10n::Key labelKey_;
    };

    static const PelyxModelCapabilities text, vision, tools, reasoning, audio, code;

    constexpr PelyxModelCapabilities() = default;
    constexpr explicit PelyxModelCapabilities(int rawValue) : rawValue_(rawValue) {}
    // The union of the elements (an empty list is the empty set).
    constexpr PelyxModelCapabilities(std::initializer_list<PelyxModelCapabilities> elements) {
        for (PelyxModelCapabilities element : elements) rawValue_ |= element.rawValue_;
    }

    constexpr int rawValue() const { return rawValue_; }
    constexpr bool isEmpty() const { return rawValue_ == 0; }
    constexpr bool contains(PelyxModelCapabilities other) const {
        return (rawValue_ & other.rawValue_) == other.rawValue_;
    }
    constexpr PelyxModelCapabilities unionWith(PelyxModelCapabilities other) const {
        return PelyxModelCapabilities(rawValue_ | other.rawValue_);
    }
    constexpr PelyxModelCapabilities intersection(PelyxModelCapabilities other) const {
        return PelyxModelCapabilities(rawValue_ & other.rawValue_);
    }
    constexpr PelyxModelCapabilities subtracting(PelyxModelCapabilities other) const {
        return PelyxModelCapabilities(rawValue_ & ~other.rawValue_);
    }
    void insert(PelyxModelCapabilities other) { rawValue_ |= other.rawValue_; }
    void remove(PelyxModelCapabilities other) { rawValue_ &= ~other.rawValue_; }

    // The six rows, in the fixed order capabilities are always listed, shown and spoken:
    // text, vision, tools, reasoning, audio, code.
    static std::span<const Descriptor> allDescriptors();
    // The rows of the capabilities this set contains, in the table's order.
    std::vector<Descriptor> descriptors() const;

    friend constexpr bool operator==(PelyxModelCapabilities, PelyxModelCapabilities) = default;

private:
    int rawValue_ = 0;
};

inline constexpr PelyxModelCapabilities PelyxModelCapabilities::text(1);
inline constexpr PelyxModelCapabilities PelyxModelCapabilities::vision(2);
inline constexpr PelyxModelCapabilities PelyxModelCapabilities::tools(4);
inline constexpr PelyxModelCapabilities PelyxModelCapabilities::reasoning(8);
inline constexpr PelyxModelCapabilities PelyxModelCapabilities::audio(16);
inline constexpr PelyxModelCapabilities PelyxModelCapabilities::code(32);

template <>
struct std::hash<PelyxModelCapabilities> {
    std::size_t operator()(PelyxModelCapabilities capabilities) const noexcept {
        return std::hash<int>{}(capabilities.rawValue());
    }
};

template <>
struct std::hash<PelyxModelCapabilities::Descriptor> {
    std::size_t operator()(const PelyxModelCapabilities::Descriptor& row) const noexcept;
};
