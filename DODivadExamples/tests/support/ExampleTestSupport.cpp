/*
 * Builds the test hosts for the example screens and uses them to write pictures and to check that
 * screens do not share state. The other functions here all get their hosts from host(), so
 * appearance and fonts are set in one place. The two state checks follow one pattern: read the
 * initial state, change it, show a different view, then show a newly made screen and expect the
 * initial state again.
 */
#include "DODivadExamples/tests/support/ExampleTestSupport.h"

#include <gtest/gtest.h>

#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Text.h"
#include "tests/support/BuildFolders.h"

namespace example_test {

std::unique_ptr<ui::TestHost> host(const ui::View& screen, const HostOptions& options) {
    auto hostOptions = render::withQtText({
        .size = options.size,
        .environment =
            [options](ui::EnvironmentValues& environment) {
                // Set before the caller's own settings run, so those have the last word. The
                // lambda holds a copy of the options, because the reference may be to a default
                // argument that is gone by the time it is called.
                environment.set<ui::ColorSchemeKey>(options.isDark ? ui::ColorScheme::dark : ui::ColorScheme::light);
                if (options.environment) options.environment(environment);
            },
    });
    return std::make_unique<ui::TestHost>(screen, std::move(hostOptions));
}

void screenshots(const ui::View& screen, const std::string& name, const HostOptions& options,
                 const std::function<void(ui::TestHost&)>& prepare) {
    for (const bool isDark : {false, true}) {
        auto appearance = options;
        // Overrides the caller's choice, as both appearances are drawn in any case.
        appearance.isDark = isDark;
        auto shown = host(screen, appearance);
        if (prepare) prepare(*shown);
        // Brings the host up to date with what prepare did before the picture is taken.
        shown->update();
        const auto path =
            render::screenshotPath("examples", name + (isDark ? "-dark" : "-light"), build::binaryFolder());
        EXPECT_TRUE(render::capture(*shown, path, 2).ok()) << path;
    }
}

void expectStartsAfresh(const std::function<ui::View()>& make, const StateChange& change, const HostOptions& options) {
    using namespace std::chrono_literals;
    const ui::View first = make();
    const ui::View second = make();
    std::string initial;
    {
        // The inner block ends this host before the second one is made, so the two never exist
        // together.
        auto shown = host(first, options);
        initial = change.read(*shown);
        change.act(*shown);
        shown->advance(1s);
        EXPECT_NE(change.read(*shown), initial) << "the change shows";
        shown->setRootView(ui::Text("elsewhere"));
        shown->advance(1s);
        shown->setRootView(make());
        EXPECT_EQ(change.read(*shown), initial) << "a screen shown again starts over";
    }
    auto shown = host(second, options);
    EXPECT_EQ(change.read(*shown), initial) << "a second screen starts from its own state";
}

void expectIndependent(const IndependenceCase& screen, const HostOptions& options) {
    SCOPED_TRACE(screen.name);
    auto first = host(screen.make(), options);
    auto second = host(screen.make(), options);
    ASSERT_TRUE(screen.isInitial(*first));
    screen.change(*first);
    first->update();
    // Without a visible change the checks below would pass without proving anything.
    ASSERT_FALSE(screen.isInitial(*first));
    EXPECT_TRUE(screen.isInitial(*second));

    // The changed screen has to leave the host first, so that the new one takes the place of a
    // plain text and not of its predecessor.
    first->setRootView(ui::Text("Elsewhere"));
    first->update();
    first->setRootView(screen.make());
    first->update();
    EXPECT_TRUE(screen.isInitial(*first));
}

}  // namespace example_test
