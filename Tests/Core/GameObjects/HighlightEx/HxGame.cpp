// The extended-highlight tests' played game: its level laid out and the
// lines its log actions write.

#include "Tests/Core/GameObjects/HighlightEx/HxGame.h"

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"

namespace hxtest {

namespace {

void HxLog(projecttest::FileBuilder& file, const std::string& name, const std::shared_ptr<zk::CHierarchyObject>& parent,
           const std::string& text) {
    auto action = file.Add<zk::CLogDebugInfoAction>(name, parent->GetObjectSelf());
    ASSERT_TRUE(action) << name;
    std::shared_ptr<zk::IProperty> property = action->FindProperty("Log text", "");
    ASSERT_TRUE(property && property->SetString(text)) << name;
}

void HxLayOut(projecttest::MapGameLayout& layout, const HxGame::Lay& lay, bool twin) {
    // The design screen of 1024 x 768: the scene maps onto it one to one.
    layout.file.project->m_NativeResolution = 0;
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    file.Add<zk::CHUD>("HUD", scene);
    auto inventory = file.Add<zk::CInventory>("Inventory", scene);
    inventory->m_ItemPanel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    auto holder = file.Add<zk::CWidget>("Holder", scene);
    HxMap map{file, scene, file.Add<zk::CHighLightEx>("Highlight", holder), file.Add<zk::CWidget>("Lamp", scene),
              file.Add<zk::CWidget>("Door", scene)};
    map.lamp->SetPosition(zk::vec2{300.0f, 200.0f});
    map.door->SetPosition(zk::vec2{700.0f, 500.0f});
    HxLog(file, "OnShow_Note", map.highlight, "show");
    HxLog(file, "OnStepForward_Note", map.highlight, "step");
    HxLog(file, "OnHLFinished_Note", map.highlight, "finished");
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap", twin);
}

}  // namespace

std::shared_ptr<zk::CHighLightSpot> HxMap::Spot(const std::string& name, const std::shared_ptr<zk::CWidget>& target,
                                                float radius, float offsetX, float offsetY) {
    auto spot = file.Add<zk::CHighLightSpot>(name, highlight->GetObjectSelf());
    if (!spot) return spot;
    if (target) spot->m_Target = target->GetSelf();
    spot->m_Radius = radius;
    spot->m_Offset = zk::vec2{offsetX, offsetY};
    return spot;
}

HxGame::HxGame(const Lay& lay, bool twin)
    : m_Game([lay, twin](projecttest::MapGameLayout& layout) { HxLayOut(layout, lay, twin); }) {
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    m_Warnings = log.Messages('w');
    log.Clear();
}

std::shared_ptr<zk::CHighLightEx> HxGame::Highlight() const { return In<zk::CHighLightEx>("Highlight"); }

std::vector<std::string> HxGame::Warnings() const {
    std::vector<std::string> warnings = m_Warnings;
    for (const std::string& line : log.Messages('w')) warnings.push_back(line);
    return warnings;
}

std::vector<std::string> HxGame::TakeNotes() {
    for (const std::string& line : log.Messages('w')) m_Warnings.push_back(line);
    std::vector<std::string> notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

}  // namespace hxtest
