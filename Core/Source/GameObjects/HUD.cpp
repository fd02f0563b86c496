// CHUD: its field table, methods and triggers, the mode managers it owns,
// the active HUD (one global weak reference: the HUD loaded last), the
// load with its runtime set-up, the fields stored before the minigame
// category existed, the old skip progress scenario turned into an
// animation object, and the references other parts read. It also answers
// the 2D scenes' view gestures: a drag over one of the active HUD's objects
// does not pan the view.
#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/GameObjects/HudModeManager.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/FinalizeCallbacks.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <array>
#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT(CHUD, CPanel, 0)

namespace {

constexpr const char* kMinigamesCategory = "Minigames configuration";

// The fields of the minigame category that older files stored without it.
constexpr std::array<const char*, 13> kUncategorisedMinigameFields = {"Help Label",
                                                                      "Show Help Scenario",
                                                                      "MG Help Snap To Object Left",
                                                                      "MG Help Snap To Object Right",
                                                                      "MGHelpDialog Ref",
                                                                      "MG guidelines button",
                                                                      "MG guidelines popup switcher",
                                                                      "MG Skip button",
                                                                      "MG Disabled Skip button",
                                                                      "MG Skip parent",
                                                                      "Show Skip Scenario",
                                                                      "Restore Skip Time",
                                                                      "MG Progress Bar Scenario"};

CFieldRef g_hudSkipProgressAnimationField;

// --- The active HUD ---

struct SActiveHud {
    std::mutex lock;
    std::weak_ptr<CHUD> hud;
    // The shut-down callback that clears the reference waits for the next
    // shut-down: one at a time, however many HUDs load.
    bool clearPending = false;
};

SActiveHud& ActiveHud() {
    static SActiveHud active;
    return active;
}

void ClearActiveHud() {
    SActiveHud& active = ActiveHud();
    std::lock_guard<std::mutex> guard(active.lock);
    active.hud.reset();
    active.clearPending = false;
}

void MakeActiveHud(const std::shared_ptr<CHUD>& hud) {
    SActiveHud& active = ActiveHud();
    bool registerClear = false;
    {
        std::lock_guard<std::mutex> guard(active.lock);
        active.hud = hud;
        registerClear = !active.clearPending;
        active.clearPending = true;
    }
    if (registerClear) AddFinalizeCallback(&ClearActiveHud);
}

class CHUDSceneViewQueries : public ISceneViewQueries {
public:
    bool IsHudObjectAt(const vec2& point) override {
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (!hud) return false;
        bool hit = false;
        return hud->FindObjectAt(point, false, hit) != nullptr;
    }
};

ZK_SCENE_VIEW_QUERIES(CHUDSceneViewQueries);

// --- Field table ---

void DeclareHudFields(FieldTable<CHUD>& fields) {
    using C = CHUD;
    fields.Field("Blackbars widget", &C::m_BlackbarsWidget);
    fields.Field("Blackbar labels", &C::m_BlackbarLabels)
        .Description(
            "List of labels which should be automatically cleared when blackbars are hidden. Note: For compatbility "
            "reasons all labels placed under blackbars will be cleared when this field is empty.");
    fields.Field("Cursor context label", &C::m_CursorContextLabel)
        .Description("Select a Label object to display the cursor context text.");
    fields.Field("Cursor context label move margin", &C::m_CursorContextMoveMargin)
        .Description(
            "Maximal movement distance (in x axis) which will not cause recalculation of label orientation "
            "(left/right)");
    fields.Field("Highlight parent", &C::m_HighlightParent)
        .Description("Select a Highlight parent, to which the Highlight objects will be moved during display.");
    fields.Field("Bad Use Item Action", &C::m_BadUseItemAction);
    fields.Field("Menu button", &C::m_MenuButton);
    fields.Field("Cutscene Skip button", &C::m_CutsceneSkipButton);
    fields.Field("Note write scenario", &C::m_NoteWriteScenario);
    fields.Field("Cutscene parent", &C::m_CutsceneParent)
        .Description(
            "Select a Cutscene parent, to which the CutsceneInvoker objects will be moved during cutscene playback.");
    fields.Field("Touch Device switcher scenario", &C::m_TouchSwitcherScenario);
    fields.Field("Cutscene Button Ref", &C::m_CutsceneButtonRef);
    fields.Field("Additional Widgets To Block On Deactivate", &C::m_AdditionalWidgetsToBlock);
}

void DeclareHudHelpFields(FieldTable<CHUD>& fields) {
    using C = CHUD;
    const char* group = kMinigamesCategory;
    fields.Field(group, "Help Label", &C::m_HelpLabel).Description("Label used to display minigame description/help");
    fields.Field(group, "Show Help Scenario", &C::m_ShowHelpScenario)
        .Description("Scenario Used to show/hide MG Help Label.");
    fields.Field(group, "MG Help Snap To Object Left", &C::m_HelpSnapLeft);
    fields.Field(group, "MG Help Snap To Object Right", &C::m_HelpSnapRight);
    fields.Field(group, "Show Help Time", &C::m_ShowHelpTime)
        .Description("After this time Show Help scenario will be play backward.");
    fields.Field(group, "MGHelpDialog Ref", &C::m_MGHelpDialog)
        .Description("Additional dialog for displaying MG help text");
    fields.Field(group, "MG guidelines button", &C::m_MGGuidelinesButton)
        .Description("Button used for showing MG Guidelines zoom");
    fields.Field(group, "MG guidelines popup switcher", &C::m_MGGuidelinesPopupSwitcher)
        .Description("Switcher used for calculating MG Guidelines zoom position");
}

void DeclareHudSkipFields(FieldTable<CHUD>& fields) {
    using C = CHUD;
    const char* group = kMinigamesCategory;
    fields.Field(group, "MG Skip button", &C::m_MGSkipButton);
    fields.Field(group, "MG Disabled Skip button", &C::m_MGDisabledSkipButton)
        .Description(
            "This will be displayed if player chooses to disable Hint and Skip in custom difficulty settings. This is "
            "OPTIONAL, but keep in mind that if you don't set this, then original skip button will just be hidden and "
            "nothing will be in it's place.");
    fields.Field(group, "MG Skip parent", &C::m_MGSkipParent);
    if (CClassField* animation = fields.Field(group, "Skip Progress Animation", &C::m_SkipProgressAnimation)
                                     .Description("Animation showing progress of Skip 'loading' process.")
                                     .Get())
        g_hudSkipProgressAnimationField.Assign(animation->GetSelf());
    fields.Field(group, "Show Skip Scenario", &C::m_ShowSkipScenario)
        .Description("Scenario showing/hiding MG Skip button");
    fields.Field(group, "Restore Skip Time", &C::m_RestoreSkipTime)
        .Description(
            "If set to true 'Progress bar'/ 'Skip Time' scenario will remember played time even if player leave "
            "location during minigame.");
    fields.Field(group, "MG Switcher button", &C::m_MGSwitcherButton);
    fields.Field(group, "MG Progress Bar Scenario", &C::m_MGProgressBarScenario, kFieldFlag1);
}

void DeclareHudStateFields(FieldTable<CHUD>& fields) {
    using C = CHUD;
    fields.Field("Tutorial skipped", &C::m_TutorialSkipped, kFieldFlag1);
    fields.Field("Blackbars are hidden", &C::m_BlackbarsHidden, kFieldFlag1);
    fields.Field("Hide Blackbars EnterLocation", &C::m_HideBlackbarsOnEnterLocation, kFieldFlag1);
    fields.Field("Inventory Enabled", &C::m_InventoryEnabled, kFieldFlag1);
}

void DeclareHudMethods(const ClassTypeInfoPtr& type) {
    using C = CHUD;
    DeclareFunction(type, "SetActive", &C::SetActive);
    DeclareFunction(type, "Activate", &C::Activate);
    DeclareFunction(type, "Deactivate", &C::Deactivate);
    DeclareFunction(type, "ShowBlackbars", static_cast<void (C::*)()>(&C::ShowBlackbars), kFunctionTextCallable);
    DeclareFunction(type, "HideBlackbars", static_cast<void (C::*)()>(&C::HideBlackbars), kFunctionTextCallable);
    DeclareFunction(type, "HideMgButtons", &C::HideMgButtons);
    DeclareFunction(type, "EnableSkipMinigameButton", &C::EnableSkipMinigameButton);
    DeclareFunction(type, "OnBlackbarsShown", &C::OnBlackbarsShown);
    DeclareFunction(type, "OnBlackbarsHidden", &C::OnBlackbarsHidden);
    DeclareFunction(type, "PlayerPushedSkipButton", &C::PlayerPushedSkipButton);
    DeclareFunction(type, "PlayerPushedMgGuidelines", &C::PlayerPushedMgGuidelines);
    DeclareFunction(type, "OnDifficultySettingsUpdate", &C::OnDifficultySettingsUpdate);
    DeclareFunction(type, "HideHelpInMinigame", &C::HideHelpInMinigame);
    DeclareFunction(type, "PlayerPushedSwitcherButton", &C::PlayerPushedSwitcherButton);
    DeclareFunction(type, "RefreshResizing", &C::RefreshResizing);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
}

}  // namespace

