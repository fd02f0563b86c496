// CMorphingObject: its fields, its show and hide cycle and its collection.

#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Scenario.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <string>

namespace zk {

namespace {

// The three timers of the cycle and the methods they call.
const std::string kMorphShowTimer = "ShowTimer";
const std::string kMorphHideTimer = "HideTimer";
const std::string kMorphAfterHideTimer = "AfterHideTimer";
const std::string kMorphShowEvent = "ShowEvent";
const std::string kMorphHideEvent = "HideEvent";
const std::string kMorphAfterHideEvent = "AfterHideEvent";
const std::string kMorphOnCollect = "OnCollect";

// Click kinds that collect: the left button and a touch.
constexpr int32_t kMorphLeftClick = 0;
constexpr int32_t kMorphTouchClick = 3;
// The fade-out of a collected object without a collect scenario.
constexpr float kMorphCollectFadeOut = 0.5f;
// One step of the 15-bit random source as a fraction: 2^-15.
constexpr float kMorphRandomScale = 1.0f / 32768.0f;

}  // namespace

ZK_RTTI_IMPLEMENT(CMorphingObject, CPanel, 0)

bool CMorphingObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMorphingObject;
    FieldTable<C> fields(type);
    fields.Bit("Use simple fading", &C::m_BoolFields, kUseSimpleFadingBit);
    fields.Bit("Collected", &C::m_BoolFields, kCollectedBit, kFieldFlag1);
    fields.Field("Show scenario", &C::m_ShowScenario);
    fields.Field("Collect scenario", &C::m_CollectScenario);
    fields.Field("Fading time", &C::m_FadingTime);
    fields.Field("Min hidden time", &C::m_MinHiddenTime);
    fields.Field("Max hidden time", &C::m_MaxHiddenTime);
    fields.Field("Min showed time", &C::m_MinShowedTime);
    fields.Field("Max showed time", &C::m_MaxShowedTime);
    fields.Field("Group ID", &C::m_GroupID);
    fields.Field("This MO Achievement", &C::m_ThisMOAchievement);
    fields.Category("Events");
    fields.Plain("Events", kMorphOnCollect.c_str(), kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, kMorphShowEvent.c_str(), &C::ShowEvent);
    DeclareFunction(type, kMorphHideEvent.c_str(), &C::HideEvent);
    DeclareFunction(type, kMorphAfterHideEvent.c_str(), &C::AfterHideEvent);
    return true;
}

CMorphingObject::CMorphingObject() noexcept { m_BoolFields |= kUseSimpleFadingBit; }
CMorphingObject::~CMorphingObject() = default;

// --- Loading and the group registry ---

void CMorphingObject::OnLoad() {
    CPanel::OnLoad();
    SMorphingGroups& groups = GetMorphingGroups();
    ++groups.GroupObjectCounts[m_GroupID];
    m_InGroupCount = true;
    // Objects of an editor's hierarchy are counted but take no part in play.
    if (IsHierarchyLocked()) return;
    std::shared_ptr<CMorphingObject> self = rtti_pointer_cast<CMorphingObject>(GetSelf());
    groups.GroupMembers[m_GroupID].push_back(self);
    if (std::shared_ptr<CMorphingObjectsManager> manager = FindGroupManager(m_GroupID)) manager->RegisterObject(self);
}

void CMorphingObject::Uninitialize() {
    CPanel::Uninitialize();
    // Only a loaded object was counted: one made in place (by a tool, say)
    // must not lower its group's count.
    if (!m_InGroupCount) return;
    m_InGroupCount = false;
    SMorphingGroups& groups = GetMorphingGroups();
    --groups.GroupObjectCounts[m_GroupID];
    const auto members = groups.GroupMembers.find(m_GroupID);
    if (members == groups.GroupMembers.end()) return;
    std::vector<std::weak_ptr<CMorphingObject>>& list = members->second;
    // Compared by owner, so that the entries are found even when the
    // object's own pointers have expired on its way out.
    const std::weak_ptr<CRttiClass>& self = GetWeakSelf();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&self](const std::weak_ptr<CMorphingObject>& entry) {
                                  return !entry.owner_before(self) && !self.owner_before(entry);
                              }),
               list.end());
}

// --- The cycle ---

void CMorphingObject::EnterLocation() {
    CPanel::EnterLocation();
    if (IsCollected()) return;
    // The weights are the minimum plus half the maximum of each phase.
    const float hiddenWeight = m_MinHiddenTime + 0.5f * m_MaxHiddenTime;
    const float shownWeight = m_MinShowedTime + 0.5f * m_MaxShowedTime;
    const float u = DrawFraction();
    if (u > hiddenWeight / (shownWeight + hiddenWeight)) {
        SetNoInput(false);
        SnapShown();
        SetTimer(kMorphHideTimer, kMorphHideEvent, DrawFraction() * m_MaxShowedTime, false, false, false);
    } else {
        SetNoInput(true);
        SnapHidden();
        SetTimer(kMorphShowTimer, kMorphShowEvent, DrawFraction() * m_MaxHiddenTime, false, false, false);
    }
}

