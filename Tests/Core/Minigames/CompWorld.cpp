// The composite tests' game over its written map files, and the builders
// of the objects the tests place.

#include "Tests/Core/Minigames/CompWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/Minigames/StartMGAction.h"
#include "Core/Source/GameObjects/Actions/Minigames/StartNextMgStageAction.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace comptest {

namespace {

// Sets the HUD's field of that name, whatever group it is registered in.
void SetCompHudField(zk::CHUD& hud, const std::string& name, const std::string& text) {
    std::string fullName = name;
    for (const zk::FieldPtr& field : zk::CHUD::GetStaticTypeInfo()->GetFields())
        if (field->GetName() == name) fullName = field->GetFullName();
    ZarnelTest::SetField(hud, fullName, text);
}

// The HUD map: the HUD with a help label and a help scenario of 0.5 s that
// the HUD plays when it shows a help text.
void WriteCompHud(const std::string& folder) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HUDScene");
    auto hud = map.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    auto label = projecttest::AddPlaced<zk::CLabel>(map, "HelpLabel", hud->GetObjectSelf(), {100, 700}, {800, 40});
    ASSERT_TRUE(label);
    auto show = map.Add<zk::CScenario>("HelpShow", hud->GetObjectSelf());
    auto track = map.Add<zk::CTrack>("Alpha", show->GetObjectSelf());
    track->SetObject(*label->GetGuid());
    track->SetProperty("Width", "");
    map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    if (auto last = map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())) last->SetTimeOffset(0.5f);
    SetCompHudField(*hud, "Help Label", IdOf(*label));
    SetCompHudField(*hud, "Show Help Scenario", IdOf(*show));
    map.Save(folder, "hud.morlmap");
}

}  // namespace

CompGame::CompGame(const Lay& lay, const CompGameOptions& options)
    : MapGame([&](projecttest::MapGameLayout& layout) {
          ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
          layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
          if (options.hud) {
              layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
              WriteCompHud(layout.folder);
          }
          FileBuilder map;
          CompLayout written{map, projecttest::AddShownScene(map, "Scene"), layout.folder, "hall.morlmap", {}};
          if (lay) lay(written);
          map.Save(layout.folder, written.fileName);
          if (written.afterSave) written.afterSave(written);
      }) {
    TheJournal()->clear();
}

bool CompGame::Fire(const std::string& actionName) const {
    std::shared_ptr<zk::CActionLogic> action = In<zk::CActionLogic>(actionName);
    return action && action->FireAction();
}

std::shared_ptr<zk::CHUD> CompGame::Hud() const { return In<zk::CHUD>("HUD"); }

std::shared_ptr<zk::CLabel> CompGame::HelpLabel() const { return In<zk::CLabel>("HelpLabel"); }

std::shared_ptr<CCompTestMinigame> AddTestMinigame(FileBuilder& map, const std::string& name,
                                                   const zk::HierarchyObjectPtr& parent, const std::string& helpText) {
    auto minigame = projecttest::AddPlaced<CCompTestMinigame>(map, name, parent, {0, 0}, {1024, 768});
    EXPECT_TRUE(minigame) << name;
    if (minigame && !helpText.empty()) minigame->m_HelpText = helpText;
    return minigame;
}

void AddJournalEntries(FileBuilder& map, zk::CHierarchyObject& owner, const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        auto entry = map.Add<CCompJournalAction>(event + "_Journal", owner.GetObjectSelf());
        ASSERT_TRUE(entry) << event;
        entry->m_Note = owner.GetName() + "." + event;
    }
}

void AddStartAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                    zk::CHierarchyObject& minigame) {
    auto start = map.Add<zk::CStartMGAction>(name, parent);
    ASSERT_TRUE(start) << name;
    start->m_Minigame = zk::reference_ptr<zk::CBaseMinigame>(minigame.GetSelf());
}

void AddNextStageAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                        zk::CHierarchyObject& stages) {
    auto next = map.Add<zk::CStartNextMgStageAction>(name, parent);
    ASSERT_TRUE(next) << name;
    next->m_StageMinigame = zk::reference_ptr<zk::CStageMinigame>(stages.GetSelf());
}

}  // namespace comptest
