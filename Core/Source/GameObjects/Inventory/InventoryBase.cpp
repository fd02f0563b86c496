// CInventoryBase: the bar's field table, its opening and closing with the
// auto-hide countdown, the lockers, the full hide, freezing, the remote drag
// that lets the player pull the bar, the frame update that drives the open
// progress, and loading (open behaviours, legacy field names).
#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"
#include "Core/Source/GameObjects/Inventory/SlotBase.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryBase, CLogicObject, 0)

CFieldRef CInventoryBase::s_SnapLeftField;
CFieldRef CInventoryBase::s_SnapRightField;

namespace {

// The bar's own mark in the chain's flag word.
constexpr uint32_t kInventoryBarBit = 0x400;
// Above this progress the bar counts as open for its slots.
constexpr float kOpenFlagThreshold = 0.01f;
// A remote drag released beyond this progress finishes opening.
constexpr float kDragOpenThreshold = 0.5f;

const char kSoundUp[] = "Inventory_up";
const char kSoundDown[] = "Inventory_down";
const char kOnInventoryClose[] = "OnInventoryClose";
const char kOnAccessChanged[] = "OnAccessChanged";
const char kSnapLeftName[] = "Snap To Object Left";
const char kSnapRightName[] = "Snap To Object Right";
const char kLegacySnapLeftName[] = "Resize Hook A";
const char kLegacySnapRightName[] = "Resize Hook B";

CFieldRef g_inventoryOpenBehaviorField;

void RememberInventoryField(const FieldDeclaration& declaration, CFieldRef& ref) {
    if (CClassField* field = declaration.Get()) ref.Assign(field->GetSelf());
}

void DeclareInventoryBaseFunctions(const ClassTypeInfoPtr& type) {
    using C = CInventoryBase;
    DeclareFunction(type, "SlideForward", &C::SlideForward);
    DeclareFunction(type, "SlideBackward", &C::SlideBackward);
    DeclareFunction(type, "Open", &C::Open);
    DeclareFunction(type, "Close", &C::Close);
    DeclareFunction(type, "TimedOpen", &C::TimedOpen);
    DeclareFunction(type, "NotifyOnMouseEnter", &C::NotifyOnMouseEnter);
    DeclareFunction(type, "NotifyOnMouseLeave", &C::NotifyOnMouseLeave);
    DeclareFunction(type, "UpdateGamepadContextWidget", &C::UpdateGamepadContextWidget);
    DeclareFunction(type, "RefreshResizing", &C::RefreshResizing);
    DeclareFunction(type, "SlotsFadeEffect", &C::SlotsFadeEffect);
    DeclareFunction(type, "SlotsDelayedFadeEffect", &C::SlotsDelayedFadeEffect);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    DeclareFunction(type, "GetOpenProgress", &C::GetOpenProgress);
    DeclareFunction(type, "RemoteDragStart", &C::RemoteDragStart);
    DeclareFunction(type, "RemoteDragUpdate", &C::RemoteDragUpdate);
    DeclareFunction(type, "RemoteDragEnd", &C::RemoteDragEnd);
    DeclareTrigger<void (*)()>(type, "OnGamepadViewAction");
    DeclareTrigger<void (*)()>(type, "OnGamepadUseItemAction");
    DeclareTrigger<void (*)()>(type, kOnInventoryClose);
}

}  // namespace

CInventoryBase::CInventoryBase() noexcept { m_BoolFields |= kInventoryBarBit; }

