// The IHOS instance: its declaration and stored fields, the lists of
// created and running instances, its start conditions, where its items lie,
// the HUD's modes, a tool hierarchy's resource gathering, and the scene
// played in a real game: a start asked from another location, the states
// through entering and leaving, the final item, the finish with and without
// a back switcher, refused starts, the taps, the "ho" cheat through the
// project's command line and the console, and the cheat keys.

#include "Tests/Core/GameObjects/Items/Inventories/InsWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/ItemEventRecorder.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ProjectGame.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Actions/HO/StartIHOSInstanceAction.h"
#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/CheatMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace instest {
namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using zk::CIHOSInstance;
using zk::HierarchyObjectPtr;

constexpr int kInsF1 = 82;
constexpr int kInsSpace = 18;

std::string InsId(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

// The state columns of an instance: enabled, running, finished, kept list.
std::string InsState(const CIHOSInstance& instance) {
    std::string state;
    state += instance.IsIHOSEnabled() ? "E" : "-";
    state += instance.IsRunning() ? "R" : "-";
    state += instance.IsFinished() ? "F" : "-";
    state += instance.GetSlotsLayout() ? "L" : "-";
    return state;
}

bool InsRunningHas(const std::shared_ptr<CIHOSInstance>& instance) {
    const std::vector<std::shared_ptr<CIHOSInstance>> running = CIHOSInstance::GetRunningInstances();
    return std::find(running.begin(), running.end(), instance) != running.end();
}

// Another IHOS instance in the den's scene.
std::shared_ptr<CIHOSInstance> InsAddDenScene(const std::shared_ptr<zk::CHierarchy>& den, const std::string& name) {
    return projecttest::HeldAs<CIHOSInstance>(
        den->CreateObject(CIHOSInstance::GetStaticTypeInfo(), name, projecttest::FindNamed(den, "DenScene")));
}

// Lets real time pass in the game, so that its play time grows.
void InsWait(InsGame& game) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    game.Frames(1);
}

// --- Declaration and stored fields ---

TEST(InsDeclaration, TheFieldsComeInOrderWithTheirFlagsAndDrawers) {
    actiontest::ExpectDeclaredFields({{"CIHOSInstance",
                                       {{"Items Count", 0, ""},
                                        {"Auto Start", 0, ""},
                                        {"Final Item", 0, ""},
                                        {"Additional Items Roots", 0, ""},
                                        {"Auto Leave", 0, ""},
                                        {"IHOS Enabled", zk::kFieldFlag1, ""},
                                        {"Running", zk::kFieldFlag1, ""},
                                        {"Finished", zk::kFieldFlag1, ""},
                                        {"Slots Layout", zk::kFieldFlag1, ""},
                                        {"Inventory", zk::kFieldFlag1, ""},
                                        {"Conditions", zk::kFieldDropDown, ""},
                                        {"All Conditions Must Be True", 0, ""},
                                        {"Events.OnStarted", zk::kFieldDropDown, ""},
                                        {"Events.OnFinishing", zk::kFieldDropDown, ""},
                                        {"Events.OnFinished", zk::kFieldDropDown, ""}}}},
                                     zk::kFieldDropDown | zk::kFieldFlag1);
    const zk::ClassTypeInfoPtr type = CIHOSInstance::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->FindField("Conditions")->GetDropDownProvider(), &zk::ConditionClassDropDownProvider);
    for (const char* event : {"Events.OnStarted", "Events.OnFinishing", "Events.OnFinished"})
        EXPECT_EQ(type->FindField(event)->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    for (const char* plain : {"Items Count", "Auto Start", "Auto Leave", "All Conditions Must Be True"})
        EXPECT_FALSE(type->FindField(plain)->HasFlags(zk::kFieldFlag1)) << plain;
}

TEST(InsDeclaration, AFreshInstanceHasTheDefaults) {
    CIHOSInstance fresh;
    EXPECT_EQ(fresh.GetItemsCount(), 4);
    EXPECT_TRUE(fresh.m_AutoStart);
    EXPECT_TRUE(fresh.m_AutoLeave);
    EXPECT_EQ(InsState(fresh), "----");
    EXPECT_FALSE(fresh.IsLeavePending());
    EXPECT_FALSE(fresh.IsStartPending());
    EXPECT_EQ(fresh.GetPlayTime(), 0);
    EXPECT_TRUE(fresh.m_AdditionalItemsRoots.empty());
    EXPECT_EQ(fresh.GetBoolFields() & CIHOSInstance::kAllConditionsBit, 0u);
    ZarnelTest::SetField(fresh, "All Conditions Must Be True", "1");
    EXPECT_EQ(fresh.GetBoolFields(), CIHOSInstance::kAllConditionsBit) << "its own bit of the flag word";
}

