// Around map switches: the extras' sounds are set aside when the game comes
// back; the last dialog gone gives the game back its input, cursor and
// sounds; the feature pack hears of contents opened, completed and closed.

#include "Tests/Support/Game/ChapterGame.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Lines = std::vector<std::string>;

// A sound that plays without a device: a sound tree with no samples.
zk::SoundInstancePtr PlaySilentSound(zk::CSoundManager& sounds) {
    auto sound = std::make_shared<zk::CSoundInstance>();
    sound->SetName("silence");
    return sounds.PlayInstance(sound);
}

TEST(MapSwitchSounds, ReturningFromTheExtrasSetsTheirSoundsAside) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    zk::SoundInstancePtr sound = PlaySilentSound(*sounds);
    ASSERT_TRUE(sound);
    // Paused, the manager's frame update leaves its lists alone, so the
    // silent sound stays in the playing list until something stops it.
    sounds->SetActive(false);
    ASSERT_EQ(sounds->GetPlayingCount(), 1u);
    game.Take("ToExtras");
    ASSERT_EQ(game.NodeName(), "Extras");
    EXPECT_EQ(sounds->GetPlayingCount(), 1u) << "entering the extras keeps the game's sounds";
    const size_t stopped = sounds->GetStoppedCount();
    game.Take("Back");
    ASSERT_EQ(game.NodeName(), "Level1");
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);
    EXPECT_EQ(sounds->GetStoppedCount(), stopped + 1) << "the stopped sound is kept in the second list";
    sounds->SetActive(true);
}

TEST(DialogHidden, TheLastDialogGoneGivesTheGameBackItsInputCursorAndSounds) {
    ChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level2");
    auto map = game.Current();
    auto dialog = FindAs<zk::CDialog>(map, "Dialog");
    ASSERT_TRUE(dialog);
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    zk::SoundInstancePtr sound = PlaySilentSound(*sounds);
    ASSERT_TRUE(sound);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    zk::IActiveWidgetsFilter* filter = zk::GetInput()->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.project, {"OnHideDialog"}));

    // What a dialog over the game holds while it is shown.
    map->ShowDialog(dialog, 0.0f);
    cursor->SetLayerCursor(17, "Default");
    sounds->PauseAll(true);
    filter->AddActiveWidget(dialog, zk::FilterDialog);
    ASSERT_EQ(filter->GetActiveFilterName(), "DIALOG");
    ASSERT_TRUE(sound->IsPausedByOwner());

    map->RemoveDialog(dialog);
    EXPECT_EQ(heard.Heard(), (Lines{game.project->GetName() + ".OnHideDialog"}));
    EXPECT_EQ(cursor->GetLayerCursor(17), "") << "the dialog's cursor request is withdrawn";
    EXPECT_FALSE(sound->IsPausedByOwner()) << "the game's sounds go on";
    EXPECT_NE(filter->GetActiveFilterName(), "DIALOG") << "the dialog no longer holds the input";
}

TEST(FeaturePackReports, ContentsOpenedCompletedAndClosedReachTheReporter) {
    auto pack = std::make_shared<ReportingPack>();
    PackInstalled installed(pack);
    ChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    const int kind = game.project->GetGameContent()->GetKind();
    EXPECT_EQ(pack->reporter->lines, (Lines{"opened " + std::to_string(kind) + " Content_SE"}));
    game.Take("Next");
    game.Take("Next");
    game.project->GetGameContent()->GameFinished();
    game.Take("ToMenu");
    ASSERT_EQ(game.NodeName(), "MainMenu");
    const std::string tail = " " + std::to_string(kind) + " Content_SE";
    EXPECT_EQ(pack->reporter->lines, (Lines{"opened" + tail, "completed" + tail, "closed" + tail}));
}

}  // namespace
}  // namespace projecttest
