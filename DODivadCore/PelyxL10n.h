#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/Format.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The kit's own words (button titles, status words, accessibility labels, counters) looked
/// up by key in the table "PelyxKit" of the kit core's resource bundle, so the kit can be
/// translated without touching component code. A key the table lacks shows as itself
/// ("pelyx.more_actions"). Lookups are pure reads; the first one finds the bundle (and stops
/// the program when it is missing, see PelyxKitInfo::bundle()).
namespace PelyxL10n {

/// The languages the kit's table is written in.
inline constexpr std::array<std::string_view, 2> supportedLanguages{"en", "fr"};

/// A text of the kit. The raw value is the table key: "pelyx." and the case name in snake
/// case, or a dotted group for statuses, roles, models, tasks, fields, sections and
/// capabilities ("pelyx.status.info", "pelyx.role.user").
///
/// Keys used as formats, with their arguments: charactersCount (count), charactersOfLimit,
/// codeDigitsEntered, panelSize, imageOfCount, waveformSummary, stepsCompleted (two
/// integers), fieldTooShort, fieldTooLong, progressPercent, badgeCount, badgeMoreThan,
/// hiddenLevels, compassHeading, clusterCount (one integer), timeOfDuration (two texts),
/// removeAttachment (one text).
enum class Key {
    close, cancel, done, ok, retry, clear, copy, copied, more, moreActions, loading, search, send, stop,
    attach, showPassword, hidePassword, required, charactersCount, charactersOfLimit, codeDigitsEntered,
    verificationCode, selected, expanded, collapsed, noData, errorTitle, info, success, warning, error,
    dismiss, progressPercent, increase, decrease, sortAscending, sortDescending, trendUp, trendDown,
    trendFlat, play, pause, skipBack, skipForward, elapsedTime, remainingTime, playbackPosition, volume,
    mute, unmute, previous, next, imageOfCount, waveform, waveformSummary, mediaUnavailable, zoomIn, zoomOut,
    resetNorth, compassHeading, compassUnavailable, locate, locationDenied, locationUnavailable,
    locationFollowing, mapControls, results, roleUser, roleAssistant, roleSystem, roleTool, streaming,
    working, message, modelLocal, modelRemote, modelUnavailable, statusPending, statusRunning,
    statusSucceeded, statusFailed, statusCancelled, stepsCompleted, breadcrumb, hiddenLevels, sidebar,
    notification, badgeCount, noEvents, noResults, currentLocation, fieldRequired, fieldTooShort,
    fieldTooLong, navigationSection, resizePanel, panelSize, badgeMoreThan, sortBy, chartSeries,
    chartSummary, timeline, contentSection, expand, collapse, videoPlayer, timeOfDuration, muted, locating,
    clusterCount, attachments, removeAttachment, model, capabilityText, capabilityVision, capabilityTools,
    capabilityReasoning, capabilityAudio, capabilityCode, mediaSection,
};

/// The key's text in the user's language.
std::string string(Key key);
/// The key's text used as a printf-style format, filled under the current locale. A missing
/// entry gives the raw key (the arguments are then ignored); a text whose placeholders do
/// not fit the arguments is shown unfilled.
std::string format(Key key, std::span<const fnd::FormatArgument> arguments);
std::string format(Key key, std::initializer_list<fnd::FormatArgument> arguments);
/// The key's text in a named language ("en", "fr"); a language the bundle lacks gives the
/// text in the user's language.
std::string string(Key key, std::string_view language);

} // namespace PelyxL10n

template <>
struct PelyxRawEnumTraits<PelyxL10n::Key> {
    static constexpr std::array<std::string_view, 120> rawValues{
        "pelyx.close",
        "pelyx.cancel",
        "pelyx.done",
        "pelyx.ok",
        "pelyx.retry",
        "pelyx.clear",
        "pelyx.copy",
        "pelyx.copied",
        "pelyx.more",
        "pelyx.more_actions",
        "pelyx.loading",
        "pelyx.search",
        "pelyx.send",
        "pelyx.stop",
        "pelyx.attach",
        "pelyx.show_password",
        "pelyx.hide_password",
        "pelyx.required",
        "pelyx.characters_count",
        "pelyx.characters_of_limit",
        "pelyx.code_digits_entered",
        "pelyx.verification_code",
        "pelyx.selected",
        "pelyx.expanded",
        "pelyx.collapsed",
        "pelyx.no_data",
        "pelyx.error_title",
        "pelyx.status.info",
        "pelyx.status.success",
        "pelyx.status.warning",
        "pelyx.status.error",
        "pelyx.dismiss",
        "pelyx.progress_percent",
        "pelyx.increase",
        "pelyx.decrease",
        "pelyx.sort_ascending",
        "pelyx.sort_descending",
        "pelyx.trend_up",
        "pelyx.trend_down",
        "pelyx.trend_flat",
        "pelyx.play",
        "pelyx.pause",
        "pelyx.skip_back",
        "pelyx.skip_forward",
        "pelyx.elapsed_time",
        "pelyx.remaining_time",
        "pelyx.playback_position",
        "pelyx.volume",
        "pelyx.mute",
        "pelyx.unmute",
        "pelyx.previous",
        "pelyx.next",
        "pelyx.image_of_count",
        "pelyx.waveform",
        "pelyx.waveform_summary",
        "pelyx.media_unavailable",
        "pelyx.zoom_in",
        "pelyx.zoom_out",
        "pelyx.reset_north",
        "pelyx.compass_heading",
        "pelyx.compass_unavailable",
        "pelyx.locate",
        "pelyx.location_denied",
        "pelyx.location_unavailable",
        "pelyx.location_following",
        "pelyx.map_controls",
        "pelyx.results",
        "pelyx.role.user",
        "pelyx.role.assistant",
        "pelyx.role.system",
        "pelyx.role.tool",
        "pelyx.streaming",
        "pelyx.working",
        "pelyx.message",
        "pelyx.model.local",
        "pelyx.model.remote",
        "pelyx.model.unavailable",
        "pelyx.task.pending",
        "pelyx.task.running",
        "pelyx.task.succeeded",
        "pelyx.task.failed",
        "pelyx.task.cancelled",
        "pelyx.steps_completed",
        "pelyx.breadcrumb",
        "pelyx.hidden_levels",
        "pelyx.sidebar",
        "pelyx.notification",
        "pelyx.badge_count",
        "pelyx.no_events",
        "pelyx.no_results",
        "pelyx.current_location",
        "pelyx.field.required",
        "pelyx.field.too_short",
        "pelyx.field.too_long",
        "pelyx.section.navigation",
        "pelyx.resize_panel",
        "pelyx.panel_size",
        "pelyx.badge_more_than",
        "pelyx.sort_by",
        "pelyx.chart_series",
        "pelyx.chart_summary",
        "pelyx.timeline",
        "pelyx.section.content",
        "pelyx.expand",
        "pelyx.collapse",
        "pelyx.video_player",
        "pelyx.time_of_duration",
        "pelyx.muted",
        "pelyx.locating",
        "pelyx.cluster_count",
        "pelyx.attachments",
        "pelyx.remove_attachment",
        "pelyx.model",
        "pelyx.capability.text",
        "pelyx.capability.vision",
        "pelyx.capability.tools",
        "pelyx.capability.reasoning",
        "pelyx.capability.audio",
        "pelyx.capability.code",
        "pelyx.section.media",
    };
};
