// CHintSystem: its field table, methods and triggers, construction, the
// singleton and the custom seed, loading (difficulty values, the old
// recharge scenario, the connections, an interrupted recharge), locations,
// the frame, validation and the end.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"
#include "Core/Source/GameObjects/HintSystem/HintCompass.h"
#include "Core/Source/GameObjects/HintSystem/HintNames.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cfloat>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CHintSystem, CHierarchyObject, 0)

namespace {

namespace names = hint_names;
using HintEffectsMember = CHintEffects CHintSystem::*;

// The loaded hint system; a later load replaces it.
std::weak_ptr<CHintSystem> g_LoadedHintSystem;
// The seed of the reproducible searches: one value of the engine's random
// source taken when the program starts, until the fast-forward sets one.
int64_t g_CustomSeed = Rand();
bool g_CustomSeedMode = false;

constexpr const char* kHintMechanicsSound = "Hint_Invoking";
constexpr const char* kHintScenarioDescriptionEnd =
    " The first track should animate the Position property of the hint FX or widget.";

std::string HintScenarioDescription(const char* start) { return std::string(start) + kHintScenarioDescriptionEnd; }

// Fields 1 to 10: the scenarios the effects play.
void DeclareEffectScenarios(FieldTable<CHintSystem>& fields, HintEffectsMember effects) {
    using E = CHintEffects;
    const struct {
        const std::string& name;
        reference_ptr<CHierarchyObject> E::*member;
        const char* description;
    } scenarios[] = {
        {names::kHOHintScenario, &E::m_HOHintScenario, "Scenario played on HO objects to indicate a hint."},
        {names::kItemHintScenario, &E::m_ItemHintScenario,
         "Scenario played on Item objects in game to indicate a hint."},
        {names::kItemInInvHintScenario, &E::m_ItemInInvHintScenario,
         "Scenario played on Items in inventory to indicate a hint."},
        {names::kAEHintScenario, &E::m_AEHintScenario, "Scenario played on Active Elements to indicate a hint."},
        {names::kHOSwitcherHintScenario, &E::m_HOSwitcherHintScenario,
         "Scenario played on HO switchers to indicate a hint."},
        {names::kMGSwitcherHintScenario, &E::m_MGSwitcherHintScenario,
         "Scenario played on Minigame switchers to indicate a hint."},
        {names::kLocationSwitcherHintScenario, &E::m_LocationSwitcherHintScenario,
         "Scenario played on Location switchers to indicate a hint."},
        {names::kFlyToLocationSwitcherScenario, &E::m_FlyToLocationSwitcherScenario,
         "Scenario played on FX flight to Location switcher."},
        {names::kZoomSwitcherHintScenario, &E::m_ZoomSwitcherHintScenario,
         "Scenario played on Zoom switchers to indicate a hint."},
    };
    for (const auto& scenario : scenarios)
        fields.NestedField("", scenario.name.c_str(), effects, scenario.member)
            .Description(HintScenarioDescription(scenario.description).c_str());
    fields.NestedField("", names::kGlimmeringScenario.c_str(), effects, &E::m_GlimmeringScenario)
        .Description("Scenario played on objects in game to periodically show a glimmering visual cue.");
}

// Fields 11 to 20: the multi-flights.
void DeclareEffectFlights(FieldTable<CHintSystem>& fields, HintEffectsMember effects) {
    using E = CHintEffects;
    fields.NestedField("", names::kCloseZoomScenario.c_str(), effects, &E::m_CloseZoomScenario)
        .Category("Gamepad")
        .Description("Scenario played on close zoom icon.");
    fields.NestedField("", names::kSwitchBackScenario.c_str(), effects, &E::m_SwitchBackScenario)
        .Category("Gamepad")
        .Description("Scenario played on switch back icon.");
    const struct {
        const std::string& name;
        reference_ptr<CMultiFlight> E::*member;
        const char* description;
    } flights[] = {
        {names::kHOItem, &E::m_HOItemFlight, "MultiFlight invoked on HO objects to indicate a hint."},
        {names::kItem, &E::m_ItemFlight, "MultiFlight invoked on Item objects in game to indicate a hint."},
        {names::kItemInInventory, &E::m_ItemInInventoryFlight,
         "MultiFlight invoked on Items in inventory to indicate a hint."},
        {names::kAE, &E::m_AEFlight, "MultiFlight invoked on Active Elements to indicate a hint."},
        {names::kHOSwitcher, &E::m_HOSwitcherFlight, "MultiFlight invoked on HO switchers to indicate a hint."},
        {names::kMGSwitcher, &E::m_MGSwitcherFlight, "MultiFlight invoked on Minigame switchers to indicate a hint."},
        {names::kLocationSwitcher, &E::m_LocationSwitcherFlight,
         "MultiFlight invoked on Location switchers to indicate a hint."},
        {names::kZoomSwitcher, &E::m_ZoomSwitcherFlight, "MultiFlight invoked on Zoom switchers to indicate a hint."},
    };
    for (const auto& flight : flights)
        fields.NestedField("", flight.name.c_str(), effects, flight.member)
            .Category(names::kMultiFlights.c_str())
            .Description(flight.description);
}

// Fields 21 to 25: the recharge animations and the buttons.
void DeclareButtons(FieldTable<CHintSystem>& fields) {
    using C = CHintSystem;
    fields.Field(names::kRechargeHintAnimation.c_str(), &C::m_RechargeHintAnimation)
        .Description("Animation played to indicate the recharging of the hint button.");
    fields.Field(names::kRechargeHintAnimations.c_str(), &C::m_RechargeHintAnimations)
        .Description("Animation played to indicate the recharging of the hint button.");
    fields.Field(names::kHintButton.c_str(), &C::m_HintButton)
        .Description("Select a button which will release a hint.");
    fields.Field(names::kInactiveHintButton.c_str(), &C::m_InactiveHintButton)
        .Description(
            "Object representing inactive hint button that will be displayed if hint was disabled in difficulty "
            "options.");
    fields.Field("Navigate button", &C::m_NavigateButton).Description("Select a button which will release a hint.");
}

// Fields 26 to 29: the floating effect and the comment.
void DeclareFloatingEffect(FieldTable<CHintSystem>& fields, HintEffectsMember effects) {
    using E = CHintEffects;
    fields.NestedField("", names::kFloatingHintEffect.c_str(), effects, &E::m_FloatingHintEffect)
        .Description(
            "When selected, the hint effects will fly through the screen from hint button to the highlighted object.");
    fields.NestedField("", names::kFloatingHintEffectSpeed.c_str(), effects, &E::m_FloatingHintEffectSpeed)
        .Description("Animation speed of flying hint effect.");
    fields.NestedField("", names::kFloatingHintEffectMinTime.c_str(), effects, &E::m_FloatingHintEffectMinTime)
        .Description("Lower bound of flight animation time for flying hint effect.");
    fields.NestedField("", names::kCommentShowTime.c_str(), effects, &E::m_CommentShowTime)
        .Description("The amount of time before the comment related to the hint is automatically hidden.");
}

void DeclareHintEvent(FieldTable<CHintSystem>& fields, const std::string& name, const char* description) {
    fields.Plain("Events", name.c_str(), kFieldDropDown)
        .Category("Events")
        .Description(description)
        .DropDown(&ActionClassDropDownProvider);
}

// Fields 30 to 42: the compass, the start marker, the cooldown, the state
// and the events.
void DeclareStateAndEvents(FieldTable<CHintSystem>& fields) {
    using C = CHintSystem;
    fields.Field(names::kHintCompass.c_str(), &C::m_HintCompass).Description("Compass pointing to hint target");
    fields.Field("Hint Start Marker", &C::m_HintStartMarker);
    fields.Field("Min Hint Cooldown", &C::m_MinHintCooldown);
    fields.Field("Use ZoomSwitcher Hint Images", &C::m_UseZoomSwitcherHintImages)
        .Category("Compatibility Options")
        .Description(
            "If set Multiflight Hint will use Hint Images defined in ZoomSwitchers (The same mechanism as in "
            "HierarchySwitchers).");
    fields.Field("Hint Time On Leave", &C::m_HintTimeOnLeave, kFieldFlag1);
    fields.Field("HintSystemEnabled", &C::m_HintSystemEnabled, kFieldFlag1);
    fields.Field("GlimmeringBlocker", &C::m_GlimmeringBlocker, kFieldFlag1);
    fields.Field(names::kRechargeHintScenario.c_str(), &C::m_RechargeHintScenario, kFieldFlag1);
    DeclareHintEvent(fields, names::kHintUsedUp, "");
    DeclareHintEvent(fields, names::kHintNotUsedUp,
                     "This event is fired when hint gets invoked but NOT used up (is not recharging after use).");
    DeclareHintEvent(fields, names::kHintInvoked, "");
    DeclareHintEvent(fields, names::kHintLoadingFinished, "");
    fields.Field("CurrentHintAnimation", &C::m_CurrentHintAnimation, kFieldFlag1);
}

// OnLoad steps 4 to 6: the buttons' clicks and the recharge's end.
void ConnectButtons(CHintSystem& hints) {
    const std::shared_ptr<CRttiClass> self = hints.GetSelf();
    if (std::shared_ptr<CWidget> button = hints.GetHintButton(); button && !hints.IsInToolHierarchy())
        button->ConnectUniqueTriggerTo("OnClick", self, "ShowHint");
    if (std::shared_ptr<CWidget> navigate = hints.m_NavigateButton.lock())
        navigate->ConnectUniqueTriggerTo("OnClick", self, "OnNavButtonClicked");
    if (std::shared_ptr<CAnimationObject> animation = hints.GetCurrentRechargeAnimation()) {
        animation->SetKeepAnimation(true);
        animation->ConnectUniqueTriggerTo("OnEnd", self, "LoadHintAnimationFinished");
    }
}

// OnLoad step 7: a recharge the save interrupted.
void RestoreRecharge(CHintSystem& hints) {
    std::shared_ptr<CWidget> button = hints.GetHintButton();
    if (!button || button->IsInputEnabled() || !button->IsVisible()) return;
    // The game was saved while the button recharged. The recharge starts
    // again in full; the actions of the hint that was used up ran when it
    // was used and do not run again. The save brings the old run back
    // playing, and a playing animation refuses Play, so it is stopped
    // first. When no new recharge can start (cheats, a recharge time below
    // the threshold) the old run goes on and its end gives the button back.
    if (hints.GetHintRechargeTime() >= CHintSystem::kMinRechargeTime) {
        std::shared_ptr<CAnimationObject> saved = hints.GetCurrentRechargeAnimation();
        if (saved && saved->IsPlaying()) saved->Stop();
        hints.StartRechargeAnimation(false);
        hints.SetHintButtonInput(false);
    }
    if (std::shared_ptr<CAnimationObject> animation = hints.GetCurrentRechargeAnimation()) {
        animation->SetKeepAnimation(false);
        animation->FastForward();
        animation->SetKeepAnimation(true);
    }
}

// OnLoad step 9: the difficulty values follow the player's changes.
void ConnectDifficultySettings(CHintSystem& hints) {
    std::shared_ptr<CProject> project = hints.GetHintProject();
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return;
    if (!settings->TryConnectUniqueTriggerTo("OnDifficultySettingsChanged", hints.GetSelf(),
                                             "OnDifficultySettingsUpdate"))
        LogError(__FILE__, __LINE__, "zk::CHintSystem::OnLoad", 1,
                 "HintSystem - Failed to connect trigger 'OnDifficultySettingsChanged' to 'OnDifficultySettingsUpdate' "
                 "event");
}

}  // namespace

