// The registry's view of the scene actions: their own fields in declaration
// order with the constructor's defaults, editor descriptions and flags;
// values through the engine's writer and reader (XML and binary twin); the
// registry round trip of each class.

#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sceneacttest {
namespace {

using namespace zk;

const std::vector<actiontest::SClassDeclaration>& SceneDeclarations() {
    static const std::vector<actiontest::SClassDeclaration> cases = {
        {"CInvokeCutsceneAction",
         "CActionLogic",
         {{"Target", "", ""},
          {"Movie", "", ""},
          {"Treat as full screen element", "0", "When selected, no objects behind object will render."}},
         {},
         {},
         {{"Treat as full screen element", "1"}}},
        {"CInvokeMultiFlightAction",
         "CActionLogic",
         {{"MultiFlight", "", "[Required] Target MultiFlight to invoke by this action."},
          {"Flight Root", "", "[Required] Root of created flight"},
          {"Reference Point Objects", "", "[Required] Reference points from start to end", kFieldMarked}},
         {},
         {},
         {}},
        {"CTriggerWaverAction",
         "CActionLogic",
         {{"Waver", "", ""},
          {"Activate", "1", ""},
          {"Change Amplitude", "0", ""},
          {"Change Frequency", "0", ""},
          {"Clear waver changes", "0", ""},
          {"Amplitude", "0", ""},
          {"Frequency", "0", ""},
          {"Change Time", "0", ""},
          {"Change Delay", "0", ""}},
         {},
         {},
         {{"Activate", "0"},
          {"Change Amplitude", "1"},
          {"Change Frequency", "1"},
          {"Clear waver changes", "1"},
          {"Amplitude", "2.5"},
          {"Frequency", "0.75"},
          {"Change Time", "3"},
          {"Change Delay", "0.5"}}},
        {"CTriggerFaderAction",
         "CActionLogic",
         {{"Activate", "1", ""},
          {"Fader", "", ""},
          {"Set Damping", "0", ""},
          {"Damping Time", "0", ""},
          {"Set Fade", "0", ""},
          {"Minimum Fade", "0", ""},
          {"Maximum Fade", "0", ""}},
         {},
         {},
         {{"Activate", "0"},
          {"Set Damping", "1"},
          {"Damping Time", "2.5"},
          {"Set Fade", "1"},
          {"Minimum Fade", "0.25"},
          {"Maximum Fade", "0.75"}}},
        {"CForceImpulseAction",
         "CActionLogic",
         {{"Target", "", "The force will be applied to target PhysicsObject."},
          {"Randomize value", "0", "Toggles randomization of the impulse force vector value."},
          {"Min value", "10000", "Lower bound of the random force value."},
          {"Max value", "100000", "Upper bound of the random force value."},
          {"Value", "100000", "Fixed value of the generated impulse."},
          {"Randomize direction", "0", "Toggles randomization of the impulse force vector direction."},
          {"Direction", "0:0", "Direction vector of the generated impulse."}},
         {},
         {},
         {{"Randomize value", "1"},
          {"Min value", "5"},
          {"Max value", "7.5"},
          {"Value", "3"},
          {"Randomize direction", "1"},
          {"Direction", "1.5:-2"}}},
        {"CChangeClothParams",
         "CActionLogic",
         {{"Target", "", ""}, {"Points Description Relative", "", ""}},
         {},
         {},
         {{"Points Description Relative", "0,0; 10; 2; 0; 0; 0; 0"}}},
        {"CSwapStaticAction", "CActionLogic", {{"Target", "", ""}}, {}, {}, {}},
        {"CSwapBackgroundAction", "CActionLogic", {{"Target", "", ""}}, {}, {}, {}},
    };
    return cases;
}

TEST(SceneActionDeclarationTest, OwnFieldsFollowTheBaseInOrderWithDefaultsAndTexts) {
    actiontest::ExpectClassDeclarations(SceneDeclarations(), actiontest::kCheckDescriptionsAndFlags);
}

TEST(SceneActionDeclarationTest, ValuesComeBackThroughTheMapFile) {
    actiontest::ExpectValuesComeBack(SceneDeclarations());
}

TEST(SceneActionDeclarationTest, RegistryRoundTrip) { actiontest::ExpectRoundTrips(SceneDeclarations()); }

}  // namespace
}  // namespace sceneacttest
