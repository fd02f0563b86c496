// A wing of the tests' own joins the game as the game's wings do, through
// one registered participant and no change to any project file. On real map
// files through the real project it takes the back key in its place (after
// the item panel's case, before the open close-up's, and never when an
// earlier case took the key), hears every frame with the frame's step, saves
// its part once the content's own save is written, and hears game events
// and focus changes. A registration made during a test joins and leaves
// with its lifetime.

#include "Tests/Core/ProjectObjects/TestWing/TestWing.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/InventoryLevel.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using testwing::EHook;
using testwing::SHeardCall;

// Disarms the test wing when a test ends, however it ends.
struct Armed {
    explicit Armed(testwing::SArming arming = {}) { testwing::Arm(std::move(arming)); }
    ~Armed() { testwing::Disarm(); }
};

std::vector<std::string> ParticipantNames() {
    std::vector<std::string> names;
    for (const auto& participant : *zk::CProjectParticipants::GetAll()) names.push_back(participant->GetName());
    return names;
}

// The inventory's map (see InventoryLevel.h) with the object "Reporter".
void LayOutLevel1(MapGameLayout& layout) {
    LayOutInventoryLevel(layout, zk::CHierarchyObject::GetStaticTypeInfo(), "Reporter");
}

TEST(TestWing, ItsParticipantIsListedBetweenTheItemPanelsCaseAndTheCloseUps) {
    const std::vector<std::string> names = ParticipantNames();
    const auto at = std::find(names.begin(), names.end(), testwing::kName);
    ASSERT_NE(at, names.end());
    ASSERT_NE(at, names.begin());
    ASSERT_NE(at + 1, names.end());
    EXPECT_EQ(*(at - 1), "Inventory");
    EXPECT_EQ(*(at + 1), "Close-up");
}

TEST(TestWing, TakesTheBackKeyInItsPlaceAmongTheCases) {
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(game.project->IsHardwareKeysReady());
    auto panel = game.In<zk::CNewObjectPanel>("ItemPanel");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(panel && zooms && inventory);
    ASSERT_TRUE(panel->AddNewObject(game.In<zk::CItem>("Found"), {}));
    zktest::OpenZoomAtOnce(zooms, FindNamed(game.Current(), "Closeup"));
    // A static item: the map's bar has no slot to take a bar item from.
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    key->m_Collectable = false;
    ASSERT_TRUE(inventory->GrabItemToHand(key));

    Armed armed({.takesBackKey = true});
    game.Key(kBackKey);
    EXPECT_FALSE(panel->IsShown()) << "the item panel's case comes first";
    EXPECT_TRUE(testwing::HeardOf(EHook::BackKey).empty()) << "a case before it took the key";

    game.Key(kBackKey);
    game.Key(kEscapeKey);
    const std::vector<SHeardCall> keys = testwing::HeardOf(EHook::BackKey);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key.key, kBackKey);
    EXPECT_TRUE(keys[0].key.back);
    EXPECT_EQ(keys[1].key.key, kEscapeKey);
    EXPECT_FALSE(keys[1].key.back);
    EXPECT_FALSE(keys[1].key.handled);
    EXPECT_TRUE(zooms->GetCurrentContent()) << "taken before the close-up's case";
    EXPECT_TRUE(inventory->GetItemInHand());
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());

    // Passed on, the key reaches the close-up, which lets go of the item in
    // the hand of every participant.
    testwing::Arm({.takesBackKey = false});
    game.Key(kBackKey);
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_FALSE(inventory->GetItemInHand());
    std::vector<EHook> hooks;
    for (const SHeardCall& call : testwing::Heard()) hooks.push_back(call.hook);
    EXPECT_EQ(hooks, (std::vector<EHook>{EHook::BackKey, EHook::LetGoOfItemInHand}));
}

TEST(TestWing, TheTopDialogTakesTheKeyBeforeEveryCase) {
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.Enter("Level1"));
    auto note = game.In<zk::CDialog>("Note");
    ASSERT_TRUE(note);
    game.Current()->ShowDialog(note, 0.0f);
    Armed armed({.takesBackKey = true});
    game.Key(kBackKey);
    EXPECT_TRUE(note->IsClosing());
    EXPECT_EQ(testwing::HeardOf(EHook::KeepsBackKeyFromDialog).size(), 1u) << "asked whether it keeps the key";
    EXPECT_TRUE(testwing::HeardOf(EHook::BackKey).empty());
}

