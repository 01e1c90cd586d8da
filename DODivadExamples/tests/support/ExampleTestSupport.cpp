#include "DODivadExamples/tests/support/ExampleTestSupport.h"

#include "Platform/Render/Capture.h"
#include "Platform/UI/EnvironmentKeys.h"

#include <gtest/gtest.h>

namespace example_test {

std::unique_ptr<ui::TestHost> host(const ui::View& screen, const HostOptions& options)
{
    auto hostOptions = render::withQtText({
        .size = options.size,
        .environment =
            [options](ui::EnvironmentValues& environment) {
                environment.set<ui::ColorSchemeKey>(options.isDark ? ui::ColorScheme::dark : ui::ColorScheme::light);
                if (options.environment)
                    options.environment(environment);
            },
    });
    return std::make_unique<ui::TestHost>(screen, std::move(hostOptions));
}

void screenshots(const ui::View& screen, const std::string& name, const HostOptions& options,
                 const std::function<void(ui::TestHost&)>& prepare)
{
    for (const bool isDark : {false, true}) {
        auto appearance = options;
        appearance.isDark = isDark;
        auto shown = host(screen, appearance);
        if (prepare)
            prepare(*shown);
        shown->update();
        const auto path = render::screenshotPath("examples", name + (isDark ? "-dark" : "-light"), PELYX_BINARY_DIR);
        EXPECT_TRUE(render::capture(*shown, path, 2).ok()) << path;
    }
}

} // namespace example_test
