// The hint system as the class registry and the loaded hierarchies hold
// it: its 42 fields in order with their groups, categories, descriptions,
// state flags and the defaults a new object carries; its methods and
// triggers; the last loaded hint system is the one the game reaches (none
// when none lives); the buttons held by reference; the base hint hook
// performs nothing.

#include "Tests/Core/GameObjects/HintSystem/HyWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hysystem {
namespace {

using projecttest::FileBuilder;

struct SHyFieldRow {
    const char* name;
    const char* category;
    const char* description;
    uint32_t flags;
    // The text a new object's property gives; null for an event.
    const char* defaultText;
};

constexpr const char* kHyNoLink = "0:0:0:0:0:0:0:0:0:0:0";
constexpr uint32_t kHyState = zk::kFieldFlag1;
constexpr uint32_t kHyCheckedFlags = zk::kFieldFlag1 | zk::kFieldDropDown;

std::string HyScenarioText(const std::string& start) {
    return start + " The first track should animate the Position property of the hint FX or widget.";
}

std::vector<SHyFieldRow> HyFieldRows() {
    static const std::vector<std::string> scenarioTexts = {
        HyScenarioText("Scenario played on HO objects to indicate a hint."),
        HyScenarioText("Scenario played on Item objects in game to indicate a hint."),
        HyScenarioText("Scenario played on Items in inventory to indicate a hint."),
        HyScenarioText("Scenario played on Active Elements to indicate a hint."),
        HyScenarioText("Scenario played on HO switchers to indicate a hint."),
        HyScenarioText("Scenario played on Minigame switchers to indicate a hint."),
        HyScenarioText("Scenario played on Location switchers to indicate a hint."),
        HyScenarioText("Scenario played on FX flight to Location switcher."),
        HyScenarioText("Scenario played on Zoom switchers to indicate a hint."),
    };
    const char* flights = "Multi Flights";
    const char* recharge = "Animation played to indicate the recharging of the hint button.";
    const char* release = "Select a button which will release a hint.";
    return {
        {"HO hint scenario", "", scenarioTexts[0].c_str(), 0, kHyNoLink},
        {"Item hint scenario", "", scenarioTexts[1].c_str(), 0, kHyNoLink},
        {"Item in Inv hint scenario", "", scenarioTexts[2].c_str(), 0, kHyNoLink},
        {"AE hint scenario", "", scenarioTexts[3].c_str(), 0, kHyNoLink},
        {"HO switcher hint scenario", "", scenarioTexts[4].c_str(), 0, kHyNoLink},
        {"MG switcher hint scenario", "", scenarioTexts[5].c_str(), 0, kHyNoLink},
        {"Location switcher hint scenario", "", scenarioTexts[6].c_str(), 0, kHyNoLink},
        {"Fly to Location switcher scenario", "", scenarioTexts[7].c_str(), 0, kHyNoLink},
        {"Zoom switcher hint scenario", "", scenarioTexts[8].c_str(), 0, kHyNoLink},
        {"Glimmering scenario", "", "Scenario played on objects in game to periodically show a glimmering visual cue.",
         0, kHyNoLink},
        {"Close zoom scenario", "Gamepad", "Scenario played on close zoom icon.", 0, kHyNoLink},
        {"Switch back scenario", "Gamepad", "Scenario played on switch back icon.", 0, kHyNoLink},
        {"HO Item", flights, "MultiFlight invoked on HO objects to indicate a hint.", 0, kHyNoLink},
        {"Item", flights, "MultiFlight invoked on Item objects in game to indicate a hint.", 0, kHyNoLink},
        {"Item In Inventory", flights, "MultiFlight invoked on Items in inventory to indicate a hint.", 0, kHyNoLink},
        {"AE", flights, "MultiFlight invoked on Active Elements to indicate a hint.", 0, kHyNoLink},
        {"HO switcher", flights, "MultiFlight invoked on HO switchers to indicate a hint.", 0, kHyNoLink},
        {"MG Switcher", flights, "MultiFlight invoked on Minigame switchers to indicate a hint.", 0, kHyNoLink},
        {"Location Switcher", flights, "MultiFlight invoked on Location switchers to indicate a hint.", 0, kHyNoLink},
        {"Zoom Switcher", flights, "MultiFlight invoked on Zoom switchers to indicate a hint.", 0, kHyNoLink},
        {"Recharge hint animation", "", recharge, 0, kHyNoLink},
        {"Recharge hint animations", "", recharge, 0, ""},
        {"Hint button", "", release, 0, kHyNoLink},
        {"Inactive Hint button", "",
         "Object representing inactive hint button that will be displayed if hint was disabled in difficulty options.",
         0, kHyNoLink},
        {"Navigate button", "", release, 0, kHyNoLink},
        {"Floating Hint Effect", "",
         "When selected, the hint effects will fly through the screen from hint button to the highlighted object.", 0,
         "0"},
        {"Floating Hint Effect Speed", "", "Animation speed of flying hint effect.", 0, "100"},
        {"Floating Hint Effect Min Time", "", "Lower bound of flight animation time for flying hint effect.", 0, "1"},
        {"Comment show time", "", "The amount of time before the comment related to the hint is automatically hidden.",
         0, "8"},
        {"Hint compass", "", "Compass pointing to hint target", 0, kHyNoLink},
        {"Hint Start Marker", "", "", 0, kHyNoLink},
        {"Min Hint Cooldown", "", "", 0, "1"},
        {"Use ZoomSwitcher Hint Images", "Compatibility Options",
         "If set Multiflight Hint will use Hint Images defined in ZoomSwitchers (The same mechanism as in "
         "HierarchySwitchers).",
         0, "0"},
        {"Hint Time On Leave", "", "", kHyState, "0"},
        {"HintSystemEnabled", "", "", kHyState, "1"},
        {"GlimmeringBlocker", "", "", kHyState, ""},
        {"Recharge hint scenario", "", "", kHyState, kHyNoLink},
        {"Hint used up", "Events", "", zk::kFieldDropDown, nullptr},
        {"Hint NOT used up", "Events",
         "This event is fired when hint gets invoked but NOT used up (is not recharging after use).",
         zk::kFieldDropDown, nullptr},
        {"Hint invoked", "Events", "", zk::kFieldDropDown, nullptr},
        {"Hint loading finished", "Events", "", zk::kFieldDropDown, nullptr},
        {"CurrentHintAnimation", "", "", kHyState, "0"},
    };
}

void HyExpectEvent(const zk::CClassField& field) {
    EXPECT_EQ(field.GetGroup(), "Events");
    const zk::DropDownProvider provider = field.GetDropDownProvider();
    ASSERT_TRUE(provider);
    const std::shared_ptr<zk::CDropDownList> list = provider();
    ASSERT_TRUE(list);
    EXPECT_GT(list->GetCount(), 1) << "the event offers the action classes";
}

TEST(HySystemDeclaration, TheRegistryHoldsTheFortyTwoFieldsInOrder) {
    HyGame game;  // the engine registers the classes
    const zk::ClassTypeInfoPtr type = zk::CHintSystem::GetStaticTypeInfo();
    ASSERT_TRUE(type && type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject");
    const std::vector<SHyFieldRow> rows = HyFieldRows();
    ASSERT_EQ(rows.size(), 42u);
    std::vector<std::string> names, expected;
    for (const zk::FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetName());
    for (const SHyFieldRow& row : rows) expected.push_back(row.name);
    EXPECT_EQ(names, expected);

    std::shared_ptr<zk::CRttiClass> fresh;
    type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    for (size_t i = 0; i < rows.size() && i < type->GetOwnFields().size(); ++i) {
        const SHyFieldRow& row = rows[i];
        const zk::FieldPtr& field = type->GetOwnFields()[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetDescription(), row.description);
        EXPECT_EQ(field->GetFlags() & kHyCheckedFlags, row.flags);
        if (!row.defaultText) {
            HyExpectEvent(*field);
            continue;
        }
        EXPECT_EQ(field->GetGroup(), "");
        std::shared_ptr<zk::IProperty> property = fresh->GetProperty(field);
        ASSERT_TRUE(property);
        EXPECT_EQ(property->GetString(), row.defaultText);
    }
}

TEST(HySystemDeclaration, ItRegistersItsNineMethodsAndFourTriggers) {
    HyGame game;
    const zk::ClassTypeInfoPtr type = zk::CHintSystem::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    std::vector<std::string> methods;
    for (const auto& function : type->GetOwnFunctions()) {
        methods.push_back(function->GetName());
        EXPECT_EQ(function->GetArgumentCount(), 0u) << function->GetName();
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"ShowHint", "ForceShowHint", "Enable", "Disable", "LoadHintAnimationFinished",
                                        "OnNavButtonClicked", "StartHintButtonWaitState", "EndHintButtonWaitState",
                                        "OnDifficultySettingsUpdate"}));
    std::vector<std::string> triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers,
              (std::vector<std::string>{"Hint used up", "Hint NOT used up", "Hint invoked", "Hint loading finished"}));
}

