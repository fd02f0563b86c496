// The button while the project hurries: an open or highlighted button with no
// scenario playing counts as busy, and a fast-forward starts its close or
// highlight-off step at once without the closing's actions and event; a
// closed, dark button changes nothing. Buttons made in a tool hierarchy
// declare their two mechanics sounds.

#include "Tests/Core/GameObjects/Diary/Diary/DiaryPanelWorld.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diarypaneltest {
namespace {

using HurryNames = std::vector<std::string>;

TEST(DiaryPanelFastForward, BusyOpenOrLitButtonsStartClosingOrDimmingAtOnce) {
    const struct {
        const char* state;
        bool open;
        bool lit;
        const char* starts;  // empty: nothing
    } rows[] = {
        {"closed and dark", false, false, ""},
        {"open", true, false, "ButtonClose"},
        {"lit", false, true, "ButtonGlowOff"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        DiaryPanelGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        auto button = game.Button();
        auto diary = game.Diary();
        ASSERT_TRUE(button && diary);
        if (row.open) {
            game.ClickOn("Button");
            game.Low().MouseMove({600.0f, 700.0f}, 0);
        } else if (row.lit) {
            game.Low().MouseMove(game.MiddleOf("Button"), 0);
        }
        game.Frames(20);
        ASSERT_EQ(button->m_CurrentDiaryOpen, row.open);
        ASSERT_EQ(button->m_HighlightState, row.lit);
        float remaining = 0.0f;
        EXPECT_EQ(button->IsBusy(remaining), row.open || row.lit);

        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(diary, {"OnDiaryClose"}));
        zk::TestSupport::LogCapture log;
        button->FastForward();
        EXPECT_FALSE(button->m_TargetDiaryOpen || button->m_HighlightStateTarget);
        auto started = *row.starts ? game.In<zk::CScenario>(row.starts) : nullptr;
        if (*row.starts) {
            ASSERT_TRUE(started);
            EXPECT_TRUE(started->IsPlaying()) << "the step ran at once";
            EXPECT_FALSE(button->IsBusy(remaining)) << "its scenario plays: the widget answers";
        } else {
            for (const char* name : {"ButtonClose", "ButtonGlowOff", "ButtonOpen", "ButtonGlowOn"})
                EXPECT_FALSE(game.In<zk::CScenario>(name)->IsPlaying()) << name;
        }
        EXPECT_EQ(heard.Heard(), HurryNames{}) << "no closing event";
        EXPECT_EQ(projecttest::LogNotes(log), HurryNames{}) << "no closing actions";
        game.Frames(20);
        EXPECT_FALSE(button->m_CurrentDiaryOpen || button->m_HighlightState);
        EXPECT_FALSE(button->IsBusy(remaining));
    }
}

// A map with one diary button and a project whose mechanics sounds know
// only "Button_Click", opened as the game or as the tools open it.
class DiarySoundsGame : public projecttest::MapGame {
public:
    DiarySoundsGame()
        : projecttest::MapGame([](projecttest::MapGameLayout& layout) {
              layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
              projecttest::AddMechanicsSounds(layout.file, {{"Button_Click", "click.snd"}});
              projecttest::FileBuilder map;
              auto scene = projecttest::AddShownScene(map, "Level1Scene");
              map.Add<zk::CDiaryButton>("Made", scene->GetObjectSelf());
              map.Save(layout.folder, "level1.morlmap");
          }) {}
    // The project opened as the tools open it, and the map loaded by a tool.
    std::shared_ptr<zk::CHierarchy> OpenForTools() {
        Close();
        if (!EnterStartUp(true)) return nullptr;
        std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(true, false);
        map->SetProject(project->GetObjectSelf());
        return map->Load(world.Game() + "/level1.morlmap", true) ? map : nullptr;
    }
};

TEST(DiaryPanelFastForward, ButtonsInToolHierarchiesDeclareTheirSounds) {
    for (bool tools : {false, true}) {
        SCOPED_TRACE(tools ? "tools" : "game");
        DiarySoundsGame game;
        std::shared_ptr<zk::CHierarchy> map;
        if (tools) {
            map = game.OpenForTools();
            ASSERT_TRUE(map);
            ASSERT_TRUE(map->IsToolHierarchy());
        } else {
            ASSERT_TRUE(game.Enter("Level1"));
            map = game.Current();
        }
        ASSERT_TRUE(projecttest::FindAs<zk::CDiaryButton>(map, "Made"));
        std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
        ASSERT_TRUE(sounds);
        ASSERT_TRUE(sounds->FindSound("Button_Click"));
        for (const char* name : {"Diary open", "Diary close"})
            EXPECT_EQ(sounds->FindSound(name) != nullptr, tools) << name;
        if (tools) map->Finalize();
    }
}

}  // namespace
}  // namespace diarypaneltest