bool CHintSystem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHintSystem;
    FieldTable<C> fields(type);
    DeclareEffectScenarios(fields, &C::m_HintEffects);
    DeclareEffectFlights(fields, &C::m_HintEffects);
    DeclareButtons(fields);
    DeclareFloatingEffect(fields, &C::m_HintEffects);
    DeclareStateAndEvents(fields);
    DeclareFunction(type, "ShowHint", &C::ShowHint);
    DeclareFunction(type, "ForceShowHint", &C::ForceShowHint);
    DeclareFunction(type, "Enable", &C::Enable);
    DeclareFunction(type, "Disable", &C::Disable);
    DeclareFunction(type, "LoadHintAnimationFinished", &C::LoadHintAnimationFinished);
    DeclareFunction(type, "OnNavButtonClicked", &C::OnNavButtonClicked);
    DeclareFunction(type, "StartHintButtonWaitState", &C::StartHintButtonWaitState);
    DeclareFunction(type, "EndHintButtonWaitState", &C::EndHintButtonWaitState);
    DeclareFunction(type, "OnDifficultySettingsUpdate", &C::OnDifficultySettingsUpdate);
    for (const std::string* trigger :
         {&names::kHintUsedUp, &names::kHintNotUsedUp, &names::kHintInvoked, &names::kHintLoadingFinished})
        DeclareTrigger<void (*)()>(type, trigger->c_str());
    return true;
}