// The fields and the kept list come back from a real file in both forms;
// the marks and the play time are not stored.
TEST(InsStored, TheFlagsReferencesAndKeptListComeBackFromAFile) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "insstored", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto inventory = map.Add<zk::CIHOSInventory>("Inventory", scene);
        auto crown = map.Add<zk::CIHOSItemDef>("Crown", scene);
        auto shelf = map.Add<zk::CGroup>("Shelf", scene);
        auto attic = map.Add<zk::CGroup>("Attic", scene);
        auto instance = map.Add<CIHOSInstance>("Search", scene);
        ASSERT_TRUE(inventory && crown && shelf && attic && instance);
        auto kept = map.Add<zk::CIHOSSlotsLayout>("__Layout", instance->GetObjectSelf());
        ASSERT_TRUE(kept);
        const std::vector<std::pair<const char*, std::string>> texts = {{"Items Count", "7"},
                                                                        {"Auto Start", "0"},
                                                                        {"Auto Leave", "0"},
                                                                        {"IHOS Enabled", "1"},
                                                                        {"Running", "0"},
                                                                        {"Finished", "1"},
                                                                        {"Final Item", InsId(*crown)},
                                                                        {"Inventory", InsId(*inventory)},
                                                                        {"Slots Layout", InsId(*kept)},
                                                                        {"All Conditions Must Be True", "1"}};
        for (const auto& [field, text] : texts) ZarnelTest::SetField(*instance, field, text);
        instance->m_AdditionalItemsRoots = {zk::reference_ptr<zk::CHierarchyObject>(attic),
                                            zk::reference_ptr<zk::CHierarchyObject>(shelf)};
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/insstored" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto instance = FindAs<CIHOSInstance>(map, "Search");
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->GetItemsCount(), 7);
        EXPECT_FALSE(instance->m_AutoStart);
        EXPECT_FALSE(instance->m_AutoLeave);
        EXPECT_EQ(InsState(*instance), "E-FL");
        EXPECT_EQ(instance->GetSlotsLayout(), FindAs<zk::CItemInvSlotsLayout>(map, "__Layout"));
        EXPECT_EQ(instance->m_Inventory.lock(), FindAs<zk::CIHOSInventory>(map, "Inventory"));
        EXPECT_EQ(instance->m_FinalItem.lock(), FindAs<zk::CIHOSItemDef>(map, "Crown"));
        ASSERT_EQ(instance->m_AdditionalItemsRoots.size(), 2u);
        EXPECT_EQ(instance->m_AdditionalItemsRoots[0].lock(), FindAs<zk::CHierarchyObject>(map, "Attic"));
        EXPECT_EQ(instance->m_AdditionalItemsRoots[1].lock(), FindAs<zk::CHierarchyObject>(map, "Shelf"));
        EXPECT_EQ(instance->GetBoolFields() & CIHOSInstance::kAllConditionsBit, CIHOSInstance::kAllConditionsBit);
        EXPECT_EQ(instance->GetPlayTime(), 0);
        EXPECT_FALSE(instance->IsLeavePending());
        EXPECT_FALSE(instance->IsStartPending());
        map->Finalize();
    }
}

// A game saved while the scene was suspended: after loading, the kept list
// is given back to the inventory and, the play time being 0 again, the
// start is reported once more; "OnStarted" does not fire again.
TEST(InsStored, ASuspendedSceneLoadedBackResumesWithItsListAndReportsItsStart) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "inssusp", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto inventory = map.Add<zk::CIHOSInventory>("Inventory", scene);
        auto instance = map.Add<CIHOSInstance>("Search", scene);
        ASSERT_TRUE(inventory && instance);
        auto kept = map.Add<zk::CIHOSSlotsLayout>("__Layout", instance->GetObjectSelf());
        ASSERT_TRUE(kept);
        kept->SetVisible(false);
        ZarnelTest::SetField(*instance, "IHOS Enabled", "1");
        ZarnelTest::SetField(*instance, "Auto Start", "0");
        ZarnelTest::SetField(*instance, "Inventory", InsId(*inventory));
        ZarnelTest::SetField(*instance, "Slots Layout", InsId(*kept));
        projecttest::AddLogNote(map, "OnStarted_note", instance->GetObjectSelf(), "Search.OnStarted");
        projecttest::AddLogNote(map, "OnInstanceStart_note", inventory->GetObjectSelf(), "IHOS.OnInstanceStart");
    });
    projecttest::ItemEventScope recorder;
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        recorder->events.clear();
        auto map = projecttest::LoadMapFile(world.Game() + "/inssusp" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto instance = FindAs<CIHOSInstance>(map, "Search");
        auto inventory = FindAs<zk::CIHOSInventory>(map, "Inventory");
        auto kept = FindAs<zk::CItemInvSlotsLayout>(map, "__Layout");
        ASSERT_TRUE(instance && inventory && kept);
        ASSERT_EQ(InsState(*instance), "E--L");
        projecttest::LogCapture log;
        // Its own map counts as current without a project.
        instance->EnterLocation();
        EXPECT_EQ(InsState(*instance), "ER--") << "resumed although it does not start by itself";
        EXPECT_EQ(inventory->GetSlotLayout(), kept);
        EXPECT_EQ(kept->GetParentRaw(), inventory.get());
        EXPECT_TRUE(kept->IsVisible());
        EXPECT_EQ(recorder->events, (InsLines{"startihos|" + instance->GetPath()}));
        EXPECT_EQ(projecttest::LogNotes(log), (InsLines{"IHOS.OnInstanceStart"}));
        EXPECT_TRUE(log.Has('m', "Starting instance ..."));
        instance->FinishInstance();
        map->Finalize();
    }
}

