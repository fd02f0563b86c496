// The travel map's part of hints in the played game, with the HUD's hint
// system searching the locations' scenes (a scene holds a hint while its
// lever is shown): a hidden map is
// itself the hint (the effects play on "Show Map button", the fast-forward
// opens it); a shown map points at the first other visited location whose
// scene holds a hint, sub-map locations included and the location being
// played left out ("Map Hint Action"; the fast-forward travels there with
// free travel). No answer while a location's own search runs or with "Use
// Hints" off.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travelmap {
namespace {

// Records the targets a hint's effects were played on.
class MMapHintEffects : public zk::IMapHintEffects {
public:
    void PlayHintEffect(const std::vector<std::shared_ptr<zk::CWidget>>& targets) override {
        for (const auto& target : targets) played.push_back(target ? target->GetName() : "(none)");
    }
    std::vector<std::string> played;
};

size_t MMapHintNotes(const projecttest::LogCapture& log) {
    size_t count = 0;
    for (const std::string& note : projecttest::LogNotes(log)) count += note == "map hint";
    return count;
}

// The locations entered in order, the hints given, the map shown (or not)
// and its frames run until every location has asked its scene.
void MMapPlayAndAsk(TravelMapGame& game, const std::vector<std::string>& visits,
                    const std::vector<std::string>& withHint, bool shown) {
    for (const std::string& letter : visits) ASSERT_TRUE(game.Go(letter));
    ASSERT_TRUE(zk::CHintSystem::GetInstance()) << "the HUD's hint system is loaded";
    game.GiveHints(withHint);
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    map->RefreshMap();
    game.Frames(static_cast<int>(map->GetLocations().size()) + 1);
    for (const auto& location : map->GetLocations()) ASSERT_FALSE(location->IsHintStateDirty());
    if (shown) map->ShowMap(true);
    // The show marks the hint states dirty again; they are asked anew.
    game.Frames(static_cast<int>(map->GetLocations().size()) + 1);
}

TEST(MMapHints, TheMapPointsAtAnotherVisitedLocationWithAHint) {
    const struct {
        const char* name;
        std::vector<std::string> visits, withHint;
        bool shown;
        bool elsewhere;
        std::vector<std::string> played;  // the effects of a hint shown
        size_t mapHints;                  // "Map Hint Action" per show
    } rows[] = {
        {"hidden: the map itself", {"A", "B", "C"}, {}, false, true, {"ShowMapButton"}, 0},
        {"shown, no hint anywhere", {"A", "B", "C"}, {}, true, false, {}, 0},
        {"shown, a hint only where the player is", {"A", "B", "C"}, {"C"}, true, false, {}, 0},
        {"shown, a hint in a visited location", {"A", "B", "C"}, {"B", "C"}, true, true, {}, 1},
        {"shown, a hint in a location not visited", {"A", "B", "C"}, {"D"}, true, false, {}, 0},
        {"shown, a hint in a sub-map's location", {"A", "E", "F", "E", "A"}, {"F"}, true, true, {}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapGame game(TravelMapOptions::WithHints());
        MMapPlayAndAsk(game, row.visits, row.withHint, row.shown);
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        ASSERT_EQ(map->IsMapVisible(), row.shown);
        for (const std::string& letter : row.withHint)
            EXPECT_EQ(game.Location(letter)->GetShownHintAnswer(), true) << letter << " asked its scene";
        EXPECT_EQ(map->HasHintElsewhere(), row.elsewhere);
        MMapHintEffects effects;
        projecttest::LogCapture log;
        map->ShowMapHint(&effects);
        map->ShowMapHint(nullptr);
        EXPECT_EQ(effects.played, row.played);
        EXPECT_EQ(MMapHintNotes(log), row.mapHints * 2) << "once for each of the two calls";
    }
}

TEST(MMapHints, NoAnswerWhileALocationsSearchRunsOrWithHintsOff) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        TravelMapGame game(TravelMapOptions::WithHints());
        MMapPlayAndAsk(game, {"A", "B", "C"}, {"B"}, shown);
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        ASSERT_TRUE(map->HasHintElsewhere());
        zk::CGameMap::SetHintEvaluationEnabled(false);
        EXPECT_FALSE(map->HasHintElsewhere());
        zk::CGameMap::SetHintEvaluationEnabled(true);
        map->m_UseHints = false;
        EXPECT_FALSE(map->HasHintElsewhere());
        MMapHintEffects effects;
        projecttest::LogCapture log;
        map->ShowMapHint(&effects);
        map->FastForwardMapStep();
        game.Frames(2);
        EXPECT_TRUE(effects.played.empty());
        EXPECT_EQ(MMapHintNotes(log), 0u);
        EXPECT_EQ(map->IsMapVisible(), shown) << "the fast-forward step does nothing";
        EXPECT_EQ(game.CurrentNodeName(), "C");
    }
}

TEST(MMapHints, AHiddenMapWithoutAButtonPlaysNoEffect) {
    TravelMapGame game(TravelMapOptions::WithHints());
    MMapPlayAndAsk(game, {"A"}, {}, false);
    game.Map()->m_ShowMapButton = std::shared_ptr<zk::CRttiClass>();
    MMapHintEffects effects;
    game.Map()->ShowMapHint(&effects);
    EXPECT_TRUE(effects.played.empty());
}

TEST(MMapHints, TheFastForwardOpensTheMapThenTravelsToTheHintWithFreeTravel) {
    const struct {
        const char* name;
        int32_t travelMethod, clickAction;
        const char* travelledTo;
    } rows[] = {
        {"free travel, travel on click", 2, 2, "B"},
        {"free travel, destination on click", 2, 3, "B"},
        {"free travel, own actions on click", 2, 1, "C"},
        {"along connections", 1, 2, "C"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapOptions options = TravelMapOptions::WithHints();
        options.travelMethod = row.travelMethod;
        options.clickAction = row.clickAction;
        TravelMapGame game(options);
        MMapPlayAndAsk(game, {"A", "B", "C"}, {"B", "D"}, false);
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        map->FastForwardMapStep();
        EXPECT_TRUE(map->IsMapVisible()) << "a hidden map opens first";
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), "C");
        game.Frames(static_cast<int>(map->GetLocations().size()) + 1);
        map->FastForwardMapStep();
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), row.travelledTo) << "D has a hint but was never visited";
    }
}

}  // namespace
}  // namespace travelmap
