/*
 * Replays a frame's drawing operations in order to find a text, keeping a stack with the transform
 * and opacity in force at each depth. Pushes add a level derived from the current one, Pop returns
 * to the level before, and the first matching text is reported with the values on top.
 */
#include "DODivadTesting/DrawnText.h"

#include <variant>
#include <vector>

#include "Platform/UI/TextEngine.h"

namespace kit_test {

std::optional<DrawnText> drawnText(const ui::DisplayList& list, const std::string& text) {
    struct Level {
        ui::AffineTransform transform;
        double opacity = 1;
    };
    std::vector<Level> levels{Level{}};
    for (const auto& operation : list.operations) {
        const Level current = levels.back();
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            levels.push_back({push->transform.concatenating(current.transform), current.opacity});
        } else if (const auto* layer = std::get_if<ui::display::PushLayer>(&operation)) {
            // Nested layers multiply: 0.5 inside 0.5 gives 0.25.
            levels.push_back({current.transform, current.opacity * layer->opacity});
        } else if (std::holds_alternative<ui::display::PushClip>(operation)) {
            // A clip changes neither value, but it needs its own level because a Pop will close it
            // too.
            levels.push_back(current);
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            // The starting level is never removed, so there is always a current level to read.
            if (levels.size() > 1) levels.pop_back();
        } else if (const auto* draw = std::get_if<ui::display::DrawText>(&operation)) {
            std::string drawn;
            for (const auto& run : draw->layout->request.runs) drawn += run.text;
            if (drawn == text) return DrawnText{current.transform.apply(draw->origin), current.opacity};
        }
    }
    return std::nullopt;
}

}  // namespace kit_test
