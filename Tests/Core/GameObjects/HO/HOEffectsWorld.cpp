#include "Tests/Core/GameObjects/HO/HOEffectsWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace projecttest {

namespace {

constexpr const char kFxMap[] = "fx.morlmap";

std::shared_ptr<zk::CTrack> AddTrack(FileBuilder& map, const std::shared_ptr<zk::CScenario>& scenario,
                                     const std::string& name, const zk::HierarchyObjectPtr& target,
                                     const std::string& property) {
    auto track = map.Add<zk::CTrack>(name, scenario);
    if (target) track->SetObject(*zk::CHierarchyObject::From(target)->GetGuid());
    track->FindProperty("Property", "")->SetString(property);
    return track;
}

void AddKey(FileBuilder& map, const std::shared_ptr<zk::CTrack>& track, float time, const zk::vec2& value) {
    auto key = map.Add<zk::CKeyVec2>("Key_" + std::to_string(track->GetChildCount()), track);
    key->SetTimeOffset(time);
    key->SetBlendMode(1);
    key->SetPosition(value);
}

template <class T>
std::shared_ptr<T> AddBox(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                          const zk::vec2& position, float width, float height) {
    auto made = map.Add<T>(name, parent);
    made->SetPosition(position);
    made->SetWidth(width);
    made->SetHeight(height);
    return made;
}

}  // namespace

void LayOutEffectsGame(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Fx", kFxMap);

    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("FxLevel");
    ZarnelTest::SetField(*level, "Visible rect.Bottom right", "1024:768");
    auto inventory = AddBox<zk::CHOInventory>(map, "Inv", level, {0, 600}, 1024, 168);
    inventory->m_LabelsArea = AddBox<zk::CPanel>(map, "Labels", inventory, {300, 20}, 400, 120);
    auto sonar = AddBox<zk::CPanel>(map, "Sonar", level, {450, 250}, 10, 10);
    sonar->SetVisible(false);
    inventory->m_ImageHintPanel = sonar;
    inventory->m_ImageHintPanelSize = zk::vec2{kFxSonarBox, kFxSonarBox};
    inventory->m_ImageHintPanelColor = zk::color{0.25f, 0.5f, 0.75f, 0.5f};
    inventory->m_ImageHintShowTime = 0.5f;
    auto back = AddBox<zk::CPanel>(map, "LabelBack", level, {0, 0}, 5, 5);
    back->SetPivot(zk::vec2{3, 2});
    back->SetVisible(false);
    inventory->m_ImageHintLabelBackground = back;

    auto hunt = map.Add<zk::CHOInstance>("Hunt", level);
    auto root = AddBox<zk::CPanel>(map, "HuntRoot", level, {0, 0}, 1024, 600);
    struct SItem {
        const char* name;
        zk::vec2 at;
        float width;
        float height;
    };
    for (const SItem& entry : {SItem{"Vase", {780, 120}, kFxVaseWidth, kFxVaseHeight},
                               SItem{"Cup", {40, 80}, kFxCupWidth, kFxCupHeight}, SItem{"Plate", {400, 300}, 50, 50}}) {
        auto item = AddBox<zk::CHOItem>(map, entry.name, root, entry.at, entry.width, entry.height);
        item->m_ItemName = entry.name;
        item->SetHitmapFile(std::string(entry.name) + "_hit.png");
        item->m_InstanceOwner = hunt;
    }
    // Plate's picture is not its size: the sonar takes the picture's.
    FindAs<zk::CHOItem>(map.Get(), "Plate")->SetTextureName(kFxPlateTexture);
    ZarnelTest::WriteFileBytes(
        layout.folder + "/" + kFxPlateTexture,
        ZarnelTest::SolidPng(static_cast<int>(kFxPlateImageWidth), static_cast<int>(kFxPlateImageHeight), 0xFF336699u));

    inventory->m_InvItemFoundFX = map.Add<zk::CParticleEffect2D>("FoundFX", level);
    inventory->m_FlyingItemParticle = map.Add<zk::CParticleEffect2D>("FlyParticle", level);
    auto found = map.Add<zk::CScenario>("Found", level);
    auto path = AddTrack(map, found, "Path", nullptr, "Transformation.Position");
    AddKey(map, path, 0.0f, {0, 0});
    AddKey(map, path, 1.0f, {0, 0});
    inventory->m_ItemFoundScenario = found;
    auto glow = map.Add<zk::CScenario>("Glow", level);
    auto scale = AddTrack(map, glow, "Scale", nullptr, "Transformation.Scale");
    AddKey(map, scale, 0.0f, {1, 1});
    AddKey(map, scale, 1.0f, {1, 1});
    auto spark = map.Add<zk::CScenario>("Spark", level);
    auto dot = AddBox<zk::CPanel>(map, "Dot", spark, {0, 0}, 4, 4);
    auto move = AddTrack(map, spark, "Move", dot, "Transformation.Position");
    AddKey(map, move, 0.0f, {-10, -4});
    AddKey(map, move, 0.5f, {30, 4});
    inventory->m_InvItemFoundScenario = spark;
    auto comet = map.Add<zk::CScenario>("Comet", level);
    auto tail = AddBox<zk::CPanel>(map, "Tail", comet, {0, 0}, 4, 4);
    auto trail = AddTrack(map, comet, "Trail", tail, "Transformation.Position");
    AddKey(map, trail, 0.0f, {0, 0});
    AddKey(map, trail, 2.0f, {0, 0});
    inventory->m_ItemToInventoryFlightScenario = comet;
    // Timed moves in place of keys: three steps of a position.
    auto steps = map.Add<zk::CScenario>("Steps", level);
    auto walk = AddTrack(map, steps, "Walk", nullptr, "Transformation.Position");
    for (int i = 0; i < 3; ++i) {
        auto step = map.Add<zk::CActionVec2>("Step" + std::to_string(i), walk);
        step->FindProperty("Position", "")->SetVec2(zk::vec2{7.0f * i, 5.0f});
    }
    map.Save(layout.folder, kFxMap);
}

