// The event reporter tests' ground.

#include "Tests/Core/EventReporter/RepWorld.h"

#include "Core/Source/JSON/PicoJson.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

namespace reptest {

::testing::AssertionResult ParseFragment(const std::string& fragment, Fields& out) {
    out.clear();
    picojson::value parsed;
    const std::string error = picojson::parse(parsed, "{" + fragment + "}");
    if (!error.empty()) return ::testing::AssertionFailure() << "not JSON (" << error << "): " << fragment;
    if (!parsed.is<picojson::object>()) return ::testing::AssertionFailure() << "not an object: " << fragment;
    for (const auto& [name, value] : parsed.get<picojson::object>()) {
        if (!value.is<std::string>()) return ::testing::AssertionFailure() << name << " is no string: " << fragment;
        out[name] = value.get<std::string>();
    }
    return ::testing::AssertionSuccess();
}

ReporterWorld::ReporterWorld(int kind) {
    game.Open();
    if (!game.content) return;
    EXPECT_TRUE(game.content->LoadGame(true));
    game.project->SetCurrentHierarchy(game.Map("garden.morlmap"));
    game.content->m_GameContentType = kind;
    game.content->m_EnableTracking = true;
    game.content->SetPlayTime(kGameTime);
    Tracker().Clear();
}

std::string ReporterWorld::CurrentMapName() const {
    std::shared_ptr<zk::CHierarchy> map = game.Map("garden.morlmap");
    return map ? map->GetName() : std::string();
}

}  // namespace reptest
