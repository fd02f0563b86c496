// How the location, its candidate playlists and the ambient sounds are
// declared and made: fields, flags, categories, methods and triggers, new
// objects' values, the gamepad input a location serves, and the no-input
// default of a plain location made anew.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maudtest {
namespace {

using zk::kFieldDropDown;
using zk::kFieldEditorPresentation;
using zk::kFieldFlag1;

constexpr uint32_t kMAudState = kFieldFlag1;
constexpr uint32_t kMAudMusic = kFieldFlag1 | kFieldEditorPresentation;
constexpr const char* kMAudAllDescription = "Indicates that all of the conditions must be true to fire the action.";
constexpr const char* kMAudPlaylistsDescription =
    "All music playlists for this location should be specified here. Conditions are checked on entering location "
    "in this list order. Additionally RefreshLocationPlaylistAction can be used to re-check conditions during "
    "gameplay for changing current playlist.";

TEST(MAudDeclaration, FieldsInOrderWithTheirFlagsAndDescriptions) {
    actiontest::ExpectDeclaredFields(
        {
            {"CLocation",
             {{"Ambient Sounds Volume", kMAudState, ""},
              {"Music Volume", kMAudState, ""},
              {"Location Playlist", kMAudMusic, ""},
              {"Replace Immediately", kMAudMusic, ""},
              {"Force New Track", kMAudMusic, ""},
              {"Ambient Sounds", kFieldDropDown, ""},
              {"Playlist Condition", kFieldDropDown | kMAudMusic, ""},
              {"All conditions must be true", kMAudMusic, ""},
              {"Playlists", kFieldDropDown, kMAudPlaylistsDescription}}},
            {"CLocationPlaylist",
             {{"Location Playlist", 0, ""},
              {"Replace Immediately", 0, ""},
              {"Force New Track", 0, ""},
              {"All conditions must be true", 0, kMAudAllDescription},
              {"Conditions", kFieldDropDown, ""}}},
            {"CAmbientSound",
             {{"Sound", 0, ""},
              {"Pan", 0, ""},
              {"Zoom pan", 0, ""},
              {"Pitch", 0, ""},
              {"Volume", 0, ""},
              {"Zoom volume", 0, ""},
              {"All conditions must be true", 0, kMAudAllDescription},
              {"Compatibility", 0, ""},
              {"Conditions", kFieldDropDown, ""}}},
            {"CZoomAmbientSound",
             {{"Zoom content", 0, "First level zoom content in which this sound will use 'Zoom volume'"}}},
        },
        kFieldFlag1 | kFieldDropDown | kFieldEditorPresentation);
    // The music fields stand in the editor's "Music" category; the others
    // in none.
    zk::ClassTypeInfoPtr location = zk::CLocation::GetStaticTypeInfo();
    for (const auto& field : location->GetOwnFields()) {
        const std::string& name = field->GetFullName();
        const bool music = name == "Location Playlist" || name == "Replace Immediately" || name == "Force New Track";
        EXPECT_EQ(field->GetCategory(), music ? "Music" : "") << name;
    }
    EXPECT_EQ(zk::CAmbientSound::GetStaticTypeInfo()->FindField("Sound")->GetFileFilter(),
              "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)");
}

TEST(MAudDeclaration, TheLocationsMethodsAndTriggers) {
    zk::ClassTypeInfoPtr type = zk::CLocation::GetStaticTypeInfo();
    std::vector<std::string> functions;
    for (const auto& function : type->GetOwnFunctions()) {
        functions.push_back(function->GetName());
        EXPECT_EQ(function->GetArgumentCount(), 0u) << function->GetName();
    }
    EXPECT_EQ(functions, (std::vector<std::string>{"ZoomOpened", "ZoomClosed"}));
    std::vector<std::string> triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers, (std::vector<std::string>{"OnEnterLocation", "OnLeaveLocation"}));
}

