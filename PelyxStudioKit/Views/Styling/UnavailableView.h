#pragma once

// What a screen shows where it has nothing to show: a large symbol, a title and an optional
// description, centred in the space offered and read as one element. The search form tells
// that a search found nothing: "No Results", with the search text when there is one.
//
//   UnavailableView{.title = StudioL10n::text("No documentation bundled"), .systemImage = "doc.questionmark"}
//   UnavailableView::search(model->filter().query)

#include <string>

#include "Platform/UI/Component.h"

struct UnavailableView : ui::Component<UnavailableView> {
    std::string title;
    std::string systemImage;
    std::string description;  // none when empty

    static UnavailableView search(const std::string& query);

    ui::View body(ui::Context& cx) const;

    bool operator==(const UnavailableView&) const = default;
};
