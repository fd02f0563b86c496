// The HO minigame base: its stored state, the start, pause, resume, win,
// cancel and leave steps that keep that state coherent, the scene hidden
// behind a running game, the play and active time, the achievement reports
// of the category Minigame and the instance's items it hands out.
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/GameObjects/HO/HoMinigameConfig.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHoMinigameBase, CWidget, 4)

namespace {
std::weak_ptr<CTriggerDef> g_hoMinigameOnWin;
std::weak_ptr<CTriggerDef> g_hoMinigameOnCancel;
}  // namespace

bool CHoMinigameBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHoMinigameBase;
    FieldTable<C> fields(type);
    fields.Field("Minigame Active", &C::m_MinigameActive, kFieldFlag1);
    fields.Field("Minigame Paused", &C::m_MinigamePaused, kFieldFlag1);
    fields.Field("First Enter", &C::m_FirstEnter, kFieldFlag1);
    fields.Field("Was Paused On Leave", &C::m_WasPausedOnLeave, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    fields.Field("Background Object", &C::m_BackgroundObject);
    fields.Field("Config Object", &C::m_ConfigObject);
    fields.Field("HO Instance", &C::m_HOInstance, kFieldFlag1);
    fields.Field("PlayTime", &C::m_PlayTime, kFieldFlag1);
    g_hoMinigameOnWin = DeclareTrigger<void (*)()>(type, "OnWin");
    g_hoMinigameOnCancel = DeclareTrigger<void (*)()>(type, "OnCancel");
    return true;
}

std::shared_ptr<CHOInstance> CHoMinigameBase::GetHoInstance() const { return m_HOInstance.lock(); }
std::shared_ptr<CHoMinigameBackground> CHoMinigameBase::GetBackground() const { return m_BackgroundObject.lock(); }
std::shared_ptr<CHoMinigameConfig> CHoMinigameBase::GetConfig() const { return m_ConfigObject.lock(); }

bool CHoMinigameBase::IsMinigameShown() const {
    if (std::shared_ptr<CHoMinigameBackground> background = GetBackground()) return background->IsMinigameShown();
    return IsVisibleLocal();
}

void CHoMinigameBase::ShowMinigame() {
    if (std::shared_ptr<CHoMinigameBackground> background = GetBackground())
        background->ShowMinigame();
    else
        SetVisible(true);
    m_WasPausedOnLeave = false;
}

void CHoMinigameBase::HideMinigame() {
    if (std::shared_ptr<CHoMinigameBackground> background = GetBackground())
        background->HideMinigame(false);
    else
        SetVisible(false);
}

void CHoMinigameBase::SetHoSceneVisible(bool visible, const std::shared_ptr<CHoMinigameBackground>& background) {
    if (!background || !background->IsHidingHoScene()) return;
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    if (!instance) return;
    instance->SetVisible(visible);
    std::shared_ptr<CHierarchyObject> root = instance->GetHoSceneRoot();
    if (std::shared_ptr<CWidget> widget = root ? rtti_pointer_cast<CWidget>(root->GetSelf()) : nullptr)
        widget->SetVisible(visible);
}

void CHoMinigameBase::HideHoScene() { SetHoSceneVisible(false, GetBackground()); }

void CHoMinigameBase::ShowHoScene() { SetHoSceneVisible(true, GetBackground()); }

int32_t CHoMinigameBase::GameTime() const {
    // The project is reached through the hierarchy, which does not change it.
    CHierarchyObject* node = CHierarchyObject::From(const_cast<CHoMinigameBase*>(this)->GetProject());
    std::shared_ptr<CProject> project = node ? rtti_pointer_cast<CProject>(node->GetSelf()) : nullptr;
    return project ? project->GetGameTime() : 0;
}

void CHoMinigameBase::UpdateActiveTime() {
    const int32_t now = GameTime();
    if (m_LastTimeSample == 0) m_LastTimeSample = now;
    m_ActiveTime += now - m_LastTimeSample;
    m_LastTimeSample = now;
}

void CHoMinigameBase::StartPlayClock() {
    StopPlayClock();
    m_PlayClockStart = GameTime();
}

void CHoMinigameBase::StopPlayClock() {
    if (m_PlayClockStart == -1) return;
    m_PlayTime += GameTime() - m_PlayClockStart;
    m_PlayClockStart = -1;
}

int32_t CHoMinigameBase::GetPlayTime() const {
    if (m_PlayClockStart < 0) return m_PlayTime;
    return m_PlayTime + GameTime() - m_PlayClockStart;
}

int32_t CHoMinigameBase::GetActiveTime() {
    if (m_MinigameActive && !m_MinigamePaused) UpdateActiveTime();
    return m_ActiveTime;
}

void CHoMinigameBase::Report(int32_t event, int32_t attribute) {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    std::shared_ptr<CHOInstance> current = inventory ? inventory->GetCurrentHoInstance() : nullptr;
    const HierarchyObjectPtr related = current ? rtti_pointer_cast<IHierarchyObject>(current->GetSelf()) : nullptr;
    const HierarchyObjectPtr self = rtti_pointer_cast<IHierarchyObject>(GetSelf());
    if (attribute == 0)
        NotifyAchievementEvent(self, event, EAchievementCategory::Minigame, related, -1.0f);
    else
        NotifyAchievementResult(self, event, attribute, EAchievementCategory::Minigame, related, -1.0f);
}

void CHoMinigameBase::OpenReport() {
    StartPlayClock();
    Report(EAchievementEvent::Enter, 0);
    Report(EAchievementEvent::Start, 0);
    m_ReportOpen = true;
}

