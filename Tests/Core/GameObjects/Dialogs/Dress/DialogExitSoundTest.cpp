// The exit widget and the dialog's sounds on maps written and read back:
// a real mouse click on the exit widget plays "Widget Click Sound" through
// the real sound manager on SDL's audio device (the dummy driver) and closes
// the dialog cancelled; the pointer entering it plays "Widget Over Sound";
// without an exit widget or a sound the step is skipped; a second load adds
// no second connection and a tool's hierarchy gets none.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Button.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressWorld.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dresstest {
namespace {

using namespace zk;

constexpr const char* kClickSound = "click.snd";
constexpr const char* kOverSound = "over.snd";
const vec2 kExitCentre{120.0f, 115.0f};

struct SExitSetup {
    bool exitWidget = true;
    std::string click = kClickSound;
    std::string over = kOverSound;
    bool tool = false;
};

class DressExit : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"click", "over"}) {
            ground.folder.Write(std::string(name) + ".wav", audiotest::SquareWave(0.2f, 50, 8000));
            ground.folder.Write(std::string(name) + ".snd", std::string("<Sound><CSample><CSampleFile FileName=\"") +
                                                                 name + ".wav\"/></CSample></Sound>");
        }
        ground.files->Rescan(nullptr);
        ASSERT_TRUE(audio.Open(ground.files));
        sounds = CSoundManager::GetInstance();
        made = !sounds;
        if (made) sounds = CSoundManager::CreateInstance(CMorl::Instance()->Link());
        ASSERT_TRUE(sounds);
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        dialog.reset();
        if (made) CSoundManager::DestroyInstance();
    }
    void Load(const SExitSetup& setup) {
        map = BuildAndLoad(
            ground.folder.Root(), "Exit",
            [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
                auto made = AddTo<CDialog>(h, "CDialog", "Box", scene);
                ASSERT_TRUE(made);
                made->SetVisible(false);
                made->SetPosition(vec2{50.0f, 50.0f});
                made->SetWidth(300.0f);
                made->SetHeight(200.0f);
                made->m_WidgetClickSound = setup.click;
                made->m_WidgetOverSound = setup.over;
                if (!setup.exitWidget) return;
                auto exit = AddTo<CButton>(h, "CButton", "Exit", made->GetObjectSelf());
                ASSERT_TRUE(exit);
                exit->SetPosition(vec2{50.0f, 50.0f});
                exit->SetWidth(40.0f);
                exit->SetHeight(30.0f);
                made->m_ExitWidget = exit->GetSelf();
            },
            setup.tool);
        ASSERT_TRUE(map);
        dialog = FindIn<CDialog>(map, "Box");
        ASSERT_TRUE(dialog);
    }
    size_t Played(const std::string& name) const {
        const std::vector<std::string> names = played->Names();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-dialog-exit", 800, 600};
    ZarnelTest::GameAudioDevice audio;
    std::shared_ptr<CSoundManager> sounds;
    bool made = false;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CDialog> dialog;
    std::unique_ptr<ZarnelTest::PlayedSounds> played;
};

TEST_F(DressExit, AClickOnTheExitWidgetPlaysTheClickSoundAndClosesCancelled) {
    Load({});
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(dialog, {"OnCancel", "OnAccept", "OnDialogHide"}));
    MouseFeed mouse;
    dialog->ShowDialog(map, 0.0f);
    ASSERT_TRUE(dialog->IsVisible());
    played = std::make_unique<ZarnelTest::PlayedSounds>();
    ASSERT_TRUE(played->IsListening());

    mouse.Click(map, kExitCentre);
    EXPECT_EQ(Played(kClickSound), 1u);
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"Box.OnDialogHide", "Box.OnCancel"}));
    RunFrames(*dialog, 0.2f);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(map->GetDialogStackSize(), 0u);
}

TEST_F(DressExit, ThePointerEnteringTheExitWidgetPlaysTheOverSound) {
    Load({});
    MouseFeed mouse;
    dialog->ShowDialog(map, 0.0f);
    played = std::make_unique<ZarnelTest::PlayedSounds>();
    mouse.Move(map, vec2{10.0f, 10.0f});
    EXPECT_EQ(Played(kOverSound), 0u);
    mouse.Move(map, kExitCentre);
    EXPECT_EQ(Played(kOverSound), 1u);
    EXPECT_EQ(Played(kClickSound), 0u);
    EXPECT_TRUE(dialog->IsVisible());
}

TEST_F(DressExit, EmptySoundsAreSkippedAndTheExitStillCloses) {
    Load({.click = "", .over = ""});
    MouseFeed mouse;
    dialog->ShowDialog(map, 0.0f);
    played = std::make_unique<ZarnelTest::PlayedSounds>();
    mouse.Click(map, kExitCentre);
    EXPECT_TRUE(played->Names().empty());
    RunFrames(*dialog, 0.2f);
    EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(DressExit, WithoutAnExitWidgetAClickThereDoesNothing) {
    Load({.exitWidget = false});
    MouseFeed mouse;
    dialog->ShowDialog(map, 0.0f);
    played = std::make_unique<ZarnelTest::PlayedSounds>();
    mouse.Click(map, kExitCentre);
    RunFrames(*dialog, 0.2f);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_TRUE(played->Names().empty());
    // The handlers themselves still play what is set.
    dialog->OnWidgetOver();
    EXPECT_EQ(Played(kOverSound), 1u);
}

TEST_F(DressExit, ASecondLoadConnectsNothingMoreAndAToolsHierarchyNothingAtAll) {
    for (const bool tool : {false, true}) {
        SCOPED_TRACE(tool ? "tool" : "play");
        if (map) map->Finalize();
        Load({.tool = tool});
        dialog->OnLoad();
        auto exit = FindIn<CWidget>(map, "Exit");
        ASSERT_TRUE(exit);
        for (const char* trigger : {"OnClick", "OnMouseEnter"}) {
            SCOPED_TRACE(trigger);
            // A trigger nobody connected to may not exist at all.
            std::shared_ptr<CTrigger> made = exit->FindTrigger(trigger);
            EXPECT_EQ(made ? made->GetConnectionCount() : 0u, tool ? 0u : 1u);
        }
        played = std::make_unique<ZarnelTest::PlayedSounds>();
        exit->FireTrigger("OnMouseEnter");
        EXPECT_EQ(Played(kOverSound), tool ? 0u : 1u);
    }
}

}  // namespace
}  // namespace dresstest
