#include "DODivadExamples/PelyxAccordionExample.h"

#include <vector>

#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxAccordionExample>);

namespace {

struct Question {
    std::string id;
    std::string title;
    std::string answer;
};

// The third question mixes accented Latin, Japanese, right-to-left Arabic and an emoji, so the
// accordion's text is seen to survive every script.
const std::vector<Question>& questions() {
    static const std::vector<Question> list{
        {"delivery", "How long does delivery take?", "Two to four working days for this sample shop."},
        {"returns", "Can I return an item?", "Yes, within 30 days, in its original packaging."},
        {"unicode", "Les accents et les émojis passent-ils ? 🎉",
         "Oui : « é », « ñ », « 日本語 » et le texte de droite à gauche (مرحبا) s'affichent sans casser la mise en "
         "page."},
    };
    return list;
}

}  // namespace

PelyxAccordionExample::PelyxAccordionExample() : expanded_{"delivery"}, singleMode_(true) {}

ui::View PelyxAccordionExample::body(ui::Context& cx) const {
    const auto expanded = cx.state("expanded", expanded_);
    const auto singleMode = cx.state("singleMode", singleMode_);

    // Opening and closing are the accordion's to decide; the screen only counts what is open,
    // so switching modes leaves every open section in the count until the next change.
    const ui::View accordion = PelyxAccordion::over(
        questions(), expanded.binding(), [](const Question& question) { return ui::Text(question.title); },
        [](const Question& question) { return ui::Text(question.answer); },
        singleMode.get() ? PelyxAccordionMode::single : PelyxAccordionMode::multiple, PelyxAccordionStyle::grouped);
    const auto openCount = static_cast<long long>(expanded.get().size());

    return ui::ScrollView(
        ui::VStack(ui::HorizontalAlignment::leading, 16,
                   {
                       ui::Toggle(ui::Text(ui::LocalizedStringKey{"One section at a time"}), singleMode.binding()),
                       accordion,
                       ui::localizedFormat("%lld open", {openCount})
                           .font(ui::Font::caption)
                           .foregroundStyle(ui::ShapeStyle::secondary),
                   })
            .padding());
}
