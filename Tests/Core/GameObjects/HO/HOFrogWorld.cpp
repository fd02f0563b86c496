#include "Tests/Core/GameObjects/HO/HOFrogWorld.h"

#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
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

using zk::HierarchyObjectPtr;

std::shared_ptr<zk::CPanel> AddPanel(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                                     zk::vec2 position, zk::vec2 size) {
    auto panel = map.Add<zk::CPanel>(name, parent);
    panel->SetPosition(position);
    panel->SetWidth(size.x);
    panel->SetHeight(size.y);
    return panel;
}

// The action "<event>_<suffix>" under the owner, calling "Hide" on the target.
void AddHideAction(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& owner,
                   const std::shared_ptr<zk::CPanel>& target) {
    auto call = map.Add<zk::CCallFunctionAction>(name, owner);
    std::shared_ptr<zk::IProperty> object = call->FindProperty("Object", "");
    std::shared_ptr<zk::IProperty> function = call->FindProperty("Function", "");
    if (object) object->SetString(zk::MORL_GUID::ToString(*target->GetGuid()));
    if (function) function->SetString("Hide");
}

struct STimeline {
    std::shared_ptr<zk::CScenario> scenario;
    std::shared_ptr<zk::CTrack> track;
};

// A scenario of one track on the property, aimed at nothing yet.
STimeline AddTimeline(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                      const std::string& property, const std::string& group = std::string()) {
    STimeline made;
    made.scenario = map.Add<zk::CScenario>(name, parent);
    made.track = map.Add<zk::CTrack>(property, made.scenario->GetObjectSelf());
    made.track->SetProperty(property, group);
    return made;
}

void MarkArrived(zk::CHOItemBase& item) {
    for (const char* bit : {"Item found", "Item in inventory"})
        if (std::shared_ptr<zk::IProperty> property = item.FindProperty(bit, "")) property->SetBool(true);
}

