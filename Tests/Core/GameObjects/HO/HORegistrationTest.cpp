// The hidden-object unit's classes as the registry and the map files know
// them: the ten classes created by name from a map file and its binary twin
// and through the console's create command (the three abstract ones
// refused), their links saved, loaded and resolved by class, their bound
// methods and a caller whose identity names an object of another class,
// and objects deleted at exit after their classes are gone.

#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameConfig.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/ProbeProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace horegtest {
namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using zk::HierarchyObjectPtr;
using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

struct SHoRegClass {
    const char* name;
    const char* base;
    bool abstract;
};
// In the order the unit registers them.
const SHoRegClass kHoRegClasses[] = {
    {"CFrogElement", "CWidget", false},     {"CFrogItem", "CHOItemBase", false},
    {"CHOInstance", "CLogicObject", false}, {"CHOInventory", "CLogicObject", false},
    {"CHOItem", "CHOItemBase", false},      {"CHOItemBase", "CPanel", true},
    {"CHOSurvey", "CPanel", false},         {"CHoMinigameBackground", "CWidget", false},
    {"CHoMinigameBase", "CWidget", true},   {"CHoMinigameConfig", "CHierarchyObject", true},
};

TEST(HORegClasses, TheTenClassesAreRegisteredWithTheirBasesAndFlags) {
    for (const SHoRegClass& c : kHoRegClasses) {
        SCOPED_TRACE(c.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.base);
        EXPECT_EQ(type->GetClassFlags() & zk::kClassAbstract, c.abstract ? zk::kClassAbstract : 0u);
        // Abstract or not, the type information still creates the class.
        std::shared_ptr<zk::CRttiClass> made;
        type->CreateInstance(made, zk::NewGuid(), std::string("Made") + c.name);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassTypeInfo(), type);
    }
}

TEST(HORegClasses, EveryClassComesBackByNameFromTheMapFileAndItsTwin) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "classes", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        for (const SHoRegClass& c : kHoRegClasses)
            ASSERT_TRUE(map.Get()->CreateObject(std::string(c.name), std::string("The") + c.name, scene)) << c.name;
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/classes" + form + ".morlmap");
        ASSERT_TRUE(map);
        for (const SHoRegClass& c : kHoRegClasses) {
            std::shared_ptr<zk::CHierarchyObject> object =
                FindAs<zk::CHierarchyObject>(map, std::string("The") + c.name);
            ASSERT_TRUE(object) << c.name;
            EXPECT_EQ(object->GetClassName(), c.name);
        }
        // The bare instance and the survey name what they lack, in file
        // order; nothing else complains.
        auto instance = FindAs<zk::CHOInstance>(map, "TheCHOInstance");
        ASSERT_TRUE(instance);
        EXPECT_EQ(projecttest::MapLoadErrors(log),
                  (Lines{"HO Scene Root not set in HO instance: " + instance->GetPath(),
                         "Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'"}));
        map->Finalize();
    }
}

TEST(HORegConsole, CreateRefusesTheThreeAbstractClassesAndMakesTheOtherSeven) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "console", [](FileBuilder&, const HierarchyObjectPtr&) {});
    std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/consoletwin.morlmap");
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CHierarchyObject> scene = FindAs<zk::CHierarchyObject>(map, "Scene");
    ASSERT_TRUE(scene);
    zk::exec::SetCurrentObject(scene);
    for (const SHoRegClass& c : kHoRegClasses) {
        SCOPED_TRACE(c.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        const uint32_t children = scene->GetChildCount();
        LogCapture log;
        zk::CRttiCmdLine::ExecuteCommand(std::string("create ") + c.name, nullptr);
        if (c.abstract) {
            EXPECT_EQ(projecttest::MapLoadErrors(log),
                      Lines{std::string("create: Class '") + c.name + "' is abstract !"});
            EXPECT_EQ(type->GetCreatedCount(), created);
            EXPECT_EQ(scene->GetChildCount(), children);
        } else {
            EXPECT_EQ(projecttest::MapLoadErrors(log), Lines{});
            EXPECT_EQ(type->GetCreatedCount(), created + 1);
            ASSERT_EQ(scene->GetChildCount(), children + 1);
            EXPECT_EQ(scene->GetChild(children)->GetClassName(), c.name);
        }
    }
    zk::exec::SetCurrentObject(nullptr);
    map->Finalize();
}

