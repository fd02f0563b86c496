#include "Tests/Core/GameObjects/Actions/Scene/SceneActWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

namespace sceneacttest {

namespace {

std::shared_ptr<zk::CRttiClass> HeldBySceneAct(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

void LayOutSceneAct(projecttest::MapGameLayout& layout, const SceneActGame::Lay& lay, const SceneActOptions& options) {
    layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    if (options.inventory) {
        auto inventory = file.Add<zk::CInventory>("Inventory", scene);
        inventory->m_ItemPanel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
        // The designer's slots: the bar takes items only into slots it holds.
        for (int i = 0; i < 4; ++i) file.Add<zk::CInventorySlot>("InventorySlot" + std::to_string(i), inventory);
    }
    if (options.hud) {
        auto hud = file.Add<zk::CHUD>("HUD", scene);
        auto bars = file.Add<zk::CWidget>("Blackbars", hud);
        bars->Hide();
        hud->m_BlackbarsWidget = bars;
    }
    SceneActMap map(file, scene, layout.folder);
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap", options.twin);
}

}  // namespace

zk::HierarchyObjectPtr SceneActMap::Add(const std::string& className, const std::string& name,
                                        const zk::HierarchyObjectPtr& parent, const FieldValues& fields) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr object = m_File.Get()->CreateObject(type, name, parent ? parent : m_Scene);
    for (const auto& [field, value] : fields) Set(object, field, value);
    return object;
}

void SceneActMap::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = HeldBySceneAct(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void SceneActMap::Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                       const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = HeldBySceneAct(target);
    ASSERT_TRUE(held) << field;
    Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

void SceneActMap::Append(const zk::HierarchyObjectPtr& object, const std::string& field,
                         const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = HeldBySceneAct(object);
    std::shared_ptr<zk::CRttiClass> linked = HeldBySceneAct(target);
    const zk::ClassTypeInfoPtr type = held ? held->GetClassTypeInfo() : nullptr;
    const std::shared_ptr<zk::CClassField> list = type ? type->FindField(field) : nullptr;
    ASSERT_TRUE(list && linked) << field;
    EXPECT_TRUE(list->AddItemFromString(held.get(), zk::MORL_GUID::ToString(*linked->GetGuid()),
                                        m_File.Get()->GetInstanceTag()))
        << field;
}

std::string SceneActMap::WriteAnimation(const std::string& stem) {
    ZarnelTest::WriteFileBytes(m_Folder + "/" + stem + ".png", ZarnelTest::SolidPng(64, 16, 0xFF00FF00u));
    ZarnelTest::WriteFileBytes(m_Folder + "/" + stem + ".morlimage",
                               ZarnelTest::StripAnimation(stem + ".png", 4, "10"));
    return stem + ".morlimage";
}

SceneActGame::SceneActGame(const Lay& lay, const SceneActOptions& options)
    : m_Window(std::make_unique<ZarnelTest::FixedSizeHost>(800, 600)),
      m_Game([lay, options](projecttest::MapGameLayout& layout) { LayOutSceneAct(layout, lay, options); }) {
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(m_Window.get(), zk::CMorl::Instance()));
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    log.Clear();
}

bool SceneActGame::Fire(const std::string& name) {
    std::shared_ptr<zk::CActionLogic> action = In<zk::CActionLogic>(name);
    EXPECT_TRUE(action) << name;
    return action && action->FireAction();
}

bool SceneActGame::SimulatedProgression(const std::string& name) {
    std::shared_ptr<zk::CActionLogic> action = In<zk::CActionLogic>(name);
    EXPECT_TRUE(action) << name;
    if (!action) return false;
    zk::CActionLogic::SetFakeFireMode(true);
    zk::CActionLogic::ResetFakeFireState();
    action->FireAction();
    const bool progressed = zk::CActionLogic::WasGameProgressionActionFired();
    zk::CActionLogic::ResetFakeFireState();
    zk::CActionLogic::SetFakeFireMode(false);
    return progressed;
}

void SceneActGame::Delete(const std::string& name) {
    std::shared_ptr<zk::CHierarchyObject> object = In<zk::CHierarchyObject>(name);
    ASSERT_TRUE(object) << name;
    object->GetOwnerHierarchy()->DestroyObject(object->GetObjectSelf());
    EXPECT_FALSE(In<zk::CHierarchyObject>(name)) << name;
}

}  // namespace sceneacttest