CHintSystem::CHintSystem() : m_HintEffects(*this), m_SearchLogic(std::make_shared<CPAHintLogic>()) {}
CHintSystem::~CHintSystem() = default;

// --- The singleton and the custom seed ---

std::shared_ptr<CHintSystem> CHintSystem::GetInstance() { return g_LoadedHintSystem.lock(); }
void CHintSystem::SetCustomSeed(int64_t seed) { g_CustomSeed = seed; }
int64_t CHintSystem::GetCustomSeed() { return g_CustomSeed; }
bool CHintSystem::IsCustomSeedMode() { return g_CustomSeedMode; }
void CHintSystem::StoreSearchSeed(int64_t seed) { g_CustomSeed = seed; }

bool CHintSystem::SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintData>>& hints) {
    hints.clear();
    LogMessage(__FILE__, __LINE__, "zk::CHintSystem::SearchHintWithCustomSeed", 1, "Searching for hint with %ld seed",
               static_cast<long>(g_CustomSeed));
    g_CustomSeedMode = true;
    // The seed's low 32 bits start the engine's generator, so the search's
    // own draws (and everything else seeded here) repeat from run to run.
    SRand(static_cast<uint32_t>(g_CustomSeed));
    const bool found = m_SearchLogic && m_SearchLogic->SearchHint(GetSearchRoot(), true, hints, true, false, nullptr);
    g_CustomSeedMode = false;
    return found;
}

