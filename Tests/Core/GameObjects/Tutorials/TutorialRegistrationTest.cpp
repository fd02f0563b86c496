// The tutorials' registration as designers' files and the editor see it:
// fields in order with their flags, descriptions and defaults, the events,
// triggers and methods; the stored names older files use ("Target1" to
// "Target8", "Gesturename"), read through the real loader; the gamepad
// context; the editor's "Pinch Type" shown only while a pinch is listed.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Tutorials/GestureTutorialObject.h"
#include "Core/Source/GameObjects/Tutorials/LocationSwitcherTutorialObject.h"
#include "Core/Source/GameObjects/Tutorials/TutorialStartObject.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

// The registration flags a class gives (the reflection adds its own).
constexpr uint32_t kTtGivenFlags =
    zk::kFieldFlag1 | zk::kFieldNamedValues | zk::kFieldDropDown | zk::kFieldEditorPresentation;

// "<full name> <given flags> <description>" of each field the class adds.
Lines TtOwnFields(const zk::ClassTypeInfoPtr& type) {
    Lines lines;
    for (const zk::FieldPtr& field : type->GetOwnFields()) {
        std::string line = field->GetFullName() + " " + std::to_string(field->GetFlags() & kTtGivenFlags);
        if (!field->GetDescription().empty()) line += " " + field->GetDescription();
        lines.push_back(line);
    }
    return lines;
}

TEST(TtRegistration, TheTutorialsFieldsEventsTriggersAndMethods) {
    const zk::ClassTypeInfoPtr type = zk::CTutorialObject::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CTutorialObject");
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CWidget");
    Lines expected;
    for (int i = 1; i <= 8; ++i) expected.push_back("Events.OnClickTarget" + std::to_string(i) + " 128");
    for (const char* line :
         {"Targets 0", "Tutorial Group 64", "Compulsory 33554432", "Skip button 0", "All conditions must be true 0",
          "Fade Time 0", "HO labels are targets 0", "ZoomingRectangle for tutorial 0", "Tutorial finished 1"})
        expected.push_back(line);
    expected[10] += " This tutorial will be shown even if tutorials were skipped by the player.";
    for (const char* event :
         {"OnShow", "OnHide", "OnCommit", "OnRollBack", "OnSkip", "OnTutorialActivate", "OnTutorialDeactivate"})
        expected.push_back(std::string("Events.") + event + " 128");
    expected.push_back("Events.Activate Conditions 128");
    EXPECT_EQ(TtOwnFields(type), expected);
    for (const zk::FieldPtr& field : type->GetOwnFields()) {
        if (field->GetGroup() != "Events") continue;
        EXPECT_EQ(field->GetCategory(), "Events") << field->GetName();
        EXPECT_EQ(field->GetDropDownProvider(), field->GetName() == "Activate Conditions"
                                                    ? &zk::ConditionClassDropDownProvider
                                                    : &zk::ActionClassDropDownProvider)
            << field->GetName();
    }
    EXPECT_EQ(type->FindField("Tutorial Group")->GetDropDownProvider(), nullptr) << "supplied at edit time";
    EXPECT_EQ(zk::CTutorialObject::GetTargetsField(), type->FindField("Targets"));

    Lines triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers, (Lines{"OnTutorialShow", "OnTutorialHide", "OnTutorialActivate", "OnTutorialDeactivate"}));
    Lines methods;
    for (const auto& method : type->GetOwnFunctions())
        methods.push_back(method->GetName() + " " + std::to_string(method->GetFlags()));
    EXPECT_EQ(methods,
              (Lines{"TargetClicked 0", "SkipTutorial 0", "SkipTutorialConfirm 0", "SetTutorialAsNotCompulsory 0",
                     "CloseTutorial 2", "ShowTutorial 2", "IsActive 2", "IsFinished 2"}));

    zk::CTutorialObject fresh;
    EXPECT_TRUE(fresh.m_Targets.empty());
    EXPECT_TRUE(fresh.m_AllConditionsMustBeTrue);
    EXPECT_FLOAT_EQ(fresh.m_FadeTime, 0.25f);
    EXPECT_FALSE(fresh.m_Compulsory || fresh.m_HOLabelsAreTargets || fresh.m_TutorialFinished);
    EXPECT_TRUE(fresh.m_TutorialGroup.empty());
}

