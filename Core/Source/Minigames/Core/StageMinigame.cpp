// CStageMinigame: its registration with the legacy stage fields, the
// stages' start, end and skip, the relay of their animation events, the
// gamepad bindings and the hint.

#include "Core/Source/Minigames/Core/StageMinigame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CStageMinigame, CBaseMinigame, 0)

namespace {

// "Minigames", for the legacy names FindLegacyField maps onto it.
CFieldRef g_stageMinigamesField;

constexpr const char* kStageFinishedFunction = "MinigameHasFinished";
constexpr const char* kStageSwitchTrigger = "OnSwitchStage";
constexpr const char* kStageSwitchedTrigger = "OnSwitchedStageStarted";
// The kinds of gamepad binding the gamepad controllers take: switch on, off.
constexpr int32_t kStageGamepadActivate = 0;
constexpr int32_t kStageGamepadDeactivate = 1;

void DeclareStageEvents(FieldTable<CStageMinigame>& fields, const char* prefix) {
    for (size_t number = 1; number <= CStageMinigame::kStageEventCount; ++number) {
        const std::string event = prefix + std::to_string(number);
        fields.Plain("Events", event.c_str(), kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    }
}

// The stage's event of that kind ("OnStageStarted_", "OnStageFinished_")
// exists for the first five stages only.
void FireStageEvent(CStageMinigame& minigame, const char* prefix, size_t number) {
    if (number >= 1 && number <= CStageMinigame::kStageEventCount)
        minigame.FireActions(prefix + std::to_string(number));
}

}  // namespace

bool CStageMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStageMinigame;
    FieldTable<C> fields(type);
    if (CClassField* stages = fields.Field("Minigames", &C::m_Minigames).Get())
        g_stageMinigamesField.Assign(stages->GetSelf());
    fields.Field("Autostart next stage", &C::m_AutostartNextStage);
    fields.Field("Start and Finish all MG on Skip", &C::m_StartAndFinishAllOnSkip);
    fields.Field("No Skip in Active Stage", &C::m_NoSkipInActiveStage)
        .Description(
            "If set to true SkipGame method will not be called for active stage when Stage Minigame is "
            "skipped.");
    fields.Field("Use Stage Help texts", &C::m_UseStageHelpTexts)
        .Description("If set to true Help text from currently active stage will be used as minigame help text.");
    DeclareStageEvents(fields, "OnStageStarted_");
    DeclareStageEvents(fields, "OnStageFinished_");
    fields.Plain("Events", "OnShowHintWhenMGIsntActive", kFieldDropDown)
        .Category("Events")
        .DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, kStageFinishedFunction, &C::MinigameHasFinished);
    DeclareTrigger<void (*)()>(type, kStageSwitchedTrigger);
    DeclareTrigger<void (*)()>(type, kStageSwitchTrigger);
    return true;
}

CStageMinigame::~CStageMinigame() = default;

std::shared_ptr<CClassField> CStageMinigame::FindLegacyField(const std::string& name, const std::string& group,
                                                             bool& wholeValue) {
    if (group.empty())
        for (size_t number = 1; number <= kLegacyStageFieldCount; ++number)
            if (name == "Minigame " + std::to_string(number)) return g_stageMinigamesField.Get();
    return CBaseMinigame::FindLegacyField(name, group, wholeValue);
}

void CStageMinigame::EnterLocation() {
    CBaseMinigame::EnterLocation();
    for (const reference_ptr<CBaseMinigame>& reference : m_Minigames)
        if (std::shared_ptr<CBaseMinigame> stage = reference.lock()) stage->DisableEventReports();
}

void CStageMinigame::OnLoad() {
    CBaseMinigame::OnLoad();
    if (IsHierarchyLocked()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const reference_ptr<CBaseMinigame>& reference : m_Minigames) {
        std::shared_ptr<CBaseMinigame> stage = reference.lock();
        if (!stage) continue;
        stage->ConnectUniqueTriggerTo("OnAnimEnd", self, "OnAnimEnd");
        stage->ConnectUniqueTriggerTo("OnAnimStart", self, "OnAnimStart");
    }
}

