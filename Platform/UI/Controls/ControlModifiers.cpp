/*
 * Each function stores one setting in the environment of the content it is given and returns the
 * resulting view. Nothing is drawn here: a control inside that content reads the key when it
 * builds its body, as Menu does with the menu style and indicator keys.
 */
#include "Platform/UI/Controls/ControlModifiers.h"

#include "Platform/UI/Controls/internal/StyleKeys.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Look/ControlEnvironment.h"

namespace ui {

View applyLabelStyle(const View& content, LabelStyle style) { return content.environment<LabelStyleKey>(style); }
// LabeledContent reads this key and then returns its content alone, without label or spacer.
View applyLabelsHidden(const View& content) { return content.environment<controls::LabelsHiddenKey>(true); }
View applyToggleStyle(const View& content, ToggleStyle style) {
    return content.environment<controls::ToggleStyleKey>(style);
}
View applyPickerStyle(const View& content, PickerStyle style) {
    return content.environment<controls::PickerStyleKey>(style);
}
View applyMenuStyle(const View& content, MenuStyle style) { return content.environment<controls::MenuStyleKey>(style); }
View applyMenuIndicator(const View& content, Visibility visibility) {
    return content.environment<controls::MenuIndicatorKey>(visibility);
}
View applyTextFieldStyle(const View& content, TextFieldStyle style) {
    return content.environment<controls::TextFieldStyleKey>(style);
}

View applyScrollContentBackground(const View& content, Visibility visibility) {
    return content.environment<controls::ScrollContentBackgroundKey>(visibility);
}

}  // namespace ui
