/*
 * Wraps the kit's test host so that each hosted view sees a fixed zone and locale, and updates it
 * once before handing it over.
 */
#include "DataTestSupport.h"

#include "Platform/UI/EnvironmentKeys.h"

namespace data_test {

std::unique_ptr<ui::TestHost> host(ui::View view, const kit_test::Conditions& conditions) {
    ui::TestHost::Options options = kit_test::options(conditions);
    // The conditions' own settings run first, so the zone and locale set here win.
    options.environment = [inConditions = options.environment](ui::EnvironmentValues& environment) {
        inConditions(environment);
        environment.set<ui::TimeZoneKey>("UTC");
        environment.set<ui::LocaleKey>(fnd::Locale("en_US"));
    };
    auto shown = std::make_unique<ui::TestHost>(kit_test::placed(std::move(view), conditions), std::move(options));
    shown->update();
    return shown;
}

}  // namespace data_test
