#pragma once

// A view for tests of observation: it shows what `read` answers and counts how often its body
// ran, so a test can tell the views a change evaluates again from those it leaves alone. Two
// compare equal, so only what it read evaluates it again, not its parent.
//
//   const ui::ReadCounter position{.read = [player] { return std::to_string(player->currentTime()); }};
//   player->seek(ui::MediaTime::fromSeconds(30));
//   host.update();   // *position.runs went up by one

#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

namespace ui {

struct ReadCounter : Component<ReadCounter> {
    std::function<std::string()> read;
    std::shared_ptr<int> runs = std::make_shared<int>(0);

    bool operator==(const ReadCounter&) const { return true; }
    View body(Context&) const {
        ++*runs;
        return Text(read());
    }
};

}  // namespace ui
