// The hints' game: its three map files and its start at location A.

#include "Tests/Support/Game/HintWorld.h"

#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

namespace hintworld {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

zk::HierarchyObjectPtr AddNamed(FileBuilder& file, const std::string& className, const std::string& name,
                                const zk::HierarchyObjectPtr& parent) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    return type ? file.Get()->CreateObject(type, name, parent ? parent : file.Root()) : nullptr;
}

bool SetField(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool LinkField(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(target);
    return held && SetField(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

void AddProgression(FileBuilder& file, const zk::HierarchyObjectPtr& owner, const std::string& event,
                    const zk::HierarchyObjectPtr& target) {
    auto action =
        projecttest::HeldAs<zk::CActivateAction>(AddNamed(file, "CActivateAction", event + "_Progress", owner));
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(target);
    ASSERT_TRUE(action && held) << event;
    action->m_Target.emplace_back(held->GetSelf());
}

void AddSecondLever(SHintWorldFiles& files) {
    auto second = AddPlaced<zk::CActiveElement>(files.a, "Lever2", files.aScene, {100, 300}, {100, 100});
    ASSERT_TRUE(second);
    AddProgression(files.a, second->GetObjectSelf(), "OnUse", projecttest::FindNamed(files.a.Get(), "Gate"));
}

namespace {

struct SHintWorldNodes {
    std::shared_ptr<zk::CProject_Location> a, b;
};

// Lever and Gate: using the lever activates the gate.
void AddLever(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    auto lever = AddPlaced<zk::CActiveElement>(file, "Lever", scene, {100, 100}, {100, 100});
    auto gate = AddPlaced<zk::CActiveElement>(file, "Gate", scene, {700, 100}, {100, 100});
    ASSERT_TRUE(lever && gate);
    gate->SetVisible(false);
    AddProgression(file, lever->GetObjectSelf(), "OnUse", gate->GetObjectSelf());
}

// The closed zoom Closeup with the key's item object, and its switcher.
void AddCloseup(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    auto closeup = AddPlaced<zk::CZoomContent>(file, "Closeup", scene, {0, 0}, {1024, 768});
    ASSERT_TRUE(closeup);
    closeup->SetVisible(false);
    auto keyObject = AddPlaced<zk::CItemObject>(file, "KeyObject", closeup->GetObjectSelf(), {100, 100}, {80, 80});
    auto key = file.Add<zk::CItem>("Key", scene);
    ASSERT_TRUE(keyObject && key);
    EXPECT_TRUE(LinkField(keyObject->GetObjectSelf(), "Item reference", key->GetObjectSelf()));
    key->m_ItemObject = keyObject;
    auto opener = AddPlaced<zk::CZoomSwitcher>(file, "ToCloseup", scene, {300, 100}, {100, 100});
    ASSERT_TRUE(opener);
    opener->m_Target = closeup;
}

// The closed zoom HOZoom with its hidden-object scene, and its switcher.
void AddHoZoom(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    auto zoom = AddPlaced<zk::CZoomContent>(file, "HOZoom", scene, {0, 0}, {1024, 768});
    ASSERT_TRUE(zoom);
    zoom->SetVisible(false);
    auto shelf = AddPlaced<zk::CPanel>(file, "Shelf", zoom->GetObjectSelf(), {0, 0}, {1024, 768});
    ASSERT_TRUE(shelf);
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Item" + std::to_string(i);
        auto item = AddPlaced<zk::CHOItem>(file, name, shelf->GetObjectSelf(),
                                           {200.0f + 150.0f * static_cast<float>(i), 300.0f}, {80, 80});
        ASSERT_TRUE(item);
        item->m_ItemName = name;
    }
    auto hunt = file.Add<zk::CHOInstance>("Hunt", zoom->GetObjectSelf());
    ASSERT_TRUE(hunt);
    hunt->m_HOSceneRoot = shelf;
    hunt->m_ZoomRoots.emplace_back(zoom->GetSelf());
    hunt->m_RequiredItemsCount = 2;
    auto opener = AddPlaced<zk::CZoomSwitcher>(file, "ToHOZoom", scene, {500, 100}, {100, 100});
    ASSERT_TRUE(opener);
    opener->m_Target = zoom;
}

void AddHud(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const SHintWorldOptions& options) {
    ASSERT_TRUE(file.Add<zk::CHUD>("Hud", scene));
    ASSERT_TRUE(projecttest::AddInventoryBar(file, "Inventory", scene));
    auto zooms = file.Add<zk::CZoomScene>("Zooms", scene);
    ASSERT_TRUE(zooms);
    zooms->m_ZoomSceneMigratedFlag = true;
    auto hoInventory = file.Add<zk::CHOInventory>("HOInventory", scene);
    ASSERT_TRUE(hoInventory);
    hoInventory->m_ShowVisualsOnHoItemFound = false;
    ASSERT_TRUE(file.Add<zk::CHintSystem>("HintSystem", scene));
    if (!options.map) return;
    auto map = file.Add<zk::CGameMap>("Map", scene);
    ASSERT_TRUE(map);
    map->m_UseHints = true;
    map->m_MapVisible = false;
}

void LayOutHintWorld(MapGameLayout& layout, const SHintWorldOptions& options) {
    SHintWorldNodes nodes;
    nodes.a = layout.Location("A", "a.morlmap");
    nodes.b = layout.Location("B", "b.morlmap");
    layout.content->m_StartupHierarchy = nodes.a;
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder a, b, hud;
    auto aScene = projecttest::AddShownScene(a, "AScene");
    auto bScene = projecttest::AddShownScene(b, "BScene");
    auto hudScene = projecttest::AddShownScene(hud, "HUDScene");
    ASSERT_TRUE(aScene && bScene && hudScene);
    const zk::HierarchyObjectPtr inA = aScene->GetObjectSelf();
    const zk::HierarchyObjectPtr inB = bScene->GetObjectSelf();
    if (options.lever) AddLever(a, inA);
    if (options.closeup) AddCloseup(a, inA);
    if (options.switcherToB) {
        auto toB = AddPlaced<zk::CLocationSwitcher>(a, "ToB", inA, {100, 660}, {100, 80});
        ASSERT_TRUE(toB);
        toB->m_Target = nodes.b;
    }
    if (options.hoZoom) AddHoZoom(a, inA);
    if (options.minigame) EXPECT_TRUE(SetField(AddNamed(b, "CKitTestMinigame", "Puzzle", inB), "StartOnEnter", "1"));
    if (options.ihos) EXPECT_TRUE(AddNamed(b, "CIHOSInstance", "Ihos", inB));
    AddHud(hud, hudScene->GetObjectSelf(), options);
    SHintWorldFiles files{a, inA, b, inB, hud, hudScene->GetObjectSelf()};
    if (options.extra) options.extra(files);
    a.Save(layout.folder, "a.morlmap");
    b.Save(layout.folder, "b.morlmap");
    hud.Save(layout.folder, "hud.morlmap");
}

std::shared_ptr<zk::CHierarchyObject> RootOf(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
    return hierarchy ? projecttest::HeldAs<zk::CHierarchyObject>(hierarchy->GetRoot()) : nullptr;
}

}  // namespace

HintWorld::HintWorld(SHintWorldOptions options)
    : game([options](MapGameLayout& layout) { LayOutHintWorld(layout, options); }) {
    if (!game.Enter("A")) return;
    hints = In<zk::CHintSystem>("HintSystem");
    inventory = In<zk::CInventory>("Inventory");
    m_Ready = hints && inventory && zk::CHintSystem::GetInstance() == hints;
}

HintWorld::~HintWorld() = default;

zk::HierarchyObjectPtr HintWorld::Find(const std::string& name) const {
    for (const std::shared_ptr<zk::CHierarchy>& hierarchy : {HierarchyA(), HierarchyB()})
        if (hierarchy)
            if (zk::HierarchyObjectPtr found = projecttest::FindNamed(hierarchy, name)) return found;
    return nullptr;
}

std::shared_ptr<zk::CHierarchy> HintWorld::HierarchyA() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = game.Node("A");
    return node && game.project ? game.project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<zk::CHierarchy> HintWorld::HierarchyB() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = game.Node("B");
    return node && game.project ? game.project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<zk::CHierarchyObject> HintWorld::RootA() const { return RootOf(HierarchyA()); }
std::shared_ptr<zk::CHierarchyObject> HintWorld::RootB() const { return RootOf(HierarchyB()); }

std::shared_ptr<zk::CPAHintLogic> HintWorld::Logic() const { return hints ? hints->GetSearchLogic() : nullptr; }

bool HintWorld::Search(HintList& out, bool shuffle, bool skipMapStep) {
    std::shared_ptr<zk::CPAHintLogic> logic = Logic();
    return logic && logic->SearchHint(RootA(), true, out, shuffle, skipMapStep, nullptr);
}

bool HintWorld::Stock(const std::shared_ptr<zk::CItem>& item) {
    std::shared_ptr<zk::CInventorySlot> slot = inventory ? inventory->FindOrCreateEmptySlot() : nullptr;
    if (!item || !slot || !slot->PutItem(item)) return false;
    item->SetObjectState(zk::EItemObjectState::InInventory);
    return true;
}

void HintWorld::OpenZoom(const std::string& content) {
    std::shared_ptr<zk::CZoomScene> zooms = In<zk::CZoomScene>("Zooms");
    zk::HierarchyObjectPtr shown = Find(content);
    ASSERT_TRUE(zooms && shown) << content;
    zktest::OpenZoomAtOnce(zooms, shown);
    game.Frames(1);
}

bool HintWorld::CloseZoom() {
    std::shared_ptr<zk::CZoomScene> zooms = In<zk::CZoomScene>("Zooms");
    const bool closed = zooms && zktest::CloseZoomAtOnce(zooms);
    game.Frames(1);
    return closed;
}

std::vector<std::string> Describe(const HintList& hints) {
    std::vector<std::string> lines;
    for (const std::shared_ptr<zk::SHintData>& hint : hints) {
        if (!hint) {
            lines.push_back("(none)");
            continue;
        }
        lines.push_back(std::to_string(hint->kind) + ":" + (hint->target ? hint->target->GetName() : "-"));
    }
    return lines;
}

}  // namespace hintworld