// --- Loading ---

void CHintSystem::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (IsInToolHierarchy()) RegisterMechanicsSound(kHintMechanicsSound);
}

void CHintSystem::OnLoad() {
    CHierarchyObject::OnLoad();
    OnDifficultySettingsUpdate();
    ConvertScenariosToAnimations();
    g_LoadedHintSystem = rtti_pointer_cast<CHintSystem>(GetSelf());
    ConnectButtons(*this);
    RestoreRecharge(*this);
    const bool playing = GetHierarchyRaw() && !IsInToolHierarchy();
    if (playing && GetHintButton()) m_HintLimit = rtti_pointer_cast<CHintButtonWithCounter>(GetHintButton()) != nullptr;
    if (playing) ConnectDifficultySettings(*this);
}

void CHintSystem::OnDifficultySettingsUpdate() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return;
    const SDifficultyParameters& parameters = profile->GetDifficultyParameters();
    m_GlimmeringInterval = parameters.GlimmerInterval;
    m_HintRechargeTime = parameters.HintTime;
    m_HORechargeTime = parameters.HOHintTime;
    m_GlimmeringEnabled = parameters.GlimmeringEnabled;
    if (std::shared_ptr<CWidget> button = GetHintButton()) button->SetVisible(parameters.HintAndSkipEnabled);
    if (std::shared_ptr<CWidget> inactive = GetInactiveHintButton())
        inactive->SetVisible(!parameters.HintAndSkipEnabled);
}