// A map file holding one hint system "Hints".
void HyWriteHintMap(const std::string& folder, const std::string& file) {
    FileBuilder map;
    ASSERT_TRUE(map.Add<zk::CHintSystem>("Hints"));
    map.Save(folder, file + ".morlmap");
}

std::shared_ptr<zk::CHierarchy> HyLoadHintMap(const std::string& folder, const std::string& file) {
    std::shared_ptr<zk::CHierarchy> hierarchy = ZarnelTest::MakeHierarchy(file);
    EXPECT_TRUE(hierarchy->Load(folder + "/" + file + ".morlmap", true)) << file;
    return hierarchy;
}

TEST(HySystemInstance, TheLastLoadedHintSystemIsTheOneTheGameReachesWithoutAWord) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hud = game.Hints();
    ASSERT_TRUE(hud);
    EXPECT_EQ(zk::CHintSystem::GetInstance(), hud) << "the HUD's, loaded with the content";
    const std::string folder = game.world.Game();
    HyWriteHintMap(folder, "first");
    HyWriteHintMap(folder, "second");
    projecttest::LogCapture log;
    std::shared_ptr<zk::CHierarchy> first = HyLoadHintMap(folder, "first");
    std::shared_ptr<zk::CHintSystem> firstHints = projecttest::FindAs<zk::CHintSystem>(first, "Hints");
    ASSERT_TRUE(firstHints);
    EXPECT_EQ(zk::CHintSystem::GetInstance(), firstHints);
    std::shared_ptr<zk::CHierarchy> second = HyLoadHintMap(folder, "second");
    std::shared_ptr<zk::CHintSystem> secondHints = projecttest::FindAs<zk::CHintSystem>(second, "Hints");
    ASSERT_TRUE(secondHints);
    EXPECT_EQ(zk::CHintSystem::GetInstance(), secondHints) << "a later one replaces the earlier";
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.kind != 'm' && entry.function.find("CHintSystem") != std::string::npos) << entry.message;

    second->Finalize();
    secondHints.reset();
    second.reset();
    EXPECT_FALSE(zk::CHintSystem::GetInstance()) << "the one gone leaves none, not the earlier one";
    first->Finalize();
}