// The link fields of the unit: their type descriptors name the linked class
// as an object reference (one link, not a list).
TEST(HORegLinks, TheLinkFieldsAreSingleObjectReferencesToTheirClasses) {
    const struct {
        const char* owner;
        const char* field;
        const char* linked;
    } rows[] = {
        {"CHoMinigameBase", "Background Object", "CHoMinigameBackground"},
        {"CHoMinigameBase", "Config Object", "CHoMinigameConfig"},
        {"CHoMinigameBase", "HO Instance", "CHOInstance"},
        {"CHoMinigameBackground", "Minigame", "CHoMinigameBase"},
        {"CHoMinigameBackground", "Minigame Attach Node", "CWidget"},
        {"CHOInstance", "Ho Minigame", "CHoMinigameBase"},
        {"CFrogItem", "Frog element image", "CPanel"},
        {"CFrogElement", "Completed image", "CPanel"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.field);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.owner, false);
        ASSERT_TRUE(type);
        const zk::FieldPtr field = type->FindField(row.field);
        ASSERT_TRUE(field);
        const zk::STypeDescriptor& value = field->GetValueType();
        EXPECT_EQ(value.modifier & (zk::kTypeModObjectReference | zk::kTypeModList), zk::kTypeModObjectReference);
        const std::shared_ptr<zk::CTypeInfo> linked = value.type.lock();
        ASSERT_TRUE(linked);
        EXPECT_EQ(linked->GetName(), row.linked);
    }
}

TEST(HORegLinks, TheMinigameLinksSaveLoadAndResolveOnlyToObjectsOfTheirClass) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "links", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto game = map.Add<zk::CHoMinigameBase>("Game", scene);
        auto stray = map.Add<zk::CHoMinigameBase>("StrayGame", scene);
        auto frame = map.Add<zk::CHoMinigameBackground>("Frame", scene);
        auto settings = map.Add<zk::CHoMinigameConfig>("Settings", scene);
        auto instance = map.Add<zk::CHOInstance>("Search", scene);
        auto plain = map.Add<zk::CWidget>("Plain", scene);
        ASSERT_TRUE(game && stray && frame && settings && instance && plain);
        game->m_BackgroundObject = frame->GetSelf();
        game->m_ConfigObject = settings->GetSelf();
        game->m_HOInstance = instance->GetSelf();
        frame->m_Minigame = game->GetSelf();
        instance->m_HoMinigame = game->GetSelf();
        // Links naming objects of other classes: stored, never resolved.
        stray->m_BackgroundObject = plain->GetSelf();
        stray->m_ConfigObject = frame->GetSelf();
        stray->m_HOInstance = plain->GetSelf();
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/links" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto game = FindAs<zk::CHoMinigameBase>(map, "Game");
        auto stray = FindAs<zk::CHoMinigameBase>(map, "StrayGame");
        auto frame = FindAs<zk::CHoMinigameBackground>(map, "Frame");
        auto settings = FindAs<zk::CHoMinigameConfig>(map, "Settings");
        auto instance = FindAs<zk::CHOInstance>(map, "Search");
        auto plain = FindAs<zk::CWidget>(map, "Plain");
        ASSERT_TRUE(game && stray && frame && settings && instance && plain);
        EXPECT_EQ(game->GetBackground(), frame);
        EXPECT_EQ(game->GetConfig(), settings);
        EXPECT_EQ(game->GetHoInstance(), instance);
        EXPECT_EQ(frame->GetMinigame(), game);
        EXPECT_EQ(instance->GetHoMinigameBase(), game);
        EXPECT_EQ(stray->m_BackgroundObject.GetGuid(), *plain->GetGuid()) << "the identity is kept";
        EXPECT_FALSE(stray->GetBackground());
        EXPECT_FALSE(stray->GetConfig());
        EXPECT_FALSE(stray->GetHoInstance());
        map->Finalize();
    }
}