bool CInventoryBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInventoryBase;
    FieldTable<C> fields(type);
    fields.Field("Slots panel", &C::m_SlotsPanel);
    fields.Field("Full Hide effect scenario", &C::m_FullHideScenario);
    fields.Field("Revert Full Hide effect scenario", &C::m_RevertFullHideScenario);
    fields.Field("Slots slide speed", &C::m_SlotsSlideSpeed);
    fields.Field("Slots distance", &C::m_SlotsDistance);
    fields.Field("Auto hide delay", &C::m_AutoHideDelay);
    fields.Field("Slide Left Button", &C::m_SlideLeftButton);
    fields.Field("Slide Right Button", &C::m_SlideRightButton);
    fields.Field("Can Be Closed", &C::m_CanBeClosed);
    fields.Field("Slide By One", &C::m_SlideByOne)
        .Description("If unchecked, inventory will be slided by the number of visible slots.");
    RememberInventoryField(
        fields.Plain("", "Open Behavior", kFieldDropDown).DropDown(&CInvOpenBehavior::CreateClassDropDown),
        g_inventoryOpenBehaviorField);
    fields.Field("Show effect scenario", &C::m_ShowEffectScenario);
    fields.Field("Hide effect scenario", &C::m_HideEffectScenario);
    fields.Field("Item Flight Root", &C::m_ItemFlightRoot);
    fields.Field("Static Item Flight Root", &C::m_StaticItemFlightRoot);
    RememberInventoryField(fields.Field(kSnapLeftName, &C::m_SnapToObjectLeft), s_SnapLeftField);
    RememberInventoryField(fields.Field(kSnapRightName, &C::m_SnapToObjectRight), s_SnapRightField);
    fields.Field("m_MouseOver", &C::m_MouseOver, kFieldFlag1);
    fields.Field("Counter", &C::m_Counter, kFieldFlag1);
    fields.Field("Slots Offset", &C::m_SlotsOffset, kFieldFlag1);
    fields.Field("Ref Slot", &C::m_RefSlot, kFieldFlag1);
    fields.Field("Time to hide", &C::m_TimeToHide, kFieldFlag1);
    fields.Field("Inventory Hidden", &C::m_InventoryHidden, kFieldFlag1);
    fields.Field("First Enter", &C::m_FirstEnter, kFieldFlag1);
    fields.Category("Events");
    for (const char* event : {"OnCollected", "OnGamepadGoodItemUse", "OnGamepadBadItemUse"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareInventoryBaseFunctions(type);
    return true;
}

// --- Guards ---

bool CInventoryBase::IsFastForwarding() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->IsFastForwarding();
}

bool CInventoryBase::IsInGameMenuActive() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project && project->IsInGameMenuActive();
}

bool CInventoryBase::IsOpenRefused() {
    return IsFastForwarding() || IsInGameMenuActive() || IsLocked() || m_Frozen || !m_CanBeClosed;
}

// --- Opening and closing ---

void CInventoryBase::Open() {
    if (!m_ForceOpen && IsOpenRefused()) return;
    if (m_Animating && m_Speed > 0.0f) {
        if (m_ForceOpen) ZK_LOG_WARNING(0, "Force Open called while Inventory is already opening. Skiping");
        return;
    }
    if (m_OpenProgress >= 1.0f) {
        m_Animating = false;
        m_Counter = false;
        m_TimeToHide = 0.0f;
        return;
    }
    m_OpenProgress = std::max(m_OpenProgress, 0.0f);
    m_Speed = m_OpenSpeed;
    m_Animating = true;
    m_Counter = false;
    m_TimeToHide = 0.0f;
    if (IsFastForwarding()) m_OpenProgress = 1.0f;
    PlayMechanicsSound(kSoundUp);
}

void CInventoryBase::TimedOpen() {
    if (IsOpenRefused()) return;
    if (m_OpenProgress < 1.0f) {
        Open();
        m_ClosePending = true;
        m_Counter = true;
        m_TimeToHide = m_AutoHideDelay;
        return;
    }
    // An open bar only has its running countdown restarted.
    if (m_Counter) m_TimeToHide = m_AutoHideDelay;
}

float CInventoryBase::SetOpenProgress(float progress) {
    if (IsOpenRefused()) return m_OpenProgress;
    m_Animating = false;
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress == m_OpenProgress) return m_OpenProgress;
    m_Speed = progress > m_OpenProgress ? m_OpenSpeed : -m_OpenSpeed;
    // A finished motion overshoots its end: leaving either end is heard.
    if (m_OpenProgress < 0.0f)
        PlayMechanicsSound(kSoundUp);
    else if (m_OpenProgress >= 1.0f)
        PlayMechanicsSound(kSoundDown);
    m_OpenProgress = progress;
    m_Counter = false;
    m_TimeToHide = 0.0f;
    ApplyOpenProgress(m_OpenProgress);
    return m_OpenProgress;
}

void CInventoryBase::ResumeOpenMotion() { m_Animating = true; }