TEST(TestWing, HearsEveryFrameWithTheFramesStep) {
    const struct {
        float speed;
        double step;
        int frames;
    } rows[] = {{1.0f, 0.05, 3}, {2.0f, 0.02, 2}, {0.5f, 0.1, 1}};
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.project);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.speed);
        game.project->SetGameSpeed(row.speed);
        Armed armed;
        game.Frames(row.frames, row.step);
        const std::vector<SHeardCall> frames = testwing::HeardOf(EHook::Frame);
        ASSERT_EQ(frames.size(), static_cast<size_t>(row.frames));
        for (const SHeardCall& frame : frames) EXPECT_FLOAT_EQ(frame.step, static_cast<float>(row.step * row.speed));
    }
    game.project->SetGameSpeed(1.0f);
    game.Frames(2);
    EXPECT_EQ(testwing::HeardOf(EHook::Frame).size(), 1u) << "disarmed, it hears nothing more";
}

TEST(TestWing, SavesItsPartOnceTheContentsSaveIsWritten) {
    GameContentWorld game;
    game.Open();
    game.content->LoadGame(false);
    ASSERT_FALSE(std::filesystem::exists(game.MainPackage()));
    std::vector<bool> packageWritten;
    Armed armed({.atCall = [&](zk::CProject&, const SHeardCall& call) {
        if (call.hook == EHook::SaveGame) packageWritten.push_back(std::filesystem::exists(game.MainPackage()));
    }});
    EXPECT_TRUE(game.project->SaveCurrentGame(false));
    EXPECT_EQ(packageWritten, (std::vector<bool>{true}));
}

TEST(TestWing, HearsTheGamesEventsAndFocusChanges) {
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.project);
    Armed armed;
    game.Switch("Level1");
    namespace Event = zk::EAchievementEvent;
    namespace Category = zk::EAchievementCategory;
    const auto heard = [](int32_t event, int32_t category) {
        std::vector<std::string> senders;
        for (const SHeardCall& call : testwing::HeardOf(EHook::GameEvent))
            if (call.event == event && call.category == category) senders.push_back(call.sender);
        return senders;
    };
    EXPECT_EQ(heard(Event::Enter, Category::Level), (std::vector<std::string>{game.project->GetName()}))
        << "entering the level, from the project";

    zk::HierarchyObjectPtr reporter = FindNamed(game.Current(), "Reporter");
    ASSERT_TRUE(reporter);
    zk::CHierarchyObject::NotifyAchievementEvent(reporter, Event::Collect, Category::Item, reporter, 1.5f);
    EXPECT_EQ(heard(Event::Collect, Category::Item), (std::vector<std::string>{"Reporter"}))
        << "an object of the map reports through its project";

    game.project->OnApplicationFocus(false);
    game.project->OnApplicationFocus(true);
    std::vector<bool> focus;
    for (const SHeardCall& call : testwing::HeardOf(EHook::ApplicationFocus)) focus.push_back(call.focused);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

// Counts its frames; takes the back key.
class CCountingParticipant : public zk::CProjectParticipant {
public:
    CCountingParticipant() : CProjectParticipant("Counting", testwing::kRank) {}
    void OnFrame(zk::CProject&, float) override { ++frames; }
    bool OnBackKey(zk::CProject&, const zk::SBackKeyEvent&) override {
        ++keys;
        return true;
    }
    int frames = 0;
    int keys = 0;
};

TEST(ParticipantRegistration, JoinsForItsLifetimeAfterTheParticipantsOfItsRank) {
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.Enter("Level1"));
    const std::vector<std::string> before = ParticipantNames();
    auto counting = std::make_shared<CCountingParticipant>();
    Armed armed;
    {
        zk::CProjectParticipantRegistration registration(counting);
        const std::vector<std::string> during = ParticipantNames();
        ASSERT_EQ(during.size(), before.size() + 1);
        const auto wing = std::find(during.begin(), during.end(), testwing::kName);
        ASSERT_NE(wing, during.end());
        ASSERT_NE(wing + 1, during.end());
        EXPECT_EQ(*(wing + 1), "Counting") << "equal ranks keep the order they registered in";
        game.Frames(2);
        game.Key(kBackKey);
        EXPECT_EQ(counting->frames, 2);
        EXPECT_EQ(counting->keys, 1);
        EXPECT_EQ(testwing::HeardOf(EHook::BackKey).size(), 1u) << "the test wing came first and passed it on";
        EXPECT_FALSE(game.project->IsInGameMenuDialogShown()) << "taken before the in-game menu's case";
    }
    EXPECT_EQ(ParticipantNames(), before);
    game.Frames(2);
    game.Key(kBackKey);
    EXPECT_EQ(counting->frames, 2) << "released: no more frames";
    EXPECT_EQ(counting->keys, 1);
    EXPECT_TRUE(game.project->IsInGameMenuDialogShown()) << "the key went on to the in-game menu";
}

}  // namespace
}  // namespace projecttest