void CHoMinigameBase::CloseReport(bool won) {
    StopPlayClock();
    Report(EAchievementEvent::Finish, won ? 0 : EAchievementEventAttribute::Cancel);
    Report(EAchievementEvent::Leave, 0);
    m_ReportOpen = false;
}

void CHoMinigameBase::EnterLocation() {
    CWidget::EnterLocation();
    // Nothing here unblocks zooming again: a game that asks for it keeps
    // its scene from zooming for good.
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    std::shared_ptr<CHoMinigameBackground> background = GetBackground();
    if (instance && background && background->IsBlockingHoZooming())
        if (std::shared_ptr<CBaseScene2D> scene = instance->FindParentScene()) scene->SetZoomingBlocked(true);
    m_LastTimeSample = GameTime();
    if (m_MinigameActive && !m_MinigamePaused && !m_ReportOpen) OpenReport();
}

void CHoMinigameBase::StartMinigame() {
    if (m_MinigameActive || m_Finished || !DoStartMinigame()) return;
    HideHoScene();
    OpenReport();
    m_LastTimeSample = GameTime();
    m_MinigameActive = true;
    ZK_LOG_WARNING(1, "HO Minigame '%s' activated !", GetName().c_str());
}

void CHoMinigameBase::PauseMinigame() {
    if (m_MinigamePaused || !m_MinigameActive || !DoPauseMinigame()) return;
    UpdateActiveTime();
    if (m_ReportOpen) CloseReport(false);
    ShowHoScene();
    m_MinigamePaused = true;
}

void CHoMinigameBase::ResumeMinigame() {
    if (!m_MinigamePaused || !m_MinigameActive || !DoResumeMinigame()) return;
    m_LastTimeSample = GameTime();
    if (!m_ReportOpen) OpenReport();
    HideHoScene();
    m_MinigamePaused = false;
}

void CHoMinigameBase::WinMinigame() {
    if (!m_MinigameActive) return;
    // Hiding can end with the background discarding itself and the game
    // under it; the rest of the win still runs on this object.
    const std::shared_ptr<CRttiClass> keep = GetSelf();
    const std::shared_ptr<CHoMinigameBackground> background = GetBackground();
    UpdateActiveTime();
    if (m_MinigamePaused) ResumeMinigame();
    CloseReport(true);
    m_MinigameActive = false;
    m_Finished = true;
    HideMinigame();
    SetHoSceneVisible(true, background);
    FireTrigger(g_hoMinigameOnWin.lock());
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    std::shared_ptr<CHOInventory> inventory = instance ? instance->GetHoInventory() : nullptr;
    // Only the scene the game belongs to is finished by it.
    if (inventory && inventory->GetCurrentHoInstance() == instance) inventory->FinishByReplacementGame();
}

void CHoMinigameBase::CancelMinigame() {
    if (!m_MinigameActive || m_Finished || m_Picking) return;
    const std::shared_ptr<CRttiClass> keep = GetSelf();
    if (m_MinigamePaused) ResumeMinigame();
    DoCancelMinigame();
    if (m_Finished || !m_MinigameActive) {
        ZK_LOG_ERROR(1, "Ho Minigame finished during cancel !!");
        return;
    }
    CloseReport(false);
    m_MinigameActive = false;
    m_Finished = true;
    FireTrigger(g_hoMinigameOnCancel.lock());
    ShowHoScene();
    HideMinigame();
}

bool CHoMinigameBase::DoSkipMinigame() {
    ZK_LOG_WARNING(1, "DoSkipMinigame not implemented in '%s' minigame class !", GetClassTypeInfo()->GetName().c_str());
    return false;
}

bool CHoMinigameBase::DoStartMinigame() {
    ZK_LOG_WARNING(1, "DoStartMinigame not implemented in '%s' minigame class !",
                   GetClassTypeInfo()->GetName().c_str());
    return false;
}

void CHoMinigameBase::ShowHintEffect() { ZK_LOG_ERROR(1, "ShowHintEffect not implemented in CHoMinigameBase"); }

void CHoMinigameBase::LeaveMinigame() {
    if (m_MinigameActive && m_ReportOpen) CloseReport(false);
    if (!m_MinigamePaused) {
        HideMinigame();
        m_WasPausedOnLeave = true;
    }
    if (m_MinigameActive && !m_MinigamePaused) UpdateActiveTime();
}

std::shared_ptr<CHOItemBase> CHoMinigameBase::GetRandomItemToFind() {
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    return instance ? instance->ChooseRandomItemToFind(false, nullptr, false) : nullptr;
}

std::shared_ptr<CHOItemBase> CHoMinigameBase::PickRandomItem() {
    m_Picking = true;
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    std::shared_ptr<CHOItemBase> item = instance ? instance->PickRandomItem() : nullptr;
    m_Picking = false;
    return item;
}

void CHoMinigameBase::CollectItem(const std::shared_ptr<CHOItemBase>& item) {
    m_Picking = true;
    if (item) item->PickItem();
    m_Picking = false;
}

bool CHoMinigameBase::IsInventoryPunishing() const {
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    std::shared_ptr<CHOInventory> inventory = instance ? instance->GetHoInventory() : nullptr;
    return inventory && inventory->IsPunished();
}

int32_t CHoMinigameBase::GetItemsLeftToFind() const {
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    return instance ? instance->GetItemsLeftToFind() : 0;
}

int32_t CHoMinigameBase::GetTotalItemsToFind() const {
    std::shared_ptr<CHOInstance> instance = GetHoInstance();
    return instance ? instance->GetRealItemsToFind() : 0;
}

}  // namespace zk