// The instance takes over one list at a time and lets go of it on request.
TEST(InsSuspend, OneListIsTakenOverHiddenUnderTheInstanceAndCanBeLetGo) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "inskeep", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<CIHOSInstance>("Search", scene));
        ASSERT_TRUE(map.Add<zk::CIHOSSlotsLayout>("Old", scene));
        ASSERT_TRUE(map.Add<zk::CIHOSSlotsLayout>("New", scene));
    });
    auto map = projecttest::LoadMapFile(world.Game() + "/inskeepXML.morlmap");
    ASSERT_TRUE(map);
    auto instance = FindAs<CIHOSInstance>(map, "Search");
    auto old = FindAs<zk::CItemInvSlotsLayout>(map, "Old");
    auto fresh = FindAs<zk::CItemInvSlotsLayout>(map, "New");
    ASSERT_TRUE(instance && old && fresh);
    EXPECT_FALSE(instance->SuspendInstance(nullptr));
    EXPECT_FALSE(instance->ReleaseSlotsLayout()) << "none kept";
    ASSERT_TRUE(instance->SuspendInstance(old));
    EXPECT_EQ(instance->GetSlotsLayout(), old);
    EXPECT_EQ(old->GetParentRaw(), instance.get());
    EXPECT_FALSE(old->IsVisible());
    EXPECT_FALSE(instance->SuspendInstance(fresh)) << "one is kept already";
    EXPECT_NE(fresh->GetParentRaw(), instance.get());
    std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
    EXPECT_FALSE(instance->CollectSuspendedItems(items)) << "not enabled";
    EXPECT_EQ(instance->ReleaseSlotsLayout(), old);
    EXPECT_FALSE(instance->GetSlotsLayout());
    EXPECT_EQ(old->GetParentRaw(), instance.get()) << "letting go moves nothing";
    EXPECT_TRUE(instance->SuspendInstance(fresh));
    EXPECT_EQ(instance->GetSlotsLayout(), fresh);
    map->Finalize();
}

// --- The lists ---

TEST(InsLists, EveryCreatedInstanceIsListedInCreationOrderUntilItGoes) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "inslist", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<CIHOSInstance>("First", scene));
        ASSERT_TRUE(map.Add<CIHOSInstance>("Second", scene));
    });
    const unsigned before = CIHOSInstance::GetInstanceCount();
    EXPECT_FALSE(CIHOSInstance::GetInstanceAt(before)) << "past the end";
    std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/inslistXML.morlmap");
    ASSERT_TRUE(map);
    ASSERT_EQ(CIHOSInstance::GetInstanceCount(), before + 2);
    EXPECT_EQ(CIHOSInstance::GetInstanceAt(before), FindAs<CIHOSInstance>(map, "First"));
    EXPECT_EQ(CIHOSInstance::GetInstanceAt(before + 1), FindAs<CIHOSInstance>(map, "Second"));
    EXPECT_FALSE(CIHOSInstance::GetInstanceAt(before + 2)) << "an index equal to the count";
    EXPECT_FALSE(CIHOSInstance::IsAnyInstanceRunning()) << "created is not running";
    map->Finalize();
    EXPECT_EQ(CIHOSInstance::GetInstanceCount(), before) << "gone with their map";
}

// --- Start conditions ---

TEST(InsConditions, AllOrAnyOfTheConditionsAsTheFlagSays) {
    const struct {
        const char* name;
        std::vector<bool> conditions;
        bool all;
        bool expected;
    } cases[] = {
        {"none, any", {}, false, true},
        {"none, all", {}, true, true},
        {"one holds of two, any", {true, false}, false, true},
        {"one holds of two, all", {true, false}, true, false},
        {"both hold, all", {true, true}, true, true},
        {"neither holds, any", {false, false}, false, false},
    };
    projecttest::ProjectWorld world;
    world.Start();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        projecttest::SaveMapInBothForms(
            world.Game(), "inscond", [&](FileBuilder& map, const HierarchyObjectPtr& scene) {
                auto ready = map.Add<zk::CCustomCondition>("Ready", scene);
                auto instance = map.Add<CIHOSInstance>("Search", scene);
                ASSERT_TRUE(ready && instance);
                ZarnelTest::SetField(*instance, "All Conditions Must Be True", row.all ? "1" : "0");
                for (size_t i = 0; i < row.conditions.size(); ++i) {
                    // A check of the empty custom condition holds; reversed it fails.
                    auto check = map.Add<zk::CCheckCustomCondition>("Conditions_" + std::to_string(i),
                                                                    instance->GetObjectSelf());
                    ASSERT_TRUE(check);
                    ZarnelTest::SetField(*check, "Target", InsId(*ready));
                    ZarnelTest::SetField(*check, "Reverse", row.conditions[i] ? "0" : "1");
                }
            });
        for (const char* form : projecttest::kMapForms) {
            SCOPED_TRACE(form);
            auto map = projecttest::LoadMapFile(world.Game() + "/inscond" + form + ".morlmap");
            ASSERT_TRUE(map);
            auto instance = FindAs<CIHOSInstance>(map, "Search");
            ASSERT_TRUE(instance);
            EXPECT_EQ(instance->CheckStartConditions(), row.expected);
            // Without an IHOS inventory nothing starts, whatever they say.
            EXPECT_FALSE(instance->TryStartInstance());
            EXPECT_EQ(InsState(*instance), "----");
            instance->FinishInstance();
            EXPECT_FALSE(instance->CheckStartConditions()) << "never once finished";
            map->Finalize();
        }
    }
}