void CMorphingObject::ShowEvent() {
    SetNoInput(false);
    const float transition = BeginShow();
    // The shown phase counts from the end of the show transition.
    const float shown = m_MinShowedTime + DrawFraction() * (m_MaxShowedTime - m_MinShowedTime);
    SetTimer(kMorphHideTimer, kMorphHideEvent, shown + transition, false, false, false);
}

void CMorphingObject::HideEvent() {
    // Input stays on: the object can be collected on its way out.
    const float transition = BeginHide();
    SetTimer(kMorphAfterHideTimer, kMorphAfterHideEvent, transition, false, false, false);
}

void CMorphingObject::AfterHideEvent() {
    SetNoInput(true);
    const float hidden = m_MinHiddenTime + DrawFraction() * (m_MaxHiddenTime - m_MinHiddenTime);
    SetTimer(kMorphShowTimer, kMorphShowEvent, hidden, false, false, false);
}

void CMorphingObject::LeaveLocation() {
    // The panel's own leave does nothing; a collected object stays as it is.
    if (IsCollected()) return;
    StopCycle();
    SetNoInput(true);
    SnapHidden();
}

// --- Input ---

void CMorphingObject::MouseClick(int32_t kind, const vec2& position) {
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CPanel::MouseClick(kind, position);
    if (kind == kMorphLeftClick || kind == kMorphTouchClick) Collect();
}

void CMorphingObject::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kPickGamepadAction);
}

bool CMorphingObject::OnGamepadAction(int32_t action) {
    if (action != kPickGamepadAction) return false;
    Collect();
    return true;
}

// --- Collecting ---

void CMorphingObject::Collect() {
    // Input can reach a collected object (the pad ignores "No Input"): it
    // counts once.
    if (IsCollected()) return;
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    StopCycle();
    SnapShown();
    std::shared_ptr<CMorphingObject> self = rtti_pointer_cast<CMorphingObject>(keepAlive);
    // The manager reacts before the object's own events.
    if (std::shared_ptr<CMorphingObjectsManager> manager = FindGroupManager(m_GroupID)) manager->ObjectCollected(self);
    FireActions(kMorphOnCollect);
    SetNoInput(true);
    if (std::shared_ptr<CScenario> scenario = m_CollectScenario.lock())
        scenario->Play();
    else
        FadeOut(kMorphCollectFadeOut);
    SetCollected(true);
    if (std::shared_ptr<CEventAchievement> achievement = m_ThisMOAchievement.lock())
        achievement->Collect(GetObjectSelf());
}

bool CMorphingObject::IsCounted() const {
    if (IsCollected()) return true;
    std::shared_ptr<CEventAchievement> achievement = m_ThisMOAchievement.lock();
    return achievement && achievement->IsObjectListed(rtti_pointer_cast<IHierarchyObject>(GetSelf()));
}

bool CMorphingObject::IsCollected() const { return (m_BoolFields & kCollectedBit) != 0; }

void CMorphingObject::SetCollected(bool collected) {
    if (collected)
        m_BoolFields |= kCollectedBit;
    else
        m_BoolFields &= ~kCollectedBit;
}

bool CMorphingObject::UsesSimpleFading() const { return (m_BoolFields & kUseSimpleFadingBit) != 0; }

// --- The looks ---

void CMorphingObject::StopCycle() {
    KillTimer(kMorphShowTimer);
    KillTimer(kMorphHideTimer);
    KillTimer(kMorphAfterHideTimer);
    if (std::shared_ptr<CScenario> scenario = m_ShowScenario.lock()) scenario->Stop();
    // Ends a running fade where it stands.
    ReleaseFader();
}

std::shared_ptr<CScenario> CMorphingObject::GetCycleScenario() const {
    return UsesSimpleFading() ? nullptr : m_ShowScenario.lock();
}

void CMorphingObject::SnapShown() {
    if (std::shared_ptr<CScenario> scenario = GetCycleScenario()) {
        scenario->PlayForward();
        scenario->FastForward();
        return;
    }
    SetAlpha(1.0f);
    // A finished fade-out hides the widget: the shown look needs it back.
    if (!IsVisibleLocal()) Show();
}

void CMorphingObject::SnapHidden() {
    if (std::shared_ptr<CScenario> scenario = GetCycleScenario()) {
        scenario->PlayBackward();
        scenario->FastForward();
        return;
    }
    SetAlpha(0.0f);
}

float CMorphingObject::BeginShow() {
    if (std::shared_ptr<CScenario> scenario = GetCycleScenario()) {
        scenario->PlayForward();
        return scenario->GetDuration() - scenario->GetCurrentTime();
    }
    FadeIn(m_FadingTime);
    // The fader disables the widget, which would swallow the clicks that
    // collect it during the transition.
    SetEnabled(true);
    return m_FadingTime;
}

float CMorphingObject::BeginHide() {
    if (std::shared_ptr<CScenario> scenario = GetCycleScenario()) {
        scenario->PlayBackward();
        return scenario->GetCurrentTime();
    }
    FadeOut(m_FadingTime);
    SetEnabled(true);
    return m_FadingTime;
}

float CMorphingObject::DrawFraction() { return static_cast<float>(Rand()) * kMorphRandomScale; }

}  // namespace zk