void LayOutPond(MapGameLayout& layout, const FrogPondOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Pond", "pond.morlmap");
    layout.file.Node<zk::CProject_CustomMap>("PondGame", "pondgame.morlmap", layout.content);
    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("PondLevel");
    auto inventory = map.Add<zk::CHOInventory>("FrogInv", level);
    inventory->m_FrogInventory = true;
    inventory->SetWidth(800.0f);
    inventory->SetHeight(100.0f);
    auto tray = AddPanel(map, "Tray", inventory, {0.0f, 0.0f}, {options.trayWidth, 100.0f});
    tray->SetPivot(options.trayPivot);
    tray->SetPosition({0.0f, 0.0f});
    inventory->m_LabelsArea = tray;
    for (const char* name : {"Bg1", "Bg2", "Bg3"})
        inventory->m_SuperFrogBackgrounds.emplace_back(AddPanel(map, name, inventory, {}, {10.0f, 10.0f}));
    inventory->m_UseFlight = options.useFlight;
    inventory->m_FlightAmplitude = options.flightAmplitude;
    inventory->m_NumOscilations = options.oscillations;
    inventory->m_FlightDuration = options.flightDuration;
    if (options.particles) inventory->m_ParticleEffect = map.Add<zk::CParticleEffect2D>("Sparks", inventory);
    if (options.gather) {
        auto timeline = AddTimeline(map, "Gather", inventory, "Position", "Transformation");
        auto move = map.Add<zk::CActionVec2>("Move", timeline.track->GetObjectSelf());
        move->SetDuration(options.gatherSeconds);
        inventory->m_CompleteSuperFrogItemScenario = timeline.scenario;
    }
    if (options.completedScenario) {
        auto timeline = AddTimeline(map, "Reveal", inventory, "Width");
        map.Add<zk::CKeyBaseFloat>("K0", timeline.track->GetObjectSelf());
        map.Add<zk::CKeyBaseFloat>("K1", timeline.track->GetObjectSelf())->SetTimeOffset(options.completedSeconds);
        inventory->m_FrogElementCompletedScenario = timeline.scenario;
    }
    if (options.flyScenario) {
        auto timeline = AddTimeline(map, "Settle", inventory, "Position", "Transformation");
        map.Add<zk::CKeyVec2>("K0", timeline.track->GetObjectSelf());
        map.Add<zk::CKeyVec2>("K1", timeline.track->GetObjectSelf())->SetTimeOffset(0.3f);
        inventory->m_FrogItemFlyScenario = timeline.scenario;
    }

    if (options.labelScenarios) {
        for (const char* name : {"Arrived", "Dimmed"}) {
            auto timeline = AddTimeline(map, name, inventory, "Position", "Transformation");
            map.Add<zk::CKeyVec2>("K0", timeline.track->GetObjectSelf());
            map.Add<zk::CKeyVec2>("K1", timeline.track->GetObjectSelf())->SetTimeOffset(0.3f);
            (std::string(name) == "Arrived" ? inventory->m_InvItemFoundScenario
                                            : inventory->m_ItemDeactivatedLabelScenario) = timeline.scenario;
        }
    }

    auto scene = map.Add<zk::CHOInstance>("Pond", level);
    scene->m_FrogInstance = true;
    scene->m_SuperFrog = options.superFrog;
    if (options.finalImage) {
        auto pool = AddPanel(map, "Pool", level, options.finalPosition, {200.0f, 200.0f});
        pool->SetVisible(false);
        scene->m_SuperFrogFinalImage = pool;
    }

    std::shared_ptr<zk::CFrogElement> reed;
    std::shared_ptr<zk::CFrogElement> lily;
    auto addElements = [&] {
        reed = map.Add<zk::CFrogElement>("Reed", level);
        reed->SetPosition({100.0f, 400.0f});
        reed->SetWidth(300.0f);
        reed->SetHeight(40.0f);
        reed->m_CompletedImage = AddPanel(map, "ReedDone", reed, {}, {300.0f, 40.0f});
        AddPanel(map, "ReedStem", reed, {10.0f, 5.0f}, {50.0f, 30.0f});
        lily = map.Add<zk::CFrogElement>("Lily", level);
        lily->SetWidth(300.0f);
        lily->SetHeight(60.0f);
        lily->SetPivot(options.lilyPivot);
        lily->SetPosition({500.0f, 400.0f});
        lily->m_CompletedImage = AddPanel(map, "LilyDone", lily, {}, {300.0f, 60.0f});
        AddPanel(map, "LilyLeaf", lily, {20.0f, 10.0f}, {60.0f, 40.0f})->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        AddPanel(map, "LilyBloom", lily, {150.0f, 10.0f}, {60.0f, 40.0f});
        AddHideAction(map, "OnCompletedImageShow_Mark", lily->GetObjectSelf(),
                      AddPanel(map, "LilyShown", level, {}, {5.0f, 5.0f}));
        AddHideAction(map, "OnCompletedImageHide_Mark", reed->GetObjectSelf(),
                      AddPanel(map, "ReedHidden", level, {}, {5.0f, 5.0f}));
    };
    std::vector<std::pair<std::shared_ptr<zk::CFrogItem>, std::string>> pieces;
    auto addPieces = [&] {
        auto root = AddPanel(map, "PondRoot", level, {}, {800.0f, 600.0f});
        for (const char* name : {"Stem", "Leaf", "Bloom", "Stray"}) {
            auto piece = map.Add<zk::CFrogItem>(name, root);
            piece->SetInstanceOwner(scene);
            pieces.emplace_back(piece, name);
        }
    };
    if (options.elementsFirst) {
        addElements();
        addPieces();
    } else {
        addPieces();
        addElements();
    }
    map.Add<zk::CFrogElement>("Spawn", level);
    auto frogger = map.Add<zk::CHoMinigameBase>("Frogger", level);
    frogger->SetVisible(false);
    AddPanel(map, "GameBoard", AddPanel(map, "GameSlot", level, {}, {10.0f, 10.0f}), {}, {10.0f, 10.0f});
    AddPanel(map, "Probe", level, {}, {10.0f, 10.0f});
    auto loose = AddPanel(map, "Loose", level, {}, {10.0f, 10.0f});
    for (auto& [piece, name] : pieces) {
        const char* image = name == "Stem" ? "ReedStem" : name == "Leaf" ? "LilyLeaf" : name == "Bloom" ? "LilyBloom" : "";
        std::shared_ptr<zk::CPanel> target = *image ? FindAs<zk::CPanel>(map.Get(), image) : loose;
        piece->m_FrogElementImage = target;
        for (const std::string& found : options.found)
            if (found == name) MarkArrived(*piece);
        for (const std::string& inactive : options.inactive)
            if (inactive == name)
                if (std::shared_ptr<zk::IProperty> active = piece->FindProperty("Item active", ""))
                    active->SetBool(false);
    }
    map.Save(layout.folder, "pond.morlmap");
}

}  // namespace

