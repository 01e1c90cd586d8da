#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Accessibility.h"

// A spoken announcement: the text and how urgently assistive technologies should read it.
struct PelyxAnnouncement {
    std::string text;
    ui::AnnouncementPriority priority = ui::AnnouncementPriority::default_;
    friend bool operator==(const PelyxAnnouncement&, const PelyxAnnouncement&) = default;
};

// The thinking indicator's label and announcement rules.
namespace PelyxActivityAnnouncement {

// The label without leading and trailing white space and newlines; the kit's working text
// ("pelyx.working") when that leaves nothing or there is no label.
std::string resolvedLabel(const std::optional<std::string>& label);

// Whether a change of label changes what is shown, and so deserves an announcement.
bool shouldAnnounce(const std::optional<std::string>& from, const std::optional<std::string>& to);

// The announcement of a label: its resolved text, at low priority so it never interrupts
// what is being read.
PelyxAnnouncement attributed(const std::optional<std::string>& label);

}  // namespace PelyxActivityAnnouncement
