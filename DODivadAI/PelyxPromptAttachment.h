#pragma once

#include <string>

#include "DODivadCore/PelyxHashing.h"

// One item attached to a prompt, shown as a chip: its identity among its siblings, the name
// on the chip (a file name) and the symbol of the chip's icon. Equal and hashed over all
// three fields.
struct PelyxPromptAttachment {
    std::string id;
    std::string name;
    std::string systemImage;

    friend bool operator==(const PelyxPromptAttachment&, const PelyxPromptAttachment&) = default;
};

template <>
struct std::hash<PelyxPromptAttachment> {
    std::size_t operator()(const PelyxPromptAttachment& attachment) const noexcept {
        std::size_t seed = 0;
        pelyxHashCombine(seed, attachment.id);
        pelyxHashCombine(seed, attachment.name);
        pelyxHashCombine(seed, attachment.systemImage);
        return seed;
    }
};
