// The registry's view of the scene actions: their own fields in declaration
// order with the constructor's defaults, editor descriptions and flags;
// values through the engine's writer and reader (XML and binary twin); the
// registry round trip of each class.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sceneacttest {
namespace {

using namespace zk;

struct SSceneField {
    std::string name;
    std::string defaultText;
    std::string description;
    uint32_t flags = 0;  // lists are marked for the editor
};

struct SSceneDeclaration {
    const char* className;
    std::vector<SSceneField> fields;
    projecttest::FieldTexts values;  // differ from the defaults
};

const std::vector<SSceneDeclaration>& SceneDeclarations() {
    static const std::vector<SSceneDeclaration> cases = {
        {"CInvokeCutsceneAction",
         {{"Target", "", ""},
          {"Movie", "", ""},
          {"Treat as full screen element", "0", "When selected, no objects behind object will render."}},
         {{"Treat as full screen element", "1"}}},
        {"CInvokeMultiFlightAction",
         {{"MultiFlight", "", "[Required] Target MultiFlight to invoke by this action."},
          {"Flight Root", "", "[Required] Root of created flight"},
          {"Reference Point Objects", "", "[Required] Reference points from start to end", kFieldMarked}},
         {}},
        {"CTriggerWaverAction",
         {{"Waver", "", ""},
          {"Activate", "1", ""},
          {"Change Amplitude", "0", ""},
          {"Change Frequency", "0", ""},
          {"Clear waver changes", "0", ""},
          {"Amplitude", "0", ""},
          {"Frequency", "0", ""},
          {"Change Time", "0", ""},
          {"Change Delay", "0", ""}},
         {{"Activate", "0"},
          {"Change Amplitude", "1"},
          {"Change Frequency", "1"},
          {"Clear waver changes", "1"},
          {"Amplitude", "2.5"},
          {"Frequency", "0.75"},
          {"Change Time", "3"},
          {"Change Delay", "0.5"}}},
        {"CTriggerFaderAction",
         {{"Activate", "1", ""},
          {"Fader", "", ""},
          {"Set Damping", "0", ""},
          {"Damping Time", "0", ""},
          {"Set Fade", "0", ""},
          {"Minimum Fade", "0", ""},
          {"Maximum Fade", "0", ""}},
         {{"Activate", "0"},
          {"Set Damping", "1"},
          {"Damping Time", "2.5"},
          {"Set Fade", "1"},
          {"Minimum Fade", "0.25"},
          {"Maximum Fade", "0.75"}}},
        {"CForceImpulseAction",
         {{"Target", "", "The force will be applied to target PhysicsObject."},
          {"Randomize value", "0", "Toggles randomization of the impulse force vector value."},
          {"Min value", "10000", "Lower bound of the random force value."},
          {"Max value", "100000", "Upper bound of the random force value."},
          {"Value", "100000", "Fixed value of the generated impulse."},
          {"Randomize direction", "0", "Toggles randomization of the impulse force vector direction."},
          {"Direction", "0:0", "Direction vector of the generated impulse."}},
         {{"Randomize value", "1"},
          {"Min value", "5"},
          {"Max value", "7.5"},
          {"Value", "3"},
          {"Randomize direction", "1"},
          {"Direction", "1.5:-2"}}},
        {"CChangeClothParams",
         {{"Target", "", ""}, {"Points Description Relative", "", ""}},
         {{"Points Description Relative", "0,0; 10; 2; 0; 0; 0; 0"}}},
        {"CSwapStaticAction", {{"Target", "", ""}}, {}},
        {"CSwapBackgroundAction", {{"Target", "", ""}}, {}},
    };
    return cases;
}

TEST(SceneActionDeclarationTest, OwnFieldsFollowTheBaseInOrderWithDefaultsAndTexts) {
    for (const SSceneDeclaration& c : SceneDeclarations()) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CActionLogic");
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "probe");
        ASSERT_TRUE(object);
        ASSERT_EQ(type->GetFieldCount() - type->GetBaseClass()->GetFieldCount(), c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i) {
            FieldPtr field = type->GetField(type->GetBaseClass()->GetFieldCount() + i);
            const SSceneField& expected = c.fields[i];
            EXPECT_EQ(field->GetFullName(), expected.name);
            std::string text;
            field->ToString(object.get(), text);
            // An empty reference prints as the null identity.
            if (text == MORL_GUID::ToString(MORL_GUID())) text.clear();
            EXPECT_EQ(text, expected.defaultText) << expected.name;
            EXPECT_EQ(field->GetDescription(), expected.description) << expected.name;
            EXPECT_EQ(field->GetFlags(), expected.flags) << expected.name;
        }
    }
}

TEST(SceneActionDeclarationTest, ValuesComeBackThroughTheMapFile) {
    for (const SSceneDeclaration& c : SceneDeclarations()) {
        if (c.values.empty()) continue;
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, c.values);
    }
}

TEST(SceneActionDeclarationTest, RegistryRoundTrip) {
    for (const SSceneDeclaration& c : SceneDeclarations()) {
        SCOPED_TRACE(c.className);
        actiontest::ExpectClassRoundTrip(c.className);
    }
}

}  // namespace
}  // namespace sceneacttest
