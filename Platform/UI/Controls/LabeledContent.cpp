#include "Platform/UI/Controls/LabeledContent.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

struct LabeledContentBody : Component<LabeledContentBody> {
    View label;
    View content;

    View body(Context& cx) const {
        if (cx.environment().get<controls::LabelsHiddenKey>()) return content;
        // The label (usually short) is laid out first and the content gets the rest: sharing the
        // row evenly would starve a control beside its value text while the label needs less.
        return HStack(VerticalAlignment::firstTextBaseline, 8,
                      {label.layoutPriority(1), Spacer(12), content.foregroundStyle(ShapeStyle::secondary)});
    }
};

}  // namespace

LabeledContent::LabeledContent(std::string title, std::string value)
    : View(View(LabeledContentBody{.label = Text(title), .content = Text(value)})
               .accessibilityElement(AccessibilityChildBehavior::ignore)
               .accessibilityLabel(title)
               .accessibilityValue(value)) {}

LabeledContent::LabeledContent(std::string title, View content)
    : LabeledContent(View(Text(std::move(title))), std::move(content)) {}

LabeledContent::LabeledContent(View label, View content)
    : View(View(LabeledContentBody{.label = std::move(label), .content = std::move(content)})
               .accessibilityElement(AccessibilityChildBehavior::contain)) {}

}  // namespace ui
