// Level actions in a real content's map, saved and loaded through the
// engine's game saver: "On level enter" fires on the first enter only, for
// the whole game, unless "On enter only once" is cleared.

#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/LevelActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

std::shared_ptr<zk::CLevelActions> AddLevelActions(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name,
                                                   bool onlyOnce) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CLevelActions", name, map->GetRoot()));
    auto actions = made ? zk::rtti_pointer_cast<zk::CLevelActions>(made->GetSelf()) : nullptr;
    if (actions) actions->m_OnEnterOnlyOnce = onlyOnce;
    return actions;
}

// Enters and leaves the map once; what the level actions fired meanwhile.
Heard EnterOnce(const std::shared_ptr<zk::CHierarchy>& map) {
    TriggerLog heard;
    for (const char* name : {"Once", "Every"}) {
        auto actions = FindAs<zk::CLevelActions>(map, name);
        EXPECT_TRUE(actions && heard.Listen(actions, {"On level enter"})) << name;
    }
    map->EnterLocation();
    map->LeaveLocation();
    return heard.Heard();
}

TEST(LevelActions, FireOncePerGameAcrossASaveAndLoad) {
    GameContentWorld game;
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(false));
    std::shared_ptr<zk::CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    auto once = AddLevelActions(garden, "Once", true);
    ASSERT_TRUE(once);
    EXPECT_TRUE(once->m_OnEnterOnlyOnce) << "once by default";
    ASSERT_TRUE(AddLevelActions(garden, "Every", false));
    EXPECT_FALSE(once->m_OnEnterAlreadyInvoked);

    EXPECT_EQ(EnterOnce(garden), (Heard{"Once.On level enter", "Every.On level enter"}));
    EXPECT_TRUE(once->m_OnEnterAlreadyInvoked);
    EXPECT_EQ(EnterOnce(garden), (Heard{"Every.On level enter"}));

    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    game.Close();
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    auto loaded = FindAs<zk::CLevelActions>(garden, "Every");
    ASSERT_TRUE(loaded) << "the saved map holds the level actions";
    EXPECT_TRUE(loaded->m_OnEnterAlreadyInvoked) << "the mark is set on every enter and saved";
    EXPECT_EQ(EnterOnce(garden), (Heard{"Every.On level enter"})) << "the first enter was in the saved game";
}

}  // namespace
}  // namespace projecttest