TEST(TtRegistration, TheGestureSwitcherAndStartTutorialsAddTheirOwn) {
    EXPECT_EQ(TtOwnFields(zk::CGestureTutorialObject::GetStaticTypeInfo()),
              (Lines{"Gesture Names 64", "Pinch Type 64",
                     "Excluded Objects 0 Objects which should process all gestures during tutorial",
                     "Events.OnGestureRecognized 128",
                     "Block If Dialog Opened 0 If set to true gesture tutorial will not react on any events when any "
                     "dialog is opened"}));
    EXPECT_EQ(TtOwnFields(zk::CLocationSwitcherTutorialObject::GetStaticTypeInfo()), (Lines{"Events.On Miss Tap 128"}));
    const std::string swap = " When defined, Ok/Cancel buttons will change positions automaticly";
    EXPECT_EQ(TtOwnFields(zk::CTutorialStartObject::GetStaticTypeInfo()),
              (Lines{"Ok Button 0" + swap, "Cancel Button 0" + swap, "Buttons Already Reversed 1"}));
    for (const auto& type :
         {zk::CGestureTutorialObject::GetStaticTypeInfo(), zk::CLocationSwitcherTutorialObject::GetStaticTypeInfo(),
          zk::CTutorialStartObject::GetStaticTypeInfo()})
        EXPECT_EQ(type->GetBaseClass(), zk::CTutorialObject::GetStaticTypeInfo());
    zk::CGestureTutorialObject fresh;
    EXPECT_EQ(fresh.m_GestureNames, std::vector<int32_t>{0}) << "a tap";
    EXPECT_EQ(fresh.m_PinchType, 0);
    EXPECT_FALSE(fresh.m_BlockIfDialogOpened);
}

// The map written with the tutorial of the class and widgets W1 to W9, with
// the stored properties added to the tutorial's own, as XML.
std::string TtStoredMap(mgkit::World& world, const std::string& className,
                        const std::vector<std::pair<std::string, std::string>>& stored) {
    projecttest::FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    mgkit::Make(scene->GetObjectSelf(), className, "Tutorial");
    std::vector<std::string> guids;
    for (int i = 1; i <= 9; ++i)
        guids.push_back(mgkit::GuidText(*map.Add<zk::CWidget>("W" + std::to_string(i), scene)));
    std::string xml = world.ToXml(map);
    std::string properties;
    for (const auto& [name, value] : stored) {
        std::string text = value;
        // "W<n>" stands for that widget's identity.
        if (text.size() == 2 && text[0] == 'W') text = guids[static_cast<size_t>(text[1] - '1')];
        properties += "<PROPERTY NAME=\"" + name + "\">" + text + "</PROPERTY>";
    }
    const size_t tutorial = xml.find("NAME=\"Tutorial\"");
    const size_t schemaEnd = xml.find("</SCHEMA>", tutorial);
    EXPECT_NE(schemaEnd, std::string::npos);
    if (schemaEnd != std::string::npos) xml.insert(schemaEnd, properties);
    return xml;
}

template <class T>
std::shared_ptr<T> TtLoadedTutorial(const std::shared_ptr<zk::CHierarchy>& map) {
    return map ? mgkit::As<T>(projecttest::FindNamed(map, "Tutorial")) : nullptr;
}

TEST(TtRegistration, StoredTargetOneToEightLoadIntoTargetsInTheirOrder) {
    mgkit::World world(TtWorldOptions());
    ASSERT_TRUE(world.Start());
    const std::string xml = TtStoredMap(world, "CTutorialObject",
                                        {{"Target1", "W1"},
                                         {"Target3", "W3"},
                                         {"Events.Target2", "W2"},
                                         {"Target9", "W9"},
                                         {"Target8", "W8"},
                                         {"Target0", "W4"},
                                         {"Targets1", "W5"}});
    auto tutorial = TtLoadedTutorial<zk::CTutorialObject>(world.FromXml(xml));
    ASSERT_TRUE(tutorial);
    Lines names;
    for (const auto& reference : tutorial->m_Targets) {
        auto target = reference.lock();
        names.push_back(target ? target->GetName() : "(none)");
    }
    EXPECT_EQ(names, (Lines{"W1", "W3", "W8"})) << "with a group, 0, 9 or another name: not a target";
    EXPECT_TRUE(tutorial->IsNoInput()) << "loaded, the tutorial takes no input";
    bool whole = true;
    EXPECT_FALSE(tutorial->FindLegacyField("Target", "", whole));
}