// --- Where the items lie ---

TEST(InsPickups, TheOwnSubtreeComesFirstThenEachAdditionalRootDepthFirst) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "inspick", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto instance = map.Add<CIHOSInstance>("Search", scene);
        auto shelf = map.Add<zk::CWidget>("Shelf", scene);
        auto drawer = map.Add<zk::CWidget>("Drawer", scene);
        auto gone = map.Add<zk::CWidget>("Gone", scene);
        ASSERT_TRUE(instance && shelf && drawer && gone);
        auto own = map.Add<zk::CWidget>("Own", instance->GetObjectSelf());
        auto a = map.Add<zk::CItemV2Pickup>("A", own);
        map.Add<zk::CItemV2Pickup>("A1", a);
        map.Add<zk::CItemV2Pickup>("B", own);
        map.Add<zk::CItemV2Pickup>("S1", shelf);
        auto s2 = map.Add<zk::CItemV2Pickup>("S2", shelf);
        map.Add<zk::CWidget>("NotAPickup", s2);
        map.Add<zk::CItemV2Pickup>("S2a", s2);
        map.Add<zk::CItemV2Pickup>("D1", drawer);
        // The drawer is named twice: its pickups come twice; the gone root
        // is skipped.
        for (const auto& root : {std::shared_ptr<zk::CWidget>(shelf), gone, drawer, drawer})
            instance->m_AdditionalItemsRoots.push_back(zk::reference_ptr<zk::CHierarchyObject>(root));
    });
    auto map = projecttest::LoadMapFile(world.Game() + "/inspicktwin.morlmap");
    ASSERT_TRUE(map);
    auto instance = FindAs<CIHOSInstance>(map, "Search");
    ASSERT_TRUE(instance);
    map->DestroyObject(projecttest::FindNamed(map, "Gone"));
    std::vector<std::shared_ptr<zk::CItemV2Pickup>> pickups;
    instance->CollectItemPickups(pickups);
    std::vector<std::string> names;
    for (const auto& pickup : pickups) names.push_back(pickup->GetName());
    EXPECT_EQ(names, (InsLines{"A", "A1", "B", "S1", "S2", "S2a", "D1", "D1"}));
    // It appends to what the list held.
    instance->CollectItemPickups(pickups);
    EXPECT_EQ(pickups.size(), 16u);
    map->Finalize();
}

// --- The HUD's modes ---

TEST(InsHudModes, ModesSwitchThroughTheirManagersAndTheIHOSModeHidesTheFirstInventoryWhenLeft) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "inshud", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<zk::CHUD>("HUD", scene));
        ASSERT_TRUE(map.Add<zk::CIHOSInventory>("First", scene));
        ASSERT_TRUE(map.Add<zk::CIHOSInventory>("Second", scene));
    });
    auto map = projecttest::LoadMapFile(world.Game() + "/inshudXML.morlmap");
    ASSERT_TRUE(map);
    auto hud = FindAs<zk::CHUD>(map, "HUD");
    auto first = FindAs<zk::CIHOSInventory>(map, "First");
    auto second = FindAs<zk::CIHOSInventory>(map, "Second");
    ASSERT_TRUE(hud && first && second);
    EXPECT_EQ(hud->GetHUDMode(), 0) << "the inventory mode after loading";
    const struct {
        const char* name;
        int mode;
        bool accepted;
        int after;
        bool firstVisible;
    } steps[] = {
        {"the inventory mode again", 0, true, 0, true},
        {"the IHOS mode", 3, true, 3, true},
        {"the IHOS mode again: not left and entered", 3, true, 3, true},
        {"an unknown mode", 7, false, 3, true},
        {"a negative mode", -1, false, 3, true},
        {"the hidden-object mode: the IHOS mode leaves", 2, true, 2, false},
        {"the minigame mode: the hidden-object mode leaves", 1, true, 1, true},
        {"the IHOS mode once more", 3, true, 3, true},
        {"back to the inventory mode: the IHOS mode leaves", 0, true, 0, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        first->SetVisible(true);
        second->SetVisible(true);
        projecttest::LogCapture log;
        EXPECT_EQ(hud->SetHUDMode(step.mode, false), step.accepted);
        EXPECT_EQ(hud->GetHUDMode(), step.after);
        EXPECT_EQ(first->IsVisible(), step.firstVisible);
        EXPECT_TRUE(second->IsVisible()) << "only the first is hidden";
        const std::string refusal = "Can't select HUD mode manager for " + std::to_string(step.mode) + " HUD type";
        EXPECT_EQ(log.Has('e', refusal), !step.accepted);
    }
    map->Finalize();
}

