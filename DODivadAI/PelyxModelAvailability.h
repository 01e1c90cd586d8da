#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxL10n.h"

// Where a model runs and whether it can be chosen: on this device, remotely, or unavailable
// for a reason written for people ("Not downloaded"; it may be empty or blank). Equal by case
// and, for unavailable models, by the reason, and hashed alike.
//
//   case          kit text                   symbol                      selectable
//   local         "pelyx.model.local"        internaldrive               yes
//   remote        "pelyx.model.remote"       cloud                       yes
//   unavailable   "pelyx.model.unavailable"  exclamationmark.triangle    no
class PelyxModelAvailability {
public:
    enum class Kind { local, remote, unavailable };

    static PelyxModelAvailability local() { return PelyxModelAvailability(Kind::local, {}); }
    static PelyxModelAvailability remote() { return PelyxModelAvailability(Kind::remote, {}); }
    static PelyxModelAvailability unavailable(std::string reason) {
        return PelyxModelAvailability(Kind::unavailable, std::move(reason));
    }

    Kind kind() const { return kind_; }
    // The reason of an unavailable model ("" for the others).
    const std::string& reason() const { return reason_; }
    PelyxL10n::Key labelKey() const;
    std::string_view symbolName() const;
    bool isSelectable() const { return kind_ != Kind::unavailable; }

    friend bool operator==(const PelyxModelAvailability&, const PelyxModelAvailability&) = default;

private:
    PelyxModelAvailability(Kind kind, std::string reason) : kind_(kind), reason_(std::move(reason)) {}

    Kind kind_;
    std::string reason_;
};

template <>
struct std::hash<PelyxModelAvailability> {
    std::size_t operator()(const PelyxModelAvailability& availability) const noexcept;
};