TEST(TtRegistration, AStoredGesturenameBecomesTheOnlyListedGesture) {
    const struct {
        const char* stored;
        std::vector<int32_t> gestures;
    } rows[] = {{"Gesturename", {3}}, {"Events.Gesturename", {0}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        mgkit::World world(TtWorldOptions());
        ASSERT_TRUE(world.Start());
        auto tutorial = TtLoadedTutorial<zk::CGestureTutorialObject>(
            world.FromXml(TtStoredMap(world, "CGestureTutorialObject", {{row.stored, "3"}})));
        ASSERT_TRUE(tutorial);
        EXPECT_EQ(tutorial->m_GestureNames, row.gestures);
        EXPECT_TRUE(tutorial->IsPinchTypeShown()) << "decided only in the editor";
    }
}

TEST(TtRegistration, TheEditorShowsPinchTypeOnlyWhileAPinchIsListed) {
    mgkit::World world(TtWorldOptions());
    ASSERT_TRUE(world.Start());
    const std::string path = world.world.Game() + "/editor.morlmap";
    ASSERT_TRUE(
        ZarnelTest::WriteFileBytes(path, TtStoredMap(world, "CGestureTutorialObject", {{"Gesture Names", "1|2"}})));
    std::shared_ptr<zk::CHierarchy> editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor->Load(path, true));
    auto tutorial = TtLoadedTutorial<zk::CGestureTutorialObject>(editor);
    ASSERT_TRUE(tutorial && tutorial->IsEditorMode());
    EXPECT_FALSE(tutorial->IsPinchTypeShown()) << "no pinch listed";
    // The editor's change of the list, through the property, decides again.
    ASSERT_TRUE(mgkit::SetField(*tutorial, "Gesture Names", "1|3"));
    EXPECT_TRUE(tutorial->IsPinchTypeShown());
    // A change reported for another field decides nothing; one for the list
    // does.
    tutorial->m_GestureNames = {0};
    tutorial->FirePropertyChange(tutorial->GetClassTypeInfo()->FindField("Pinch Type"));
    EXPECT_TRUE(tutorial->IsPinchTypeShown());
    tutorial->FirePropertyChange(tutorial->GetClassTypeInfo()->FindField("Gesture Names"));
    EXPECT_FALSE(tutorial->IsPinchTypeShown());
    editor->Finalize();
}

TEST(TtRegistration, ATutorialOpensGamepadContext13AndIsCreatedWithoutInput) {
    mgkit::World world(TtWorldOptions());
    ASSERT_TRUE(world.Start());
    auto tutorial = AddTutorial(world.Map()->GetRoot(), "Made");
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->IsNoInput()) << "made at run time";
    std::vector<std::pair<int32_t, std::string>> triggers;
    EXPECT_EQ(tutorial->GetGamepadInputTriggers(triggers, 5), 13);
    EXPECT_EQ(triggers,
              (std::vector<std::pair<int32_t, std::string>>{{0, "OnTutorialActivate"}, {1, "OnTutorialDeactivate"}}));
    // The registered methods, called by name as actions and the console do.
    zk::Function<void (*)()> show;
    zk::Function<bool (*)()> active;
    zk::Function<void (*)(bool)> close;
    ASSERT_TRUE(tutorial->BindFunction("ShowTutorial", &show));
    ASSERT_TRUE(tutorial->BindFunction("IsActive", &active));
    ASSERT_TRUE(tutorial->BindFunction("CloseTutorial", &close));
    EXPECT_FALSE(active());
    show();
    EXPECT_TRUE(active());
    close(true);
    world.Frames(2);
    EXPECT_FALSE(active());
    EXPECT_TRUE(tutorial->IsFinished());
}

}  // namespace
}  // namespace tttest