void CHintSystem::ConvertScenariosToAnimations() {
    std::shared_ptr<CScenario> scenario = m_RechargeHintScenario.lock();
    if (!scenario) return;
    if (m_RechargeHintAnimation.lock()) {
        LogError(__FILE__, __LINE__, "zk::CHintSystem::ConvertScenariosToAnimations", 0,
                 "HUD: Cannot convert Hint Load Scenario to animation. Skip Hint Load animation already exists.");
        return;
    }
    std::shared_ptr<CAnimationObject> animation = CAnimationObject::CreateBeside(*scenario);
    if (!animation) {
        LogError(__FILE__, __LINE__, "zk::CHintSystem::ConvertScenariosToAnimations", 0,
                 "HUD: Cannot create Hint Load animation.");
        return;
    }
    m_RechargeHintAnimation = animation;
    FirePropertyChange(GetStaticTypeInfo()->FindPrefixedField(names::kRechargeHintAnimation, ""));
    animation->MoveTo(scenario->GetObjectSelf());
    animation->SetScenario(scenario);
    m_RechargeHintScenario.reset();
}

// --- Locations and the frame ---

void CHintSystem::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (!(m_HintTimeOnLeave > 0.0f) || !(GetHintRechargeTime() - m_HintTimeOnLeave > 0.0f)) return;
    std::shared_ptr<CAnimationObject> animation = GetCurrentRechargeAnimation();
    if (!animation || animation->IsPlaying()) return;
    // The recharge goes on where it was when the player left the last
    // location.
    StartRechargeAnimation(false);
    SetHintButtonInput(false);
    animation->SetCurrentTime(m_HintTimeOnLeave);
}

void CHintSystem::LeaveLocation() {
    CHierarchyObject::LeaveLocation();
    if (std::shared_ptr<CAnimationObject> animation = GetCurrentRechargeAnimation())
        m_HintTimeOnLeave = animation->GetCurrentTime();
    m_GlimmerQueue.clear();
}

void CHintSystem::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    m_HintEffects.Update(timeStep);
    UpdateGlimmering(timeStep);
}

bool CHintSystem::IsBusy(float& remainingTime) {
    if (m_HintEffects.HasDelayedPlays()) return true;
    return CHierarchyObject::IsBusy(remainingTime);
}

void CHintSystem::FastForward() {
    CHierarchyObject::FastForward();
    // Every waiting play starts now.
    if (m_HintEffects.HasDelayedPlays()) m_HintEffects.Update(FLT_MAX);
}

bool CHintSystem::Validate(const HierarchyObjectPtr& object) {
    const CHintEffects& effects = m_HintEffects;
    for (const reference_ptr<CHierarchyObject>* field :
         {&effects.m_AEHintScenario, &effects.m_FlyToLocationSwitcherScenario, &effects.m_GlimmeringScenario,
          &effects.m_HOHintScenario, &effects.m_ItemHintScenario, &effects.m_ItemInInvHintScenario,
          &effects.m_HOSwitcherHintScenario, &effects.m_MGSwitcherHintScenario, &effects.m_LocationSwitcherHintScenario,
          &effects.m_ZoomSwitcherHintScenario}) {
        std::shared_ptr<CHierarchyObject> scenario = field->lock();
        if (!scenario || rtti_pointer_cast<CScenarioEx>(scenario)) continue;
        LogError(__FILE__, __LINE__, "zk::CHintSystem::Validate", 0, "%s: %s (%s)",
                 "HintSystem - Scenario used should be of type ScenarioEx", scenario->GetPath().c_str(),
                 MORL_GUID::ToString(*scenario->GetGuid()).c_str());
    }
    return CHierarchyObject::Validate(object);
}

void CHintSystem::Uninitialize() {
    m_FoundHints.clear();
    m_SearchLogic.reset();
    CHierarchyObject::Uninitialize();
}

}  // namespace zk
