// The hidden-object switcher in a played project: the games of each kind
// its target offers, collected once in order-number order and filtered by
// the kind of content; activation and the particle following whether one
// can be played, the player's difficulty keeping the particle off; games
// handed over later; the "ho" cheat.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace navtest {
namespace {

using zk::TestSupport::LogCapture;

std::shared_ptr<zk::CHOSwitcher> HoSwitcher(const NavGame& game) {
    return zk::rtti_pointer_cast<zk::CHOSwitcher>(game.Switcher("ToHo"));
}

std::vector<std::string> GameNames(zk::CHOSwitcher& switcher) {
    std::vector<std::string> names;
    for (const auto& wrapper : switcher.GetHoInstances()) {
        std::shared_ptr<zk::CHierarchyObject> object = wrapper->GetObject();
        names.push_back(object ? object->GetName() : "(gone)");
    }
    return names;
}

template <class T>
std::shared_ptr<T> InRoom(const NavGame& game, const std::string& name) {
    return projecttest::FindAs<T>(game.MapOf("HoRoom"), name);
}

// One kind of game: the world that holds it, and how the test takes its
// availability away and gives it back.
struct NavKindCase {
    const char* kind;
    NavWorldOptions options;
    const char* game;
    std::function<void(const NavGame&, bool available)> set;
};

std::vector<NavKindCase> KindCases() {
    NavWorldOptions simple;
    NavWorldOptions ihos;
    ihos.simpleGames.clear();
    ihos.ihos = true;
    NavWorldOptions hoGame;
    hoGame.simpleGames.clear();
    hoGame.hoGame = true;
    return {
        {"classic instance launching by itself", simple, "HoScene",
         [](const NavGame& game, bool available) {
             InRoom<zk::CHOInstance>(game, "HoScene")
                 ->FindProperty("LaunchOnEnter", "Launch on enter location")
                 ->SetBool(available);
         }},
        {"interactive instance that may start", ihos, "Ihos",
         [](const NavGame& game, bool available) {
             InRoom<zk::CIHOSInstance>(game, "Ihos")->FindProperty("Finished", "")->SetBool(!available);
         }},
        {"second-generation game with a current instance", hoGame, "HoGame",
         [](const NavGame& game, bool available) {
             auto played = InRoom<zk::CHOGame>(game, "HoGame");
             if (available)
                 played->m_CurrentInstance = InRoom<zk::CHOGameInstance>(game, "HoRound");
             else
                 played->m_CurrentInstance = zk::reference_ptr<zk::CHOGameInstance>();
         }},
    };
}

TEST(NavHOSwitcher, AGameOfEachKindMakesItActiveWithItsParticleAndWithoutOneTheNextUpdateStopsBoth) {
    for (const NavKindCase& c : KindCases()) {
        SCOPED_TRACE(c.kind);
        NavGame game(c.options);
        ASSERT_TRUE(game.Enter("Level1"));
        auto switcher = HoSwitcher(game);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(GameNames(*switcher), (std::vector<std::string>{c.game}));
        std::shared_ptr<zk::CParticleEffect2D> particle = switcher->m_Particle.lock();
        ASSERT_TRUE(particle);
        EXPECT_TRUE(switcher->IsInputEnabled());
        EXPECT_TRUE(particle->IsEmitting());

        c.set(game, false);
        EXPECT_TRUE(switcher->IsInputEnabled()) << "nothing changes before the update";
        game.Frames(1);
        EXPECT_FALSE(switcher->IsInputEnabled());
        EXPECT_FALSE(switcher->IsActive());
        EXPECT_FALSE(particle->IsEmitting());

        c.set(game, true);
        game.Frames(1);
        EXPECT_TRUE(switcher->IsActive());
        EXPECT_TRUE(particle->IsEmitting());
    }
}

TEST(NavHOSwitcher, WithoutAPlayableGameItIsInactiveFromTheStartAndItsParticleNeverPlays) {
    NavWorldOptions options;
    options.simpleGames = {{"HoScene", 1, false, false}};
    NavGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    auto switcher = HoSwitcher(game);
    ASSERT_TRUE(switcher);
    EXPECT_EQ(GameNames(*switcher), (std::vector<std::string>{"HoScene"}));
    EXPECT_FALSE(switcher->IsInputEnabled());
    EXPECT_FALSE(switcher->m_Particle.lock()->IsPlaying());
    // A click on it reaches nothing.
    game.Click(NavGame::Middle(*switcher));
    EXPECT_FALSE(switcher->HasBeenUsed());
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

TEST(NavHOSwitcher, TheDifficultysSparklesOffKeepTheParticleOffWhileActivationFollowsTheGames) {
    NavGame game;
    std::shared_ptr<zk::IProfile> player = zk::FindActiveProfile();
    ASSERT_TRUE(player);
    player->GetDifficultyParameters().HOSparkles = false;
    ASSERT_TRUE(game.Enter("Level1"));
    auto switcher = HoSwitcher(game);
    ASSERT_TRUE(switcher);
    std::shared_ptr<zk::CParticleEffect2D> particle = switcher->m_Particle.lock();
    EXPECT_TRUE(switcher->IsActive());
    EXPECT_FALSE(particle->IsPlaying()) << "never started";

    auto scene = InRoom<zk::CHOInstance>(game, "HoScene");
    scene->FindProperty("LaunchOnEnter", "Launch on enter location")->SetBool(false);
    game.Frames(1);
    EXPECT_FALSE(switcher->IsInputEnabled());
    scene->FindProperty("LaunchOnEnter", "Launch on enter location")->SetBool(true);
    game.Frames(1);
    EXPECT_TRUE(switcher->IsInputEnabled());
    EXPECT_FALSE(particle->IsEmitting());

    // Started by something else, the particle is stopped again.
    particle->StartEmitters();
    ASSERT_TRUE(particle->IsEmitting());
    game.Frames(1);
    EXPECT_FALSE(particle->IsEmitting());

    // The sparkles on again: the particle follows the games once more.
    player->GetDifficultyParameters().HOSparkles = true;
    game.Frames(1);
    EXPECT_TRUE(particle->IsEmitting());
}

struct NavContentCase {
    int contentKind;
    std::vector<std::string> counted;
};

TEST(NavHOSwitcher, OnlyTheInstancesOfTheCurrentKindOfContentCount) {
    for (const NavContentCase& c : {NavContentCase{0, {"Main"}}, NavContentCase{2, {"Bonus"}}}) {
        SCOPED_TRACE(c.contentKind);
        NavWorldOptions options;
        options.contentKind = c.contentKind;
        options.simpleGames = {{"Main", 1, false, true}, {"Bonus", 2, true, true}};
        NavGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_EQ(game.project->GetGameContentKind(), c.contentKind);
        auto switcher = HoSwitcher(game);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(GameNames(*switcher), c.counted);
    }
}

TEST(NavHOSwitcher, TheGamesOfAllKindsStandInOrderNumberOrder) {
    NavWorldOptions options;
    options.simpleGames = {{"Second", 2, false, true}, {"First", 1, false, true}};
    options.ihos = true;
    options.hoGame = true;
    NavGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    auto switcher = HoSwitcher(game);
    ASSERT_TRUE(switcher);
    std::vector<std::string> names = GameNames(*switcher);
    ASSERT_EQ(names.size(), 4u);
    // The games of the other kinds have order number 0.
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, (std::vector<std::string>{"HoGame", "Ihos", "First", "Second"}));
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(switcher->GetHoInstances()[i]->GetOrderNumber(), 0);
}

TEST(NavHOSwitcher, TheListIsCollectedOnceAndGamesHandedOverLaterAreAppendedOnce) {
    NavGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto switcher = HoSwitcher(game);
    ASSERT_TRUE(switcher);
    ASSERT_EQ(GameNames(*switcher), (std::vector<std::string>{"HoScene"}));
    std::shared_ptr<zk::CHierarchy> room = game.MapOf("HoRoom");
    ASSERT_TRUE(room);
    auto scene = projecttest::FindAs<zk::CHierarchyObject>(room, "RoomScene");
    ASSERT_TRUE(scene);
    auto later = projecttest::HeldAs<zk::CHOInstance>(
        room->CreateObject(zk::CHOInstance::GetStaticTypeInfo(), "Later", scene->GetObjectSelf()));
    ASSERT_TRUE(later);
    later->m_OrderNumber = 0;
    game.Frames(1);
    EXPECT_EQ(GameNames(*switcher), (std::vector<std::string>{"HoScene"})) << "not collected again";

    switcher->AddHoInstance(later);
    switcher->AddHoInstance(later);
    EXPECT_EQ(GameNames(*switcher), (std::vector<std::string>{"HoScene", "Later"})) << "appended once, unsorted";
    // Any kind is wrapped by its wing; other objects are not games.
    auto ihos = projecttest::HeldAs<zk::CIHOSInstance>(
        room->CreateObject(zk::CIHOSInstance::GetStaticTypeInfo(), "LateIhos", scene->GetObjectSelf()));
    ASSERT_TRUE(ihos);
    switcher->AddHoInstance(ihos);
    switcher->AddHoInstance(game.In<zk::CPanel>("Marker"));
    switcher->AddHoInstance(nullptr);
    EXPECT_EQ(GameNames(*switcher), (std::vector<std::string>{"HoScene", "Later", "LateIhos"}));
}

TEST(NavHOSwitcher, TheHoCheatStartsTheFirstUnfinishedGame) {
    NavWorldOptions options;
    options.simpleGames = {{"Done", 1, false, false}, {"Next", 2, false, false}, {"Last", 3, false, false}};
    NavGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    auto done = InRoom<zk::CHOInstance>(game, "Done");
    ASSERT_TRUE(done);
    done->m_RealHoItemsToFound = 0;
    ASSERT_TRUE(done->IsFinished(false));
    auto switcher = HoSwitcher(game);
    ASSERT_FALSE(switcher->IsActive());
    LogCapture log;
    switcher->ExecuteCheat("other");
    EXPECT_FALSE(log.Contains("Ho Instance ready to start"));
    switcher->ExecuteCheat("ho");
    // Outside its room it is marked to start there.
    auto next = InRoom<zk::CHOInstance>(game, "Next");
    EXPECT_TRUE(log.Has('m', "Ho Instance ready to start: " + next->GetPath()));
    EXPECT_FALSE(log.Contains(InRoom<zk::CHOInstance>(game, "Last")->GetPath()));
    EXPECT_TRUE(next->IsLaunchedAutomatically());
    game.Frames(1);
    EXPECT_TRUE(switcher->IsInputEnabled()) << "the marked game can be played";
}

}  // namespace
}  // namespace navtest
