#include "DataTestSupport.h"

#include "Platform/UI/EnvironmentKeys.h"

namespace data_test {

std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions) {
    ui::TestHost::Options options;
    options.size = conditions.size;
    options.environment = [conditions](ui::EnvironmentValues& environment) {
        environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
        environment.set<ui::LayoutDirectionKey>(conditions.layoutDirection);
        environment.set<ui::DynamicTypeSizeKey>(conditions.textSize);
        environment.set<ui::TimeZoneKey>(conditions.timeZone);
        environment.set<ui::LocaleKey>(fnd::Locale(conditions.locale));
    };
    return std::make_unique<ui::TestHost>(std::move(view), options);
}

}  // namespace data_test