// --- Resource gathering ---

// A project opened as the tools open it: its maps gather what they use.
class InsToolGame : public projecttest::ProjectGame {
public:
    InsToolGame() {
        {
            // Written and let go before the game opens: the list of
            // mechanics sounds is one of a kind.
            projecttest::ProjectBuilder file;
            file.MainMenu();
            file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
            FileBuilder menu;
            auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
            menu.Add<zk::CIHOSInventory>("IHOS Inventory", scene);
            menu.Add<CIHOSInstance>("Search", scene);
            menu.Save(world.Game(), "menu.morlmap");
            file.SaveProject(world.Game());
        }
        world.Start();
        opened = EnterStartUp(true);
    }
    ~InsToolGame() { Close(); }
    bool opened = false;
};

TEST(InsGathering, AToolHierarchyCountsTheFinishingSoundAndStartsNothing) {
    InsToolGame tools;
    ASSERT_TRUE(tools.opened);
    ASSERT_TRUE(tools.Current() && tools.Current()->IsToolHierarchy());
    zk::CHierarchyObject* list = zk::CHierarchyObject::From(tools.project->FindChild("MechanicsSounds"));
    ASSERT_TRUE(list);
    zk::CHierarchyObject* group = zk::CHierarchyObject::From(list->FindChild(zk::CProject_MechanicsSounds::kListName));
    ASSERT_TRUE(group) << "made by the instance's declaration";
    std::vector<std::string> names;
    for (zk::CHierarchyObject* entry : group->GetChildren()) names.push_back(entry->GetName());
    EXPECT_EQ(names, (InsLines{"IHOS_Finishing"}));
    auto search = FindAs<CIHOSInstance>(tools.Current(), "Search");
    ASSERT_TRUE(search);
    search->EnterLocation();
    EXPECT_FALSE(search->TryStartInstance());
    EXPECT_FALSE(search->DoStartInstance());
    EXPECT_EQ(InsState(*search), "----");
    EXPECT_FALSE(search->IsStartPending());
}

// --- Starting in a played game ---

TEST(InsStart, AStartAskedFromAnotherLocationWaitsAndStartsOnEntryWithoutAskingAgain) {
    InsGame game(SInsOptions{.autoStart = false, .conditioned = true});
    ASSERT_TRUE(game.Enter("Hall"));
    auto search = game.Search();
    auto start = game.HallStart();
    ASSERT_TRUE(search && start && game.ReadyCheck());
    game.TakeNotes();
    EXPECT_TRUE(start->FireAction()) << "the start is granted";
    EXPECT_TRUE(search->m_AutoStart);
    EXPECT_TRUE(search->IsStartPending());
    EXPECT_EQ(InsState(*search), "----") << "waiting for its location";
    EXPECT_FALSE(InsRunningHas(search));
    EXPECT_TRUE(game.TakeEvents().empty());
    EXPECT_TRUE(game.TakeNotes().empty());

    // The condition fails from now on; the granted start is not asked again.
    game.ReadyCheck()->SetBoolFields(game.ReadyCheck()->GetBoolFields() | zk::CCondition::kReverseBit);
    EXPECT_TRUE(search->CheckStartConditions());
    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*search), "ER--");
    EXPECT_TRUE(InsRunningHas(search));
    EXPECT_EQ(game.Inventory()->GetCurrentInstance(), search);
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceStart", "Search.OnStarted"}));
    EXPECT_EQ(game.TakeEvents(), (InsLines{"startihos|" + search->GetPath()}));
    EXPECT_EQ(zk::GetActiveHUD()->GetHUDMode(), CIHOSInstance::kIHOSHudMode);
}

TEST(InsStart, AFailingConditionKeepsTheSceneIdleOnEntry) {
    InsGame game(SInsOptions{.conditioned = true});
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.ReadyCheck());
    game.ReadyCheck()->SetBoolFields(game.ReadyCheck()->GetBoolFields() | zk::CCondition::kReverseBit);
    ASSERT_TRUE(game.Enter("Den"));
    auto search = game.Search();
    EXPECT_EQ(InsState(*search), "----");
    EXPECT_FALSE(game.HallStart()->FireAction()) << "the action answers the refusal";
    EXPECT_FALSE(search->IsStartPending());
    // Once the condition holds the next entry starts the scene.
    game.ReadyCheck()->SetBoolFields(game.ReadyCheck()->GetBoolFields() & ~zk::CCondition::kReverseBit);
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*search), "ER--");
}