void CInventoryBase::Close() {
    KillTimer(kSlotsFadeTimer);
    KillTimer(kUpdateContextTimer);
    FireTrigger(kOnInventoryClose);
    if (!m_ForceClose) {
        if (IsFastForwarding() || !m_CanBeClosed) return;
        if (IsInGameMenuActive()) return;
    }
    if (m_Animating && m_Speed < 0.0f) {
        if (m_ForceClose) ZK_LOG_WARNING(0, "Force Close called while Inventory is already closing. Skiping");
        return;
    }
    if (!IsLocked() && !CanAutoHide()) {
        m_ClosePending = true;
        m_Counter = true;
        m_TimeToHide = m_AutoHideDelay;
        return;
    }
    m_Counter = false;
    m_TimeToHide = 0.0f;
    m_Animating = false;
    m_ClosePending = false;
    if (m_OpenProgress <= 0.0f) return;
    m_Speed = -m_OpenSpeed;
    m_Animating = true;
    if (IsFastForwarding()) m_OpenProgress = 0.0f;
    PlayMechanicsSound(kSoundDown);
}

void CInventoryBase::ForceOpen() {
    m_ForceOpen = true;
    m_ForceClose = false;
    Open();
}

void CInventoryBase::ForceClose() {
    m_ForceOpen = false;
    m_ForceClose = true;
    Close();
}

bool CInventoryBase::CanAutoHide() { return !m_MouseOver && !IsAnySlotMoving() && !m_Frozen && m_CanBeClosed; }

void CInventoryBase::NotifyOnMouseEnter() {
    m_MouseOver = true;
    Open();
}

void CInventoryBase::NotifyOnMouseLeave() {
    m_MouseOver = false;
    Close();
}

void CInventoryBase::Freeze(bool freeze, bool asSlidIn) {
    if (freeze == m_Frozen) return;
    if (IsLocked() || !m_CanBeClosed) {
        m_Frozen = freeze;
        return;
    }
    m_Frozen = false;
    if (freeze && asSlidIn)
        TimedOpen();
    else
        Close();
    m_Frozen = freeze;
}

void CInventoryBase::ApplyOpenProgress(float progress) {
    m_IsOpen = progress > kOpenFlagThreshold;
    std::shared_ptr<CWidget> self = rtti_pointer_cast<CWidget>(GetSelf());
    // By index and without a copy: this runs every frame of a motion, and a
    // behaviour that reloads the bar may refill the list meanwhile.
    for (size_t i = 0; i < m_OpenBehaviors.size(); ++i) {
        std::shared_ptr<CInvOpenBehavior> behaviour = m_OpenBehaviors[i];
        if (behaviour) behaviour->Apply(progress, self);
    }
}

// --- Lockers ---

void CInventoryBase::LockInventory(const std::shared_ptr<CRttiClass>& locker) {
    // Nobody could ever unlock for an empty locker.
    if (!locker) return;
    DropExpiredLockers();
    for (const auto& listed : m_Lockers)
        if (listed.lock() == locker) return;
    m_Lockers.push_back(locker);
    ++m_HideCounter;
    ZK_LOG_MESSAGE(0, "hide counter set to %d", m_HideCounter);
}

void CInventoryBase::UnlockInventory(const std::shared_ptr<CRttiClass>& locker) {
    DropExpiredLockers();
    auto listed = std::find_if(m_Lockers.begin(), m_Lockers.end(), [&](const std::weak_ptr<CRttiClass>& entry) {
        return !entry.expired() && entry.lock() == locker;
    });
    if (listed == m_Lockers.end()) return;
    m_Lockers.erase(listed);
    --m_HideCounter;
    ZK_LOG_MESSAGE(0, "hide counter set to %d", m_HideCounter);
}

// A locker that went away without unlocking would keep the bar shut for
// good, since only the locker itself can unlock: it is dropped with a line.
void CInventoryBase::DropExpiredLockers() {
    for (auto entry = m_Lockers.begin(); entry != m_Lockers.end();) {
        if (!entry->expired()) {
            ++entry;
            continue;
        }
        entry = m_Lockers.erase(entry);
        m_HideCounter = std::max(m_HideCounter - 1, 0);
        ZK_LOG_WARNING(0, "Inventory locker gone without unlocking; hide counter set to %d", m_HideCounter);
    }
}