bool CHUD::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHUD> fields(type);
    DeclareHudFields(fields);
    fields.Category(kMinigamesCategory);
    DeclareHudHelpFields(fields);
    DeclareHudSkipFields(fields);
    fields.Category("");
    DeclareHudStateFields(fields);
    DeclareHudMethods(type);
    for (const char* event : {"OnGamepadMinigameHelpShow", "OnGamepadMinigameHelpHide"})
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    for (const char* trigger : {"OnMinigameShow", "OnMinigameHide", "OnEnterLocation", "OnLeaveLocation"})
        DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

CHUD::CHUD() noexcept {
    // Each feature that owns a mode registers its manager's factory; a mode
    // without one has no manager.
    for (int mode : {kIHOSMode, kHOMode, kInventoryMode, kMinigameMode})
        if (std::unique_ptr<cHudModeManager> manager = cHudModeManager::Create(mode))
            m_ModeManagers.push_back(std::move(manager));
}

CHUD::~CHUD() = default;

std::shared_ptr<CHUD> GetActiveHUD() {
    SActiveHud& active = ActiveHud();
    std::lock_guard<std::mutex> guard(active.lock);
    return active.hud.lock();
}

// --- Load ---

void CHUD::OnLoad() {
    CPanel::OnLoad();
    std::shared_ptr<CHUD> self = rtti_pointer_cast<CHUD>(GetSelf());
    MakeActiveHud(self);
    ConvertScenariosToAnimations();
    // A HUD opened for editing or inspection stays passive.
    if (IsEditorMode()) return;
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register<ICursorContextDisplay>(self);
    if (std::shared_ptr<CLabel> label = m_CursorContextLabel.lock()) label->Hide();
    LeaveMinigameMode(true);
    ConnectMinigameButtons();
    ConnectDifficultySettings();
}

