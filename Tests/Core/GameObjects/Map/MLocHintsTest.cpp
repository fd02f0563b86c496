// A map location asks the loaded hint system about its scene (the search
// reaches the scene's probe) with the map's own hint query switched off,
// keeps the answer, and shows the action-available marker for it only on a
// visited location, only while the difficulty shows available actions and
// only while a hint system is loaded.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mloctest {
namespace {

using zk::CGameMapLocation;

MLocOptions WithHints() {
    MLocOptions options;
    options.hintSystem = true;
    return options;
}

TEST(MLocHints, TheSceneIsAskedWithTheMapsOwnQuerySwitchedOff) {
    MLocWorld game(WithHints());
    MLocProbeScope scope;
    scope.probes.withHint = {"b"};
    auto a = game.Location("LocA");
    auto b = game.Location("LocB");
    ASSERT_TRUE(a && b);
    b->MarkHintStateDirty();
    scope.probes.asked.clear();
    scope.probes.evaluationWhenAsked.clear();
    b->UpdateHintState();
    a->UpdateHintState();
    EXPECT_EQ(scope.probes.asked, (std::vector<std::string>{"b", "a"})) << "the location's own scene";
    EXPECT_EQ(scope.probes.evaluationWhenAsked, (std::vector<bool>{false, false}));
    EXPECT_TRUE(zk::CGameMap::IsHintEvaluationEnabled()) << "on again afterwards";
    EXPECT_TRUE(b->GetHintAnswer());
    EXPECT_FALSE(a->GetHintAnswer());
    EXPECT_FALSE(b->IsHintStateDirty());
    EXPECT_TRUE(b->GetShownHintAnswer()) << "the refresh shows the new answer";

    // A location whose scene could not be had asks nothing.
    auto gone = game.Location("LocGone");
    scope.probes.asked.clear();
    gone->UpdateHintState();
    EXPECT_TRUE(scope.probes.asked.empty());
    EXPECT_FALSE(gone->GetHintAnswer());
    EXPECT_FALSE(gone->IsHintStateDirty());
}

struct SMLocActionRow {
    const char* name;
    bool hintSystem, hint, visited, showActions;
    bool shown, available;
};

TEST(MLocHints, TheActionMarkerNeedsAHintAVisitAndTheDifficultysConsent) {
    const SMLocActionRow rows[] = {
        {"all there", true, true, true, true, true, true},
        {"no hint", true, false, true, true, false, false},
        {"not visited", true, true, false, true, true, false},
        {"actions not shown", true, true, true, false, true, false},
        {"no hint system", false, true, true, true, false, false},
    };
    for (const SMLocActionRow& row : rows) {
        SCOPED_TRACE(row.name);
        MLocWorld game(WithHints());
        auto b = game.Location("LocB");
        ASSERT_TRUE(b);
        b->m_Visited = row.visited;
        b->m_Reachable = true;
        b->m_Revealed = true;
        MLocWorld::UseRealProfile()->GetDifficultyParameters().ShowAvailableActions = row.showActions;
        {
            MLocProbeScope scope;
            scope.probes.withHint = {"b"};
            if (row.hint) b->UpdateHintState();
        }
        if (!row.hintSystem) ASSERT_TRUE(game.RemoveHintSystem());
        b->UpdateActionAvailable();
        EXPECT_EQ(b->GetShownHintAnswer(), row.shown);
        EXPECT_EQ(b->IsActionAvailable(), row.available);
        ASSERT_TRUE(b->GetActionMarker());
        EXPECT_EQ(b->GetActionMarker()->IsVisible(), row.available) << "the marker follows on a shown location";
        b->SetVisible(false);
        b->UpdateActionAvailable();
        EXPECT_FALSE(b->GetActionMarker()->IsVisible()) << "never on a hidden location";
    }
}

}  // namespace
}  // namespace mloctest
