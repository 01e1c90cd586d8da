/*
 * Searches a window's display list for text; only the first run of each DrawText is compared, and
 * it must match whole.
 */
#include "FormsTestSupport.h"

#include "Platform/UI/DisplayList.h"
#include "Platform/UI/TextEngine.h"

namespace forms_test {

bool drawsText(ui::TestHost& host, const std::string& text) {
    for (const auto* draw : host.displayList().all<ui::display::DrawText>()) {
        if (!draw->layout->request.runs.empty() && draw->layout->request.runs[0].text == text) return true;
    }
    return false;
}

}  // namespace forms_test
