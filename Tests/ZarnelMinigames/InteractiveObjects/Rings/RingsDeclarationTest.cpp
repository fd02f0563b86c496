// The rings container as hierarchy files store it: its registered name and
// base, its own fields in order with their flags and descriptions, its
// methods, the constructor's defaults, and its creation by name in a map.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace irtest {

namespace {

constexpr uint32_t kIrRegistrationFlags = zk::kFieldFlag1 | zk::kFieldAngle | zk::kFieldResourceName |
                                          zk::kFieldDisplayedText | zk::kFieldFontName | zk::kFieldNamedValues |
                                          zk::kFieldDropDown;

TEST(IrDeclaration, FieldsInOrderWithFlagsAndDescriptions) {
    actiontest::ExpectDeclaredFields(
        {{"CInteractiveRingsContainer",
          {
              {"Partners description", 0, ""},
              {"Ring Angle Tolerance", 0, ""},
              {"Simple hints only", 0,
               "If activated, hints will not show solution steps but only inform playet that this gmae is active and "
               "should be solved."},
              {"Hint start point offsets", 0,
               "List of offsets (from pivot) used for hint visualization. They represent radius and grab angle."},
              {"Ring objects", 0, "List of rings connected with this container"},
              {"Desired Degrees", 0, ""},
              {"Highlight widgets", 0,
               "Each highlight widget must be child of corresponding ring in order to rotate with it"},
              {"Highlight fade time", 0, ""},
              {"Reshuffle action time", 0, ""},
              {"Allow rotate ring by click", 0, ""},
              {"Rotation step by clicking", 0, ""},
              {"Sound on rotate", zk::kFieldResourceName, ""},
              {"Time to fire sound", 0, ""},
              {"Randomization Timeout", zk::kFieldFlag1, ""},
              {"Perform Skip", zk::kFieldFlag1, ""},
              {"Current Reshuffle", zk::kFieldFlag1, ""},
              {"Hint Rotation", zk::kFieldFlag1, ""},
              {"Hint start point offset", zk::kFieldFlag1, ""},
          }}},
        kIrRegistrationFlags);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CInteractiveRingsContainer", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CBaseInteractiveObject::GetStaticTypeInfo());
    for (const char* name : {"Desired Degrees", "Rotation step by clicking"}) {
        zk::FieldPtr field = type->FindField(name);
        ASSERT_TRUE(field);
        EXPECT_FLOAT_EQ(field->GetStep(), 0.1f) << name;
        EXPECT_EQ(field->GetPrecision(), 2) << name;
    }
    EXPECT_EQ(type->FindField("Sound on rotate")->GetFileFilter(), zk::kSoundFileFilter) << "the sound picker";
}

TEST(IrDeclaration, MethodsAndNoTriggersOfItsOwn) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CInteractiveRingsContainer", false);
    ASSERT_TRUE(type);
    std::vector<std::string> functions;
    for (const auto& function : type->GetOwnFunctions()) functions.push_back(function->GetName());
    EXPECT_EQ(functions, (std::vector<std::string>{"OnRingClick", "OnRingClickRotate", "DropHoldObject", "Reshuffle"}));
    EXPECT_TRUE(type->GetOwnTriggers().empty());
}

TEST(IrDeclaration, ConstructorDefaults) {
    zk::CInteractiveRingsContainer fresh;
    EXPECT_TRUE(fresh.m_PartnersDescription.empty());
    EXPECT_FLOAT_EQ(fresh.m_RingAngleTolerance, 10.0f);
    EXPECT_FALSE(fresh.m_SimpleHintsOnly);
    EXPECT_TRUE(fresh.m_HintStartPointOffsets.empty());
    EXPECT_TRUE(fresh.m_RingObjects.empty());
    EXPECT_TRUE(fresh.m_DesiredDegrees.empty());
    EXPECT_TRUE(fresh.m_HighlightWidgets.empty());
    EXPECT_FLOAT_EQ(fresh.m_HighlightFadeTime, 0.5f);
    EXPECT_FLOAT_EQ(fresh.m_ReshuffleActionTime, 2.0f);
    EXPECT_FALSE(fresh.m_AllowRotateRingByClick);
    EXPECT_FLOAT_EQ(fresh.m_RotationStepByClicking, 1.5707964f);
    EXPECT_TRUE(fresh.m_SoundOnRotate.empty());
    EXPECT_FLOAT_EQ(fresh.m_TimeToFireSound, 0.0f);
    EXPECT_FLOAT_EQ(fresh.m_RandomizationTimeout, 0.0f);
    EXPECT_FALSE(fresh.m_PerformSkip);
    EXPECT_FLOAT_EQ(fresh.m_CurrentReshuffle, 0.0f);
    EXPECT_TRUE(fresh.m_HintRotation.empty());
    EXPECT_FLOAT_EQ(fresh.m_HintStartPointOffset.x, 0.0f);
    EXPECT_FLOAT_EQ(fresh.m_HintStartPointOffset.y, 50.0f);
    EXPECT_TRUE(fresh.GetRingRecords().empty()) << "no records before the set-up";
    EXPECT_FALSE(fresh.HasHintToShow());
    EXPECT_TRUE(fresh.AreRingsWithin(0.0f)) << "no rings: all in place";
}

// Made by name from a map file, with its "__HintHook" child after the load.
TEST(IrDeclaration, LoadsFromAMapByItsRegisteredName) {
    IrWorld world({.rings = 2});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    EXPECT_EQ(container->GetClassTypeInfo()->GetName(), "CInteractiveRingsContainer");
    ASSERT_TRUE(container->GetHintHook());
    EXPECT_EQ(container->GetHintHook()->GetName(), zk::CBaseInteractiveObject::kHintHookName);
    ASSERT_EQ(container->GetRingRecords().size(), 2u);
    EXPECT_EQ(container->GetRingRecords()[0].ring, world.Ring(0));
    EXPECT_EQ(container->GetRingRecords()[1].ring, world.Ring(1));
    EXPECT_TRUE(container->IsNoInput()) << "the container takes no input itself";
}

}  // namespace

}  // namespace irtest
