#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadTokens/PelyxColorToken.h"

// Where an agent's task or step stands. Raw values are the case names (exact,
// case-sensitive); succeeded, failed and cancelled are terminal.
//
//   status       symbol                         colour          terminal
//   pending      circle.dotted                  textSecondary   no
//   running      arrow.triangle.2.circlepath    primary         no
//   succeeded    checkmark.circle.fill          success         yes
//   failed       xmark.octagon.fill             destructive     yes
//   cancelled    minus.circle                   textSecondary   yes
enum class PelyxAgentStatus {
    pending,
    running,
    succeeded,
    failed,
    cancelled,
};

template <>
struct PelyxRawEnumTraits<PelyxAgentStatus> {
    static constexpr std::array<std::string_view, 5> rawValues{"pending", "running", "succeeded", "failed",
                                                               "cancelled"};
};

// The status's kit text key ("pelyx.task.pending"...).
PelyxL10n::Key labelKey(PelyxAgentStatus status);
// The status word in the user's language (the key itself when the table lacks it).
std::string label(PelyxAgentStatus status);
// The symbol drawn for the status.
std::string_view symbolName(PelyxAgentStatus status);
// The colour role the status is drawn in.
PelyxColorToken colorToken(PelyxAgentStatus status);
// Whether the status is final: succeeded, failed or cancelled.
constexpr bool isTerminal(PelyxAgentStatus status) {
    return status == PelyxAgentStatus::succeeded || status == PelyxAgentStatus::failed ||
           status == PelyxAgentStatus::cancelled;
}