// idle, running, suspended with its list and items, running again,
// finished: the flags, the running list, the HUD's mode, the events.
TEST(InsStates, TheStatesThroughEnteringLeavingAndFinishing) {
    InsGame game(SInsOptions{.backSwitcher = false});
    ASSERT_TRUE(game.Enter("Hall"));
    auto search = game.Search();
    ASSERT_TRUE(search);
    EXPECT_EQ(InsState(*search), "----") << "idle";
    game.TakeNotes();

    ASSERT_TRUE(game.Enter("Den"));
    auto inventory = game.Inventory();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(InsState(*search), "ER--") << "running";
    EXPECT_TRUE(InsRunningHas(search));
    EXPECT_TRUE(CIHOSInstance::IsAnyInstanceRunning());
    EXPECT_EQ(zk::GetActiveHUD()->GetHUDMode(), 3);
    EXPECT_TRUE(inventory->IsVisible());
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceStart", "Search.OnStarted"}));
    EXPECT_EQ(game.TakeEvents(), (InsLines{"startihos|" + search->GetPath()}));
    std::shared_ptr<zk::CItemInvSlotsLayout> list = inventory->GetSlotLayout();
    ASSERT_TRUE(list);
    game.ClickPickup("CoinPickup");
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(game.TakeEvents(), (InsLines{"itemcollect|Coin|den"}));
    std::vector<std::shared_ptr<zk::CItemV2Instance>> held;
    list->CollectItems(held);
    ASSERT_EQ(held.size(), 1u) << "the coin is in the list";
    InsWait(game);

    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(InsState(*search), "E--L") << "suspended";
    EXPECT_EQ(search->GetSlotsLayout(), list) << "the same list";
    EXPECT_EQ(list->GetParentRaw(), search.get());
    EXPECT_FALSE(list->IsVisible());
    EXPECT_FALSE(InsRunningHas(search));
    EXPECT_EQ(zk::GetActiveHUD()->GetHUDMode(), 0);
    EXPECT_FALSE(inventory->IsVisible()) << "hidden as the IHOS mode was left";
    EXPECT_GT(search->GetPlayTime(), 0);
    std::vector<std::shared_ptr<zk::CItemV2Instance>> suspended;
    EXPECT_TRUE(search->CollectSuspendedItems(suspended));
    EXPECT_EQ(suspended, held);
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceLeave"}));

    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*search), "ER--") << "running again";
    EXPECT_EQ(inventory->GetSlotLayout(), list) << "given back";
    EXPECT_TRUE(list->IsVisible());
    std::vector<std::shared_ptr<zk::CItemV2Instance>> back;
    list->CollectItems(back);
    EXPECT_EQ(back, held) << "with its items";
    EXPECT_FALSE(search->CollectSuspendedItems(back)) << "nothing is kept while it runs";
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceStart"})) << "no second OnStarted";
    EXPECT_TRUE(game.TakeEvents().empty()) << "startihos only while the play time is 0";

    InsWait(game);
    const int32_t before = search->GetPlayTime();
    search->FinishInstance();
    EXPECT_EQ(InsState(*search), "--F-") << "finished";
    EXPECT_FALSE(search->m_AutoStart);
    EXPECT_FALSE(InsRunningHas(search));
    EXPECT_EQ(zk::GetActiveHUD()->GetHUDMode(), 0);
    EXPECT_GT(search->GetPlayTime(), before) << "summed over both runs";
    EXPECT_EQ(game.TakeEvents(),
              (InsLines{"finishihos|" + search->GetPath() + "|" + std::to_string(search->GetPlayTime())}));
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceFinish", "Search.OnFinishing", "Search.OnFinished"}));
}

// --- The final item ---

TEST(InsFinalItem, TakingItBlocksTheHudAndItsLandingFinishesTheScene) {
    InsGame game(SInsOptions{.backSwitcher = false});
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.Enter("Den"));
    auto search = game.Search();
    auto hud = zk::GetActiveHUD();
    ASSERT_TRUE(search && hud);
    ASSERT_TRUE(search->IsRunning());
    ASSERT_TRUE(hud->IsActive());
    EXPECT_FALSE(game.project->IsAutoSaveRequested());
    game.TakeNotes();
    game.TakeEvents();

    // Another item changes nothing.
    game.ClickPickup("CoinPickup");
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_TRUE(hud->IsActive());
    EXPECT_TRUE(search->IsRunning());
    EXPECT_EQ(game.TakeEvents(), (InsLines{"itemcollect|Coin|den"}));

    game.ClickPickup("CrownPickup");
    EXPECT_FALSE(hud->IsActive()) << "blocked while the crown flies";
    EXPECT_TRUE(search->IsRunning());
    EXPECT_TRUE(game.TakeNotes().empty());
    EXPECT_EQ(game.TakeEvents(), (InsLines{"itemcollect|Crown|den"}));
    game.played.Clear();
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(InsState(*search), "--F-");
    EXPECT_TRUE(hud->IsActive()) << "given back with the scene's end";
    EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceFinish", "Search.OnFinishing", "Search.OnFinished"}));
    EXPECT_EQ(game.TakeEvents(),
              (InsLines{"finishihos|" + search->GetPath() + "|" + std::to_string(search->GetPlayTime())}));
    EXPECT_TRUE(game.project->IsAutoSaveRequested()) << "the game is saved at its next save point";
    if (game.audio) {
        const InsLines sounds = game.played.Names();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "IHOS_Finishing.snd"), sounds.end());
    }
    EXPECT_EQ(game.CurrentNodeName(), "Den") << "no back switcher to leave by";
}