FrogPond::FrogPond(const FrogPondOptions& options)
    : options(options), game([options](MapGameLayout& layout) { LayOutPond(layout, options); }) {}

::testing::AssertionResult FrogPond::Enter() {
    ::testing::AssertionResult entered = game.Enter("Pond");
    if (!entered) return entered;
    auto scene = Scene();
    if (!scene) return ::testing::AssertionFailure() << "no instance Pond";
    scene->m_HOSceneRoot = game.In<zk::CPanel>("PondRoot");
    scene->m_ItemsAssigned = true;
    scene->m_RealHoItemsToFound = static_cast<int32_t>(options.pieces.size());
    for (const std::string& name : options.pieces) {
        auto piece = Piece(name);
        if (!piece) return ::testing::AssertionFailure() << "no piece " << name;
        scene->m_ItemsToCollect.emplace_back(piece);
    }
    return entered;
}

::testing::AssertionResult FrogPond::Start() {
    ::testing::AssertionResult entered = Enter();
    if (!entered) return entered;
    Scene()->StartHoGame();
    if (Inv()->GetCurrentHoInstance() != Scene()) return ::testing::AssertionFailure() << "the game did not start";
    return entered;
}

std::shared_ptr<zk::CHOInventory> FrogPond::Inv() const { return game.In<zk::CHOInventory>("FrogInv"); }
std::shared_ptr<zk::CHOInstance> FrogPond::Scene() const { return game.In<zk::CHOInstance>("Pond"); }
std::shared_ptr<zk::CFrogItem> FrogPond::Piece(const std::string& name) const { return game.In<zk::CFrogItem>(name); }
std::shared_ptr<zk::CFrogElement> FrogPond::Element(const std::string& name) const {
    return game.In<zk::CFrogElement>(name);
}
std::shared_ptr<zk::CPanel> FrogPond::Panel(const std::string& name) const { return game.In<zk::CPanel>(name); }

::testing::AssertionResult FrogPond::RunMinigame() {
    auto scene = Scene();
    auto node = std::dynamic_pointer_cast<zk::CProject_CustomMap>(game.Node("PondGame"));
    auto frogger = game.In<zk::CHoMinigameBase>("Frogger");
    if (!scene || !node || !frogger) return ::testing::AssertionFailure() << "no minigame parts";
    scene->m_MinigameHierarchy = node;
    scene->m_MinigameTargetNode = Panel("GameSlot");
    scene->m_HoMinigame = frogger;
    MarkMinigameStarted(*frogger);
    if (!scene->IsMinigameRunning()) return ::testing::AssertionFailure() << "the minigame does not run";
    return ::testing::AssertionSuccess();
}

void FrogPond::Arrive(const std::string& name) const {
    if (auto piece = Piece(name)) MarkArrived(*piece);
}

void FrogPond::Find(const std::string& name, const std::string& callback) const {
    std::shared_ptr<zk::CHOInventory> inventory = Inv();
    if (!inventory || !inventory->GetEffects()) return;
    inventory->GetEffects()->ActualizeInventoryElementsPositions(inventory->GetItemList(), Piece(name),
                                                                 inventory->GetLabelSettings(), callback);
}

}  // namespace projecttest
