// The options dialog as the editor and the hierarchy files see it: its own
// fields in order with their groups, descriptions and the localized-text
// flag on the three level texts and the voice-over sample, no triggers of
// its own, and its registered methods in order.

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

namespace optionsdeclaration {
namespace {

TEST(OptionsDeclaration, OwnFieldsInOrderWithGroupsDescriptionsAndTextFlags) {
    const uint32_t text = zk::kFieldDisplayedText;
    actiontest::ExpectDeclaredFields(
        {{"COptionsDialog",
          {{"Music volume scrollbar", 0, ""},
           {"Sound volume scrollbar", 0, ""},
           {"Voiceovers volume scrollbar", 0,
            "Voiceovers volume control, if not connected voiceovers will use sound volume"},
           {"Gamma dialog", 0, ""},
           {"Gamma scrollbar", 0, ""},
           {"Gamma reset button", 0, ""},
           {"Fullscreen checkbox", 0, ""},
           {"Aspect correction checkbox", 0, ""},
           {"Aspect correction parent", 0, ""},
           {"Cursor checkbox", 0, ""},
           {"Expert mode checkbox", 0, "DEPRECATED"},
           {"Change difficulty button", 0, ""},
           {"Current difficulty label", 0, ""},
           {"Difficulty level texts.Casual", text, ""},
           {"Difficulty level texts.Advanced", text, ""},
           {"Difficulty level texts.Expert", text, ""},
           {"Voiceovers checkbox", 0, ""},
           {"Vibrations checkbox", 0, ""},
           {"Tutorial enabled checkbox", 0, ""},
           {"Left handed mode checkbox", 0, ""},
           {"HD Checkbox", 0, ""},
           {"Need Restart Info", 0, ""},
           {"OK Widget", 0, ""},
           {"Cancel Widget", 0, ""},
           {"Reset Settings Dialog", 0, ""},
           {"Can't Enable HD Dialog", 0, ""},
           {"Volume change sounds.Voice over", text,
            "Voice over which is played when vo volume scroll bar value changes"}}}},
        text);
}

TEST(OptionsDeclaration, NoOwnTriggersAndTheHandlersInRegistrationOrder) {
    actiontest::ExpectOwnTriggersAndFunctions(zk::COptionsDialog::GetStaticTypeInfo(), {},
                                              {"OnCancelClick",
                                               "OnOKClick",
                                               "OnChangeDifficultyClick",
                                               "Cancel",
                                               "OnMusicVolumeChange",
                                               "OnSoundVolumeChange",
                                               "OnGammaChange",
                                               "OnVoiceoversVolumeChange",
                                               "OnVoiceoversVolumeSteady",
                                               "OnResetSettings",
                                               "OnResetGamma",
                                               "OnAcceptGamma",
                                               "OnCancelGamma",
                                               "OnCursorChecked",
                                               "OnDifficultyChecked",
                                               "OnVoiceoversChecked",
                                               "OnFullscreenChecked",
                                               "OnSetAspectCorrectionChecked",
                                               "OnTutorialEnabledChecked",
                                               "OnLeftHandedChecked",
                                               "OnHDChecked",
                                               "OnGamepadVibrationsChecked",
                                               "UpdateDifficulty",
                                               "OnCancelDificultyDialog"});
}

}  // namespace
}  // namespace optionsdeclaration
