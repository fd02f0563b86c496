// The minigame base's class definition (fields, event lists, methods and
// triggers), its creation and load steps, the help text's fonts, the gamepad
// bindings and the creating tool's defaults.
#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>
#include <utility>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseMinigame, CGameObject, 0)

namespace {

// The action lists, in registration order, with their editor descriptions.
struct SMinigameEvent {
    const char* name;
    const char* description;
};

constexpr SMinigameEvent kMinigameEvents[] = {
    {"OnStart", nullptr},
    {"OnPaused", nullptr},
    {"OnSkipped", nullptr},
    {"OnFinished", nullptr},
    {"OnShowHint", nullptr},
    {"OnMinigameRestored", "When enter location with active minigame."},
    {"OnMinigameLeft", "When leave location with active minigame."},
    {"On enter in test mode",
     "When enter location from auto-generated minigame test map. This event should be used to set up and start off "
     "the minigame for testing and ignore all the conditions that are usually required by the game to start it."},
};

constexpr const char* kMinigameTriggers[] = {
    "Minigame started",   "Minigame stopped", "Minigame finished", "Minigame skipped",
    "OnMinigameRestored", "OnMinigameLeft",   "OnAnimStart",       "OnAnimEnd",
};

// The mechanics sounds a minigame plays at its start, end and skip.
constexpr const char* kMechanicsSoundNames[] = {"Minigame_Starting", "Minigame_Finishing", "Minigame_Skipping"};

constexpr const char* kHelpTextField = "Help Text";

}  // namespace

bool CBaseMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseMinigame;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    // The saved progress: run-time state, stored with the object.
    fields.Field("Active", &C::m_Active, kFieldFlag1);
    fields.Field("FirstTimeInitialized", &C::m_FirstTimeInitialized, kFieldFlag1);
    fields.Field("FirstTimeStarted", &C::m_FirstTimeStarted, kFieldFlag1);
    fields.Field("WasLeaved", &C::m_WasLeaved, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    fields.Field("Dont touch HUD", &C::m_DontTouchHUD, kFieldFlag1);
    fields.Field("StartOnEnter", &C::m_StartOnEnter, kFieldFlag1);
    fields.Field("PlayTime", &C::m_PlayTime, kFieldFlag1);
    fields.Field("SkipSavedTime", &C::m_SkipSavedTime, kFieldFlag1);
    fields.Field("Minigame Time Modifier", &C::m_MinigameTimeModifier)
        .Description("[OPTIONAL] Minigame skip time modifier");
    fields.Field(kHelpTextField, &C::m_HelpText, kFieldDisplayedText);
    fields.Field("Guidelines popup", &C::m_GuidelinesPopup);
    fields.Field("ZoomingRectangle for game", &C::m_ZoomingRectangle);
    fields.Field("Plays mechanics sounds", &C::m_PlaysMechanicsSounds);
    fields.Field("Hide Zooms/Popups on Skip", &C::m_HideZoomsOnSkip)
        .Description(
            "If set to true all opened zooms / popups will be automaticalluy closed when this minigame is skipped");
    for (const SMinigameEvent& event : kMinigameEvents) {
        FieldDeclaration entry = fields.Plain("Events", event.name, kFieldDropDown)
                                     .Category("Events")
                                     .DropDown(&ActionClassDropDownProvider);
        if (event.description) entry.Description(event.description);
    }
    fields.Category("");
    fields.Field("Reporting", "XboxLive Help Context", &C::m_XboxLiveHelpContext);
    fields.Field("Location Switcher", &C::m_LocationSwitcher);

    DeclareFunction(type, "OnOpenDialog", &C::OnOpenDialog);
    DeclareFunction(type, "OnAnimStart", &C::OnAnimStart);
    DeclareFunction(type, "OnAnimEnd", &C::OnAnimEnd);
    for (const char* trigger : kMinigameTriggers) DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

CBaseMinigame::~CBaseMinigame() {
    // The held piece goes first, while the rest of the minigame still
    // stands; references, texts and animators follow with the members.
    m_HoldObject.reset();
}

void CBaseMinigame::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    // Only the tools list the sounds, so that a designer can give them files.
    if (!IsEditorMode()) return;
    for (const char* name : kMechanicsSoundNames) RegisterMechanicsSound(name);
}

void CBaseMinigame::OnLoad() { CGameObject::OnLoad(); }

bool CBaseMinigame::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                    std::string& extraChars) {
    if (fieldName != kHelpTextField) return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back("HelpText_MG" + GetGameContentSuffix(contentKind));
    return true;
}

void CBaseMinigame::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return;
    std::string fontName;
    if (hud->GetMinigameHelpFontName(fontName))
        out.emplace_back(fontName, m_HelpText);
    else
        ZK_LOG_ERROR(1, "[GatherFontTexts] Unable to get font name for MiniGameHelp from HUD in %s!",
                     GetPath().c_str());
    std::string dialogFontName;
    if (hud->GetMinigameHelpDialogFontName(dialogFontName)) out.emplace_back(dialogFontName, m_HelpText);
}

int32_t CBaseMinigame::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                               int32_t /*type*/) {
    // Binding kinds of the gamepad controller: switch on, off, pause, resume.
    constexpr int32_t kActivate = 0, kDeactivate = 1, kPause = 2, kUnPause = 3;
    triggers.emplace_back(kActivate, "Minigame started");
    triggers.emplace_back(kActivate, "OnMinigameRestored");
    triggers.emplace_back(kDeactivate, "Minigame stopped");
    triggers.emplace_back(kDeactivate, "Minigame finished");
    triggers.emplace_back(kDeactivate, "OnMinigameLeft");
    triggers.emplace_back(kPause, "OnAnimStart");
    triggers.emplace_back(kUnPause, "OnAnimEnd");
    return kGamepadContext;
}

void CBaseMinigame::ApplyCreationDefaults() {
    // A minigame takes its input through its pieces.
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CBaseMinigame::OnAnimStart() { FireTrigger("OnAnimStart"); }

void CBaseMinigame::OnAnimEnd() { FireTrigger("OnAnimEnd"); }

std::shared_ptr<CBaseMinigame> CBaseMinigame::GetHUDMinigame() { return rtti_pointer_cast<CBaseMinigame>(GetSelf()); }

}  // namespace zk
