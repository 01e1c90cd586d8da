#pragma once

// A studio window's model for view tests: a fresh data folder per test, the test catalogue of
// the fifty components (or one the test gives), English texts, and launch arguments as the
// process would pass them.

#include <memory>
#include <string>
#include <vector>

#include "EnglishTextsTest.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "TemporaryFolder.h"
#include "TestCatalog.h"

class StudioModelFixture : public EnglishTextsTest {
protected:
    StudioLaunchOptions launch(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.begin(), {"PelyxStudio", "-studioDataDirectory", folder.path()});
        return StudioLaunchOptions(arguments);
    }
    std::shared_ptr<StudioModel> makeModel(std::vector<std::string> arguments = {}) const {
        return std::make_shared<StudioModel>(catalog, launch(std::move(arguments)));
    }

    TemporaryFolder folder;
    ComponentCatalog catalog = TestCatalog::full();
};
