#pragma once

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadCore/PelyxPlatform.h"

// The sizes of controls on a platform, in points: touch platforms (iOS, iPadOS) size for
// fingers, macOS for the pointer. Not part of a theme.
class PelyxControlMetrics {
public:
    constexpr explicit PelyxControlMetrics(PelyxPlatform platform) : platform_(platform) {}

    constexpr PelyxPlatform platform() const { return platform_; }

    // 44 on touch platforms, 24 on macOS.
    double minimumHitTarget() const;
    double controlHeight(PelyxControlSize size) const;
    double padding(PelyxControlSize size) const;
    double iconSize(PelyxControlSize size) const;

    friend constexpr bool operator==(const PelyxControlMetrics&, const PelyxControlMetrics&) = default;

private:
    bool isTouch() const { return platform_ != PelyxPlatform::macOS; }
    PelyxPlatform platform_;
};