bool CInventoryBase::IsLocked() {
    DropExpiredLockers();
    return m_HideCounter > 0 || m_InventoryHidden;
}

// --- Full hide ---

void CInventoryBase::HideInventory() {
    const bool canBeClosed = m_CanBeClosed;
    m_CanBeClosed = true;
    ForceClose();
    Update(0.0f);
    m_CanBeClosed = canBeClosed;
    if (!m_InventoryHidden) PlayEffectScenario(m_FullHideScenario.lock());
    m_InventoryHidden = true;
    FireTrigger(kOnAccessChanged);
}

void CInventoryBase::RevealInventory() {
    Close();
    if (!m_CanBeClosed) ApplyOpenProgress(m_OpenProgress);
    if (m_InventoryHidden) {
        PlayEffectScenario(m_RevertFullHideScenario.lock());
        m_InventoryHidden = false;
        if (!m_CanBeClosed && m_ForceClose) {
            m_CanBeClosed = true;
            ForceOpen();
            Update(0.0f);
            m_CanBeClosed = false;
        }
    }
    FireTrigger(kOnAccessChanged);
}

// --- Effect scenarios ---

void CInventoryBase::PlayEffectScenario(const std::shared_ptr<CScenario>& scenario) {
    if (!scenario) return;
    if (m_EffectScenario) m_EffectScenario->Stop();
    scenario->ResetToStart();
    scenario->Play();
    m_EffectScenario = scenario;
}

void CInventoryBase::FinishEffectScenario() {
    if (m_EffectScenario) m_EffectScenario->FastForward();
}

// Shows the state of the progress in the show or hide scenario: played,
// set to its time and stopped again.
void CInventoryBase::ScrubEffectScenario() {
    std::shared_ptr<CScenario> show = m_ShowEffectScenario.lock();
    std::shared_ptr<CScenario> hide = m_HideEffectScenario.lock();
    if (!show || !hide) return;
    std::shared_ptr<CScenario> scenario = m_OpenProgress > 0.0f ? show : hide;
    if (!scenario->IsPlaying()) scenario->Play();
    const float time = scenario->ComputeDuration() * std::clamp(m_OpenProgress, 0.0f, 1.0f);
    scenario->SetTime(time);
    // Setting the time moves the tracks' clocks only; the values show now.
    scenario->ApplyTimeToTracks(time);
    scenario->Stop();
}

// --- Frame update ---

void CInventoryBase::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode()) return;
    RefreshSlideButtons();
    if (m_Counter && !m_Animating && CanAutoHide()) {
        m_TimeToHide -= timeStep;
        if (m_TimeToHide <= 0.0f) {
            Close();
            m_Counter = false;
        }
    }
    CountDownKeepOpenTime(timeStep);
    const bool moving = UpdateSlotRowMotion();
    // A close that waited for the pointer, once the slots are at rest.
    if (!moving && m_ClosePending && !m_MouseOver && !m_Counter) Close();
    if (m_Animating) StepMotion(timeStep);
    FollowSelectionWhileMoving(moving);
}

void CInventoryBase::StepMotion(float timeStep) {
    // Not clamped: a finished motion overshoots by at most one step, which
    // SetOpenProgress reads as having left that end.
    m_OpenProgress += m_Speed * timeStep;
    if ((m_Speed > 0.0f && m_OpenProgress >= 1.0f) || (m_Speed < 0.0f && m_OpenProgress <= 0.0f)) m_Animating = false;
    if (m_OpenProgress <= 0.0f && m_Speed < 0.0f) SetSlotsColor(color{1.0f, 1.0f, 1.0f, 1.0f});
    ScrubEffectScenario();
    ApplyOpenProgress(m_OpenProgress);
}

// --- Remote drag ---

bool CInventoryBase::IsRemoteDragRefused() { return !m_MoveBehavior || IsOpenRefused(); }

vec2 CInventoryBase::DragOffsetAt(const SDragGestureEventInfo* info) {
    return GetPositionAbsolute() - (info ? info->Position : vec2{0.0f, 0.0f});
}

float CInventoryBase::ProgressAtPointer(SDragGestureEventInfo* info) {
    if (!m_MoveBehavior || !info) return m_OpenProgress;
    return m_MoveBehavior->GetProgressAt(info->Position + m_DragOffset, rtti_pointer_cast<CWidget>(GetSelf()));
}

