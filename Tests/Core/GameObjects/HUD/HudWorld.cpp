#include "Tests/Core/GameObjects/HUD/HudWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerEar.h"

#include <gtest/gtest.h>

namespace hudtest {

using projecttest::FileBuilder;

namespace {

void WriteHudLevel(projecttest::MapGameLayout& layout,
                   const std::vector<std::shared_ptr<zk::CProject_Location>>& levels, const std::string& index,
                   const std::function<void(HudMap&)>& lay) {
    FileBuilder file;
    HudMap map{file, projecttest::AddShownScene(file, "Level" + index + "Scene"), nullptr, levels};
    if (lay) lay(map);
    file.Save(layout.folder, "level" + index + ".morlmap");
}

void WriteHudMap(projecttest::MapGameLayout& layout, const std::vector<std::shared_ptr<zk::CProject_Location>>& levels,
                 const std::function<void(HudMap&)>& lay) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "HUDScene");
    auto hud = file.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    hud->SetWidth(1024.0f);
    hud->SetHeight(768.0f);
    HudMap map{file, hud->GetObjectSelf(), hud, levels};
    if (lay) lay(map);
    file.Save(layout.folder, "hud.morlmap");
}

projecttest::MapGame::Layout LayOutHudGame(const HudLayout& layout) {
    return [layout](projecttest::MapGameLayout& files) {
        std::vector<std::shared_ptr<zk::CProject_Location>> levels;
        for (const char* index : {"1", "2", "3"})
            levels.push_back(files.Location(std::string("Level") + index, std::string("level") + index + ".morlmap"));
        files.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", files.content);
        if (layout.difficulty) files.file.Add<zk::CProject_DifficultySettings>("Difficulty");
        WriteHudLevel(files, levels, "1", layout.level1);
        WriteHudLevel(files, levels, "2", layout.level2);
        WriteHudLevel(files, levels, "3", layout.level3);
        WriteHudMap(files, levels, layout.hud);
        if (layout.written) layout.written(files.folder);
    };
}

}  // namespace

std::shared_ptr<zk::CScenario> HudMap::AddTimeline(const std::string& name, const zk::HierarchyObjectPtr& parent,
                                                   const zk::HierarchyObjectPtr& animated, float seconds) {
    auto scenario = Add<zk::CScenario>(name, parent);
    if (!scenario) return nullptr;
    auto track = file.Add<zk::CTrack>("Width", scenario->GetObjectSelf());
    if (!track) return nullptr;
    if (zk::CHierarchyObject* target = zk::CHierarchyObject::From(animated)) track->SetObject(*target->GetGuid());
    track->SetProperty("Width", "");
    file.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    if (auto last = file.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())) last->SetTimeOffset(seconds);
    return scenario;
}

HudGame::HudGame(const HudLayout& layout)
    : MapGame(LayOutHudGame(layout)),
      m_Ears(zk::CMorl::Morl() ? zk::CMorl::Morl()->CreateHierarchy(false, false) : nullptr) {}

HudGame::~HudGame() {
    for (const std::shared_ptr<zk::CHierarchy>& extra : m_Extra) extra->Finalize();
    m_Extra.clear();
    if (m_Ears) m_Ears->Finalize();
    m_Ears.reset();
    Close();
}

std::shared_ptr<zk::CHUD> HudGame::Hud() const { return In<zk::CHUD>("HUD"); }

std::shared_ptr<zk::CHierarchy> HudGame::LoadExtra(const std::string& fileName, bool editorMode) {
    std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(editorMode, false);
    EXPECT_TRUE(map && map->Load(zk::ResolveGameFilePath(fileName), true)) << fileName;
    if (map) m_Extra.push_back(map);
    return map;
}

std::shared_ptr<projecttest::CTriggerEar> HudGame::Ear(const std::string& as) {
    if (!m_Ears) return nullptr;
    auto ear = projecttest::HeldAs<projecttest::CTriggerEar>(
        m_Ears->CreateObject(projecttest::CTriggerEar::GetStaticTypeInfo(), as, nullptr));
    if (!ear) return nullptr;
    ear->heardAs = as;
    ear->journal = m_Journal;
    return ear;
}

uint32_t ConnectionCount(zk::CHierarchyObject& object, const std::string& trigger) {
    std::shared_ptr<zk::CTrigger> found = object.FindTrigger(trigger);
    return found ? found->GetConnectionCount() : 0u;
}

bool Connects(zk::CHierarchyObject& object, const std::string& trigger, const std::shared_ptr<zk::CRttiClass>& target,
              const std::string& function) {
    std::shared_ptr<zk::CTrigger> found = object.FindTrigger(trigger);
    return found && found->FindConnection(target, function) >= 0;
}

}  // namespace hudtest