TEST(HySystemInstance, TheButtonsAreHeldByReference) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    ASSERT_TRUE(hints);
    std::shared_ptr<zk::CWidget> button = game.Button();
    std::shared_ptr<zk::CWidget> inactive = game.Hud<zk::CWidget>("InactiveButton");
    ASSERT_TRUE(button && inactive);
    EXPECT_EQ(hints->GetHintButton(), button);
    EXPECT_EQ(hints->GetInactiveHintButton(), inactive);
    hints->m_HintButton = zk::reference_ptr<zk::CWidget>();
    EXPECT_FALSE(hints->GetHintButton()) << "an empty reference is no button";
    EXPECT_EQ(hints->GetInactiveHintButton(), inactive);
    hints->m_HintButton = game.Hud<zk::CWidget>("Gauge");
    EXPECT_EQ(hints->GetHintButton(), game.Hud<zk::CWidget>("Gauge"));
}

TEST(HySystemHook, TheBaseHookPerformsNothing) {
    zk::CHintLogicObjectHook hook;
    auto object = std::make_shared<zk::CHintLogicObjectHook>();
    EXPECT_FALSE(hook.ExecuteHint());
    EXPECT_FALSE(hook.ExecuteHintWith(object));
    EXPECT_FALSE(hook.ExecuteHintOn(object));
    EXPECT_FALSE(hook.CheckUseHint());
    EXPECT_EQ(hook.GetUseHintPriority(), 4);
}

}  // namespace
}  // namespace hysystem