void CInventoryBase::RemoteDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>&) {
    if (IsRemoteDragRefused()) return;
    m_DragOffset = DragOffsetAt(info);
    m_DragJustStarted = true;
    m_Animating = false;
    m_Counter = false;
    m_TimeToHide = 0.0f;
    m_OpenProgress = ProgressAtPointer(info);
    ApplyOpenProgress(m_OpenProgress);
}

void CInventoryBase::RemoteDragUpdate(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>&) {
    if (IsRemoteDragRefused()) return;
    // The first update measures again: the start may come before the
    // pointer has settled on the bar.
    if (m_DragJustStarted) {
        m_DragOffset = DragOffsetAt(info);
        m_DragJustStarted = false;
    }
    m_Animating = false;
    m_OpenProgress = ProgressAtPointer(info);
    ApplyOpenProgress(m_OpenProgress);
}

void CInventoryBase::RemoteDragEnd(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>&) {
    if (IsRemoteDragRefused()) return;
    m_OpenProgress = ProgressAtPointer(info);
    ApplyOpenProgress(m_OpenProgress);
    if (m_OpenProgress > kDragOpenThreshold) {
        m_TimeToHide = m_AutoHideDelay;
        m_ClosePending = true;
        m_Counter = true;
        m_Speed = m_OpenSpeed;
    } else {
        m_ClosePending = false;
        m_Counter = false;
        m_TimeToHide = 0.0f;
        m_Speed = -m_OpenSpeed;
    }
    m_Animating = true;
}

// --- Loading and life cycle ---

std::shared_ptr<CClassField> CInventoryBase::FindLegacyField(const std::string& name, const std::string& group,
                                                             bool& wholeValue) {
    if (name == kLegacySnapLeftName) return s_SnapLeftField.Get();
    if (name == kLegacySnapRightName) return s_SnapRightField.Get();
    return CLogicObject::FindLegacyField(name, group, wholeValue);
}

void CInventoryBase::CollectOpenBehaviors(float& longest) {
    longest = CInvOpenBehavior::CollectActive(GetObjectSelf(), g_inventoryOpenBehaviorField.Get(), m_OpenBehaviors);
    m_MoveBehavior.reset();
    for (const std::shared_ptr<CInvOpenBehavior>& behaviour : m_OpenBehaviors)
        if (auto move = rtti_pointer_cast<CInvOpenBehaviorMove>(behaviour)) m_MoveBehavior = move;
}

void CInventoryBase::OnLoad() {
    CLogicObject::OnLoad();
    // A negative speed would slide the row the wrong way; the row keeps the
    // value as stored, the designer hears of it here.
    if (m_SlotsSlideSpeed < 0.0f)
        ZK_LOG_WARNING(0, "Inventory %s: \"Slots slide speed\" %f is negative", GetPath().c_str(),
                       static_cast<double>(m_SlotsSlideSpeed));
    float longest = 0.0f;
    CollectOpenBehaviors(longest);
    if (m_OpenBehaviors.empty()) return;
    if (!(longest > 0.0f)) longest = 1.0f;
    m_Animating = false;
    m_OpenSpeed = 1.0f / longest;
    m_OpenProgress = m_CanBeClosed ? 0.0f : 1.0f;
    m_Speed = -m_OpenSpeed;
    ApplyOpenProgress(m_OpenProgress);
}

void CInventoryBase::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsEditorMode()) return;
    RegisterMechanicsSound(kSoundUp);
    RegisterMechanicsSound(kSoundDown);
}

void CInventoryBase::Uninitialize() {
    m_Slots.clear();
    m_OpenBehaviors.clear();
    m_MoveBehavior.reset();
    m_EffectScenario.reset();
    CLogicObject::Uninitialize();
}

void CInventoryBase::DeclareTriggers() { CLogicObject::DeclareTriggers(); }

std::shared_ptr<CSlotBase> CInventoryBase::GetRefSlot() const { return m_RefSlot.lock(); }
std::shared_ptr<CPanel> CInventoryBase::GetSlotsPanel() const { return m_SlotsPanel.lock(); }

}  // namespace zk