int32_t CStageMinigame::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) {
    const int32_t answer = CBaseMinigame::GetGamepadInputTriggers(triggers, type);
    triggers.emplace_back(kStageGamepadActivate, kStageSwitchedTrigger);
    triggers.emplace_back(kStageGamepadDeactivate, kStageSwitchTrigger);
    return answer;
}

void CStageMinigame::RefreshHintState() {
    FireActions(FindActiveStage() ? "OnShowHint" : "OnShowHintWhenMGIsntActive");
}

void CStageMinigame::InitializeGame() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const reference_ptr<CBaseMinigame>& reference : m_Minigames) {
        std::shared_ptr<CBaseMinigame> stage = reference.lock();
        if (!stage) continue;
        stage->SetDontTouchHUD(true);
        stage->ConnectUniqueTriggerTo("Minigame finished", self, kStageFinishedFunction);
    }
}

void CStageMinigame::SkipGame() {
    bool handled = false;
    for (const reference_ptr<CBaseMinigame>& reference : m_Minigames) {
        std::shared_ptr<CBaseMinigame> stage = reference.lock();
        if (!stage || stage->IsFinished()) continue;
        if (!stage->IsActive() && m_StartAndFinishAllOnSkip) stage->LaunchGame();
        if (!stage->IsActive()) continue;
        if (m_NoSkipInActiveStage)
            stage->FinishGame();
        else
            stage->InvokeSkip();
        handled = true;
    }
    // Nothing ran to be skipped: no stage's end will come to end this one.
    if (!handled) FinishGame();
}

bool CStageMinigame::StartNextStage() {
    size_t number = 0;
    std::shared_ptr<CBaseMinigame> stage = FindPendingStage(number);
    if (!IsActive() || IsFinished() || IsSkipping() || FindActiveStage() || !stage) return false;
    FireStageEvent(*this, "OnStageStarted_", number);
    stage->DisableEventReports();
    if (m_UseStageHelpTexts) TakeStageHelpText(*stage);
    const bool switching = number > 1 && !m_AutostartNextStage;
    if (switching) FireTrigger(kStageSwitchTrigger);
    stage->LaunchGame();
    if (switching) FireTrigger(kStageSwitchedTrigger);
    return true;
}

void CStageMinigame::TakeStageHelpText(CBaseMinigame& stage) {
    std::shared_ptr<CHUD> hud = GetHUD();
    if (!hud) return;
    m_HelpText = stage.GetHelpText();
    hud->ShowMinigameHelp(m_HelpText);
}

void CStageMinigame::MinigameHasFinished(const SEventCallInfo& info) {
    std::shared_ptr<CBaseMinigame> sender = rtti_pointer_cast<CBaseMinigame>(info.sender);
    if (!sender) return;
    size_t number = 0;
    for (size_t index = 0; index < m_Minigames.size() && !number; ++index)
        if (m_Minigames[index].lock() == sender) number = index + 1;
    if (!number) return;
    FireStageEvent(*this, "OnStageFinished_", number);
    if (!IsSkipping() || m_StartAndFinishAllOnSkip) {
        size_t pendingNumber = 0;
        if (FindPendingStage(pendingNumber)) {
            if (!IsSkipping() && m_AutostartNextStage) StartNextStage();
            return;
        }
    }
    FinishGame();
}

std::shared_ptr<CBaseMinigame> CStageMinigame::FindPendingStage(size_t& number) const {
    for (size_t index = 0; index < m_Minigames.size(); ++index) {
        std::shared_ptr<CBaseMinigame> stage = m_Minigames[index].lock();
        if (stage && !stage->IsActive() && !stage->IsFinished()) {
            number = index + 1;
            return stage;
        }
    }
    number = 0;
    return nullptr;
}

std::shared_ptr<CBaseMinigame> CStageMinigame::FindActiveStage() const {
    for (const reference_ptr<CBaseMinigame>& reference : m_Minigames) {
        std::shared_ptr<CBaseMinigame> stage = reference.lock();
        if (stage && stage->IsActive()) return stage;
    }
    return nullptr;
}

}  // namespace zk