std::shared_ptr<zk::CHierarchy> EffectsGame::LoadMapForEditing() const {
    std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(true, false);
    if (!map) return nullptr;
    if (map->Load(world.Game() + "/" + kFxMap, true)) return map;
    map->Finalize();
    return nullptr;
}

EffectsGame::EffectsGame()
    : MapGame(LayOutEffectsGame), source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768})) {
    // Pictures come from the game folder, so the engine knows their sizes.
    EXPECT_TRUE(UseFileRenderer(1024, 768));
    entered = Enter("Fx");
    if (world.input) world.input->SetLowLevelInputSource(source);
    auto hunt = Hunt();
    if (!entered || !hunt) return;
    hunt->m_HOSceneRoot = In<zk::CPanel>("HuntRoot");
    hunt->m_ItemsAssigned = true;
    hunt->m_RealHoItemsToFound = 3;
    for (const char* name : {"Vase", "Cup", "Plate"}) hunt->m_ItemsToCollect.emplace_back(Item(name));
}

EffectsGame::~EffectsGame() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHOInventory> EffectsGame::Inv() const { return In<zk::CHOInventory>("Inv"); }

std::shared_ptr<zk::CHOEffects> EffectsGame::Effects() const {
    auto inventory = Inv();
    return inventory ? inventory->GetEffects() : nullptr;
}

std::shared_ptr<zk::CHOInstance> EffectsGame::Hunt() const { return In<zk::CHOInstance>("Hunt"); }

std::shared_ptr<zk::CHOItem> EffectsGame::Item(const std::string& name) const { return In<zk::CHOItem>(name); }

std::shared_ptr<zk::CScenario> EffectsGame::Scenario(const std::string& name) const { return In<zk::CScenario>(name); }

void EffectsGame::StartHunt() {
    Hunt()->StartHoGame();
    for (const char* name : {"Vase", "Cup", "Plate"})
        if (auto item = Item(name)) item->OnInstanceStarted(true);
}

void EffectsGame::MoveTo(const zk::vec2& point) {
    world.input->GetLowLevelInput()->MouseMove(point, 0);
    Frames(1);
}

zk::vec2 EffectsGame::Centre(zk::CHOItem& item) {
    const zk::vec2& at = item.GetPositionAbsolute();
    return zk::vec2{at.x + item.GetWidth() * 0.5f, at.y + item.GetHeight() * 0.5f};
}

}  // namespace projecttest