// --- Finishing ---

TEST(InsFinish, AutoLeaveWithABackSwitcherDefersOnFinishedToTheLeave) {
    const struct {
        const char* name;
        bool backSwitcher;
        bool autoLeave;
        bool leaves;
    } cases[] = {
        {"back switcher, auto leave", true, true, true},
        {"no back switcher", false, true, false},
        {"auto leave off", true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        InsGame game(SInsOptions{.backSwitcher = row.backSwitcher, .autoLeave = row.autoLeave});
        ASSERT_TRUE(game.Enter("Hall"));
        ASSERT_TRUE(game.Enter("Den"));
        auto search = game.Search();
        auto hud = zk::GetActiveHUD();
        ASSERT_TRUE(search && hud && search->IsRunning());
        game.TakeNotes();
        hud->Deactivate();
        search->FinishInstance();
        EXPECT_EQ(search->IsLeavePending(), row.leaves);
        if (row.leaves) {
            EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceFinish", "Search.OnFinishing"}));
            EXPECT_FALSE(hud->IsActive()) << "waits for the leave";
            game.Frames(5);
            EXPECT_EQ(game.CurrentNodeName(), "Hall") << "left through the back switcher";
            EXPECT_EQ(game.TakeNotes(), (InsLines{"Search.OnFinished"}));
            EXPECT_TRUE(hud->IsActive());
            EXPECT_TRUE(search->IsLeavePending()) << "the mark stays";
        } else {
            EXPECT_EQ(game.TakeNotes(), (InsLines{"IHOS.OnInstanceFinish", "Search.OnFinishing", "Search.OnFinished"}));
            EXPECT_TRUE(hud->IsActive());
            game.Frames(5);
            EXPECT_EQ(game.CurrentNodeName(), "Den");
        }
    }
}

TEST(InsFinish, AFinishedSceneNeitherFinishesAgainNorStarts) {
    InsGame game(SInsOptions{.backSwitcher = false});
    ASSERT_TRUE(game.Enter("Hall"));
    auto search = game.Search();
    ASSERT_TRUE(search);
    // An idle scene can be finished directly.
    search->FinishInstance();
    EXPECT_EQ(InsState(*search), "--F-");
    EXPECT_EQ(game.TakeNotes(), (InsLines{"Search.OnFinishing", "Search.OnFinished"}));
    game.TakeEvents();
    search->FinishInstance();
    EXPECT_TRUE(game.TakeNotes().empty());
    EXPECT_TRUE(game.TakeEvents().empty());
    EXPECT_FALSE(search->TryStartInstance());
    EXPECT_FALSE(search->DoStartInstance());
    EXPECT_FALSE(game.HallStart()->FireAction());
    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*search), "--F-") << "entering starts nothing";
    EXPECT_TRUE(game.TakeEvents().empty());
}

// --- Refused starts ---

TEST(InsRefusal, WithoutAnIHOSInventoryNothingStarts) {
    InsGame game(SInsOptions{.inventory = false});
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_FALSE(game.Inventory());
    EXPECT_FALSE(game.HallStart()->FireAction());
    auto search = game.Search();
    EXPECT_FALSE(search->IsStartPending()) << "refused before waiting";
    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*search), "----");
    EXPECT_FALSE(search->DoStartInstance());
    EXPECT_FALSE(InsRunningHas(search));
    EXPECT_TRUE(game.TakeEvents().empty());
    EXPECT_TRUE(game.TakeNotes().empty());
}

// The inventory runs one scene at a time: the second scene's start is
// refused, appends nothing and keeps "IHOS Enabled" for its next entry.
TEST(InsRefusal, ARefusedStartAppendsNothingAndTriesAgainOnTheNextEntry) {
    InsGame game(SInsOptions{.backSwitcher = false});
    ASSERT_TRUE(game.Enter("Hall"));
    auto search = game.Search();
    ASSERT_TRUE(search);
    // A second scene in the den, made while the player is elsewhere.
    std::shared_ptr<zk::CHierarchy> den = game.Map("Den");
    auto other = InsAddDenScene(den, "Other");
    ASSERT_TRUE(other);
    ASSERT_TRUE(game.Enter("Den"));
    ASSERT_EQ(InsState(*search), "ER--");
    EXPECT_EQ(InsState(*other), "E---") << "refused: enabled, not running";
    EXPECT_EQ(CIHOSInstance::GetRunningInstances(), (std::vector<std::shared_ptr<CIHOSInstance>>{search}));
    EXPECT_FALSE(other->DoStartInstance()) << "refused again";
    EXPECT_EQ(CIHOSInstance::GetRunningInstances().size(), 1u);
    // Finishing the scene that does not run in the inventory leaves the
    // running one and its list alone.
    other->FinishInstance();
    EXPECT_EQ(InsState(*other), "--F-");
    EXPECT_EQ(InsState(*search), "ER--");
    EXPECT_EQ(game.Inventory()->GetCurrentInstance(), search);
    other = InsAddDenScene(den, "Another");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->DoStartInstance()) << "made while one runs: refused";
    EXPECT_EQ(InsState(*other), "E---");
    search->FinishInstance();
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.Enter("Den"));
    EXPECT_EQ(InsState(*other), "ER--") << "the next entry starts it";
    EXPECT_TRUE(InsRunningHas(other));
    EXPECT_EQ(game.Inventory()->GetCurrentInstance(), other);
}