TEST(MAudDeclaration, NewObjectsStartSilentWithBothFlagBitsOn) {
    zk::CLocation location;
    EXPECT_FLOAT_EQ(location.m_AmbientSoundsVolume, 0.0f);
    EXPECT_FLOAT_EQ(location.m_MusicVolume, 0.0f);
    EXPECT_TRUE(location.m_LocationPlaylist.IsEmpty());
    EXPECT_FALSE(location.m_ReplaceImmediately);
    EXPECT_FALSE(location.m_ForceNewTrack);
    EXPECT_FALSE(location.m_AllConditionsMustBeTrue);
    EXPECT_FALSE(location.GetOpenedZoomContent());
    zk::CLocationPlaylist entry;
    EXPECT_TRUE(entry.IsAllConditionsRequired());
    EXPECT_TRUE(entry.m_LocationPlaylist.IsEmpty());
    zk::CZoomAmbientSound sound;
    EXPECT_TRUE(sound.IsAllConditionsRequired());
    EXPECT_TRUE(sound.IsCompatibility());
    EXPECT_TRUE(sound.m_Sound.empty());
    EXPECT_FLOAT_EQ(sound.m_Pan, 0.0f);
    EXPECT_FLOAT_EQ(sound.m_ZoomPan, 0.0f);
    EXPECT_FLOAT_EQ(sound.m_Pitch, 1.0f);
    EXPECT_FLOAT_EQ(sound.m_Volume, 1.0f);
    EXPECT_FLOAT_EQ(sound.m_ZoomVolume, 1.0f);
    EXPECT_TRUE(sound.m_ZoomContent.IsEmpty());
    EXPECT_FALSE(sound.GetInstance());
}

TEST(MAudDeclaration, OnlyAPlainLocationTakesNoInputWhenMadeAnew) {
    struct MAudCreationCase {
        zk::ClassTypeInfoPtr type;
        bool before;
        bool after;
    };
    const MAudCreationCase cases[] = {
        {zk::CLocation::GetStaticTypeInfo(), false, true},
        {CMAudSubLocation::GetStaticTypeInfo(), false, false},
        {CMAudSubLocation::GetStaticTypeInfo(), true, true},
    };
    projecttest::FileBuilder map;
    int made = 0;
    for (const MAudCreationCase& c : cases) {
        SCOPED_TRACE(c.type->GetName() + (c.before ? " with no input" : ""));
        auto location = projecttest::HeldAs<zk::CLocation>(
            map.Get()->CreateObject(c.type, "Made" + std::to_string(made++), map.Root()));
        ASSERT_TRUE(location);
        std::shared_ptr<zk::IProperty> noInput = location->FindProperty("No Input", "");
        ASSERT_TRUE(noInput);
        noInput->SetBool(c.before);
        location->ApplyCreationDefaults();
        EXPECT_EQ(noInput->GetBool(), c.after);
    }
}

TEST(MAudDeclaration, AGamepadInputServingTheLocationIsActiveWhileThePlayerIsThere) {
    MAudGame game([](MAudPlace& room) {
        auto pad = room.map.Add<zk::CGamepadInput>("Pad", room.scene->GetObjectSelf());
        ASSERT_TRUE(pad);
        pad->SetActivationObject(room.location);
        // The location's declaration sets the type.
        pad->SetInputType(5);
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<zk::CGamepadInput> pad = game.Get<zk::CGamepadInput>("Pad");
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->GetInputType(), 0);
    // The pad's load connected the location's triggers to its own methods.
    std::shared_ptr<zk::CTrigger> entered = game.Place()->FindTrigger("OnEnterLocation");
    std::shared_ptr<zk::CTrigger> left = game.Place()->FindTrigger("OnLeaveLocation");
    ASSERT_TRUE(entered && left);
    EXPECT_TRUE(entered->IsConnected(pad, "ActivateGamepadInput"));
    EXPECT_TRUE(left->IsConnected(pad, "DeactivateGamepadInput"));
    EXPECT_TRUE(pad->IsActive());
    std::vector<std::pair<int32_t, std::string>> declared;
    EXPECT_EQ(game.Place()->GetGamepadInputTriggers(declared, 7), 0);
    EXPECT_EQ(declared, (std::vector<std::pair<int32_t, std::string>>{{0, "OnEnterLocation"}, {1, "OnLeaveLocation"}}));

    ASSERT_TRUE(game.EnterHall());
    EXPECT_FALSE(pad->IsActive());
}

}  // namespace
}  // namespace maudtest