TEST(HORegMethods, TheBoundMethodsAreFoundUnderTheirNamesWithoutArguments) {
    const struct {
        const char* owner;
        const char* method;
        const char* scope;
    } rows[] = {
        {"CHOInstance", "StartHoGame", "CHOInstance"},
        {"CHOItemBase", "PickItem", "CHOItemBase"},
        {"CHOItem", "PickItem", "CHOItemBase"},
        {"CFrogItem", "PickItem", "CHOItemBase"},
        {"CHoMinigameBackground", "ShowMinigameEnd", "CHoMinigameBackground"},
        {"CHoMinigameBackground", "HideMinigameEnd", "CHoMinigameBackground"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + "." + row.method);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.owner, false);
        ASSERT_TRUE(type);
        const zk::FunctionDefPtr method = type->FindFunction(row.method, nullptr);
        ASSERT_TRUE(method);
        EXPECT_TRUE(method->IsInitialized());
        EXPECT_EQ(method->GetArgumentCount(), 0u);
        ASSERT_TRUE(method->GetScopeClass());
        EXPECT_EQ(method->GetScopeClass()->GetName(), row.scope);
    }
}

// The background's end of hiding, called through its bound method, gives
// the background its input back.
TEST(HORegMethods, TheBackgroundsEndsRunThroughTheirBoundMethods) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "ends", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<zk::CHoMinigameBackground>("Frame", scene));
    });
    std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/endstwin.morlmap");
    ASSERT_TRUE(map);
    auto frame = FindAs<zk::CHoMinigameBackground>(map, "Frame");
    ASSERT_TRUE(frame);
    for (const char* end : {"HideMinigameEnd", "ShowMinigameEnd"}) {
        SCOPED_TRACE(end);
        frame->SetEnabled(false);
        zk::Function<void (*)()> call;
        ASSERT_TRUE(frame->BindFunction(end, &call));
        EXPECT_TRUE(call.IsValid());
        call();
        EXPECT_TRUE(frame->IsEnabled());
    }
    map->Finalize();
}

TEST(HORegCallers, ACallerOfTheItemBoundToAnObjectOfAnotherClassIsInvalidAndSkipped) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "callers", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto item = map.Add<zk::CHOItem>("Pickable", scene);
        auto game = map.Add<zk::CHoMinigameBase>("Game", scene);
        ASSERT_TRUE(item && game && map.Add<zk::CPanel>("Other", scene));
        // Winning the game picks the item.
        ASSERT_TRUE(game->ConnectTriggerTo("OnWin", item->GetSelf(), "PickItem"));
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/callers" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto item = FindAs<zk::CHOItem>(map, "Pickable");
        auto game = FindAs<zk::CHoMinigameBase>(map, "Game");
        auto other = FindAs<zk::CPanel>(map, "Other");
        ASSERT_TRUE(item && game && other);

        zk::Function<void (*)()> pick;
        ASSERT_TRUE(item->BindFunction("PickItem", &pick));
        EXPECT_TRUE(pick.IsValid());
        ASSERT_NE(pick.GetCaller(false), nullptr);
        pick.GetCaller(false)->SetTargetGuid(*other->GetGuid());
        EXPECT_FALSE(pick.IsValid()) << "a panel is no item";
        pick();

        // The connection came back from the file and calls the item.
        std::shared_ptr<zk::CTrigger> connections = game->FindTrigger("OnWin");
        ASSERT_TRUE(connections);
        ASSERT_EQ(connections->GetConnectionCount(), 1u);
        EXPECT_EQ(game->FireTrigger("OnWin"), zk::kTriggerCalled);
        zk::CallerBase* caller = connections->GetConnection(0)->GetCaller(false);
        ASSERT_NE(caller, nullptr);
        EXPECT_TRUE(caller->IsValid());
        caller->SetTargetGuid(*other->GetGuid());
        EXPECT_FALSE(caller->IsValid());
        EXPECT_EQ(game->FireTrigger("OnWin"), zk::kTriggerNothingCalled);
        map->Finalize();
    }
}

TEST(HORegExit, ObjectsDeletedAfterTheirClassesAreGoneCountNothing) {
    ZarnelTest::TempFolder folder("zarnel-horeg-exit");
    ASSERT_TRUE(folder.Made());
    const Lines names = {"CHOItem", "CFrogElement", "CHoMinigameBackground", "CHOSurvey"};
    std::vector<std::string> arguments = {HOREG_EXIT_PAYLOAD};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const ProbeResult result = RunProbe(HOREG_EXIT_LAUNCHER, folder.Root(), {}, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const std::string& name : names) {
        EXPECT_NE(result.out.find("before " + name + " created=2 live=1\n"), std::string::npos)
            << result.out << result.err;
        EXPECT_NE(result.out.find("after " + name + " raw=null deleted created=2 live=1 registered=0\n"),
                  std::string::npos)
            << result.out << result.err;
    }
}

}  // namespace
}  // namespace horegtest