// --- Taps ---

TEST(InsTaps, ATapInARunningSceneShowsTheTapIndicator) {
    InsGame game(SInsOptions{.backSwitcher = false, .autoStart = false});
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.Enter("Den"));
    auto search = game.Search();
    ASSERT_TRUE(search);
    const zk::vec2 bare{100, 450};
    game.Tap(bare);
    EXPECT_EQ(game.TapIndicators(), 0u) << "not before the scene starts";
    ASSERT_TRUE(search->DoStartInstance());
    game.Tap(bare);
    EXPECT_EQ(game.TapIndicators(), 1u);
    search->FinishInstance();
    game.Tap(bare);
    EXPECT_EQ(game.TapIndicators(), 1u) << "none after the end";
}

// --- Cheats ---

// "ho" through the project's command line or the in-game console starts
// the den's scene only while the player's profile has cheat mode on.
TEST(InsCheats, TheHoTextStartsTheSceneOnlyInCheatMode) {
    const struct {
        const char* name;
        bool console;
        bool cheats;
    } cases[] = {
        {"command line, no cheat mode", false, false},
        {"command line, cheat profile", false, true},
        {"console, no cheat mode", true, false},
        {"console, cheat profile", true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        InsInstalledConsole installed;
        InsGame game(SInsOptions{.autoStart = false});
        ASSERT_TRUE(game.Enter("Hall"));
        ASSERT_TRUE(game.Enter("Den"));
        auto search = game.Search();
        ASSERT_TRUE(search);
        std::unique_ptr<InsCheatProfile> tester;
        if (row.cheats) tester = std::make_unique<InsCheatProfile>();
        ASSERT_EQ(zk::AreCheatsEnabled(), row.cheats);
        if (row.console) {
            installed.console->command = "map ho";
            game.Frames(1);
            EXPECT_TRUE(installed.console->command.empty()) << "taken";
        } else {
            game.project->ExecuteCommandLine("map ho");
        }
        EXPECT_EQ(search->IsRunning(), row.cheats);
        EXPECT_EQ(game.CurrentNodeName(), "Den") << "no node has the text";
    }
}

// While any scene runs "ho" starts nothing: of two idle scenes the first
// offered starts, and the second stays idle.
TEST(InsCheats, TheHoTextStartsNothingWhileAnySceneRuns) {
    InsGame game(SInsOptions{.autoStart = false});
    ASSERT_TRUE(game.Enter("Hall"));
    std::shared_ptr<zk::CHierarchy> den = game.Map("Den");
    auto other = InsAddDenScene(den, "Other");
    ASSERT_TRUE(other);
    other->m_AutoStart = false;
    ASSERT_TRUE(game.Enter("Den"));
    auto search = game.Search();
    InsCheatProfile tester;
    game.project->ExecuteCommandLine("map ho");
    EXPECT_EQ(InsState(*search), "ER--");
    EXPECT_EQ(InsState(*other), "----") << "one runs already";
    other->ExecuteCheat("ho");
    EXPECT_EQ(InsState(*other), "----");
    search->FinishInstance();
    other->ExecuteCheat("HO");
    other->ExecuteCheat("ho ");
    EXPECT_EQ(InsState(*other), "----") << "exactly the two characters";
    other->ExecuteCheat("ho");
    EXPECT_EQ(InsState(*other), "ER--");
}

// F1 (82) or Space (18) finish a running scene in cheat mode, unless the
// console holds the keyboard.
TEST(InsCheats, TheCheatKeysFinishARunningSceneOnlyInCheatMode) {
    const struct {
        const char* name;
        int key;
        bool cheats;
        bool consoleActive;
        bool finishes;
    } cases[] = {
        {"F1 without cheat mode", kInsF1, false, false, false},
        {"F1 in cheat mode", kInsF1, true, false, true},
        {"Space in cheat mode", kInsSpace, true, false, true},
        {"F1 while the console is active", kInsF1, true, true, false},
        {"another key", 83, true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        InsInstalledConsole installed;
        InsGame game(SInsOptions{.backSwitcher = false});
        ASSERT_TRUE(game.Enter("Hall"));
        ASSERT_TRUE(game.Enter("Den"));
        auto search = game.Search();
        ASSERT_TRUE(search && search->IsRunning());
        std::unique_ptr<InsCheatProfile> tester;
        if (row.cheats) tester = std::make_unique<InsCheatProfile>();
        installed.console->active = row.consoleActive;
        game.PressKey(row.key);
        EXPECT_EQ(search->IsFinished(), row.finishes);
        EXPECT_EQ(search->IsRunning(), !row.finishes);
    }
}

}  // namespace
}  // namespace instest