void CHUD::ConnectMinigameButtons() {
    std::shared_ptr<CRttiClass> self = GetSelf();
    std::shared_ptr<CWidget> skip = m_MGSkipButton.lock();
    if (!skip || !skip->TryConnectUniqueTriggerTo("OnClick", self, "PlayerPushedSkipButton"))
        ZK_LOG_ERROR(0, "Failed to connect trigger 'OnClick' to 'PlayerPushedSkipButton' event");
    if (std::shared_ptr<CWidget> switcher = m_MGSwitcherButton.lock())
        switcher->TryConnectUniqueTriggerTo("OnClick", self, "PlayerPushedSwitcherButton");
    if (std::shared_ptr<CWidget> guidelines = m_MGGuidelinesButton.lock())
        guidelines->TryConnectUniqueTriggerTo("OnClick", self, "PlayerPushedMgGuidelines");
}

void CHUD::ConnectDifficultySettings() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return;
    if (!settings->TryConnectUniqueTriggerTo("OnDifficultySettingsChanged", GetSelf(), "OnDifficultySettingsUpdate"))
        ZK_LOG_ERROR(0,
                     "CHUD - Failed to connect trigger 'OnDifficultySettingsChanged' to 'OnDifficultySettingsUpdate' "
                     "event");
}

void CHUD::Uninitialize() {
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Unregister<ICursorContextDisplay>(this);
    {
        // A HUD that leaves its hierarchy is no longer the active one.
        SActiveHud& active = ActiveHud();
        std::lock_guard<std::mutex> guard(active.lock);
        if (std::shared_ptr<CHUD> held = active.hud.lock(); !held || held.get() == this) active.hud.reset();
    }
    CPanel::Uninitialize();
}

std::shared_ptr<CClassField> CHUD::FindLegacyField(const std::string& name, const std::string& group,
                                                   bool& wholeValue) {
    if (group.empty())
        for (const char* legacy : kUncategorisedMinigameFields)
            if (name == legacy) return GetStaticTypeInfo()->FindPrefixedField(name, kMinigamesCategory);
    return CPanel::FindLegacyField(name, group, wholeValue);
}

// --- The old skip progress scenario ---

void CHUD::ConvertScenariosToAnimations() {
    std::shared_ptr<CScenario> scenario = m_MGProgressBarScenario.lock();
    if (!scenario) return;
    if (m_SkipProgressAnimation.lock()) {
        ZK_LOG_ERROR(0,
                     "HUD: Cannot convert ProgressBar scenario to animation. Skip Progress animation already "
                     "exists.");
        return;
    }
    std::shared_ptr<CAnimationObject> animation = CAnimationObject::CreateBeside(*scenario);
    if (!animation) {
        ZK_LOG_ERROR(0, "HUD: Cannot create Skip Progress animation.");
        return;
    }
    m_SkipProgressAnimation = animation;
    FirePropertyChange(g_hudSkipProgressAnimationField.Get());
    scenario->MoveTo(animation->GetObjectSelf());
    animation->SetScenario(scenario);
    m_MGProgressBarScenario.reset();
}

// --- References ---

HierarchyObjectPtr CHUD::GetHighlightParent() {
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return nullptr;
    if (std::shared_ptr<CHierarchyObject> parent = hud->m_HighlightParent.lock()) return parent->GetObjectSelf();
    return hud->GetObjectSelf();
}

std::shared_ptr<CScenario> CHUD::GetTouchSwitcherScenario() const { return m_TouchSwitcherScenario.lock(); }
std::shared_ptr<IHUDMinigame> CHUD::GetActiveHUDMinigame() const { return m_ActiveMinigame.lock(); }
std::shared_ptr<CHierarchySwitcher> CHUD::GetBackSwitcher() const { return m_BackSwitcher.lock(); }
std::shared_ptr<CWidget> CHUD::GetCursorContextOwner() const { return m_CursorContextOwner.lock(); }
std::shared_ptr<CWidget> CHUD::GetMenuButton() const { return m_MenuButton.lock(); }
std::shared_ptr<CWidget> CHUD::GetSkipButton() const { return m_MGSkipButton.lock(); }
std::shared_ptr<CWidget> CHUD::GetDisabledSkipButton() const { return m_MGDisabledSkipButton.lock(); }
std::shared_ptr<CHierarchyObject2D> CHUD::GetSkipParent() const { return m_MGSkipParent.lock(); }
std::shared_ptr<CWidget> CHUD::GetSwitcherButton() const { return m_MGSwitcherButton.lock(); }
std::shared_ptr<CAnimationObject> CHUD::GetSkipProgressAnimation() const { return m_SkipProgressAnimation.lock(); }
std::shared_ptr<CWidget> CHUD::GetCutsceneSkipButton() const { return m_CutsceneSkipButton.lock(); }

}  // namespace zk
