// The lock-pick stage's class definition, its target test and the steps of
// its life: prepared, active, solved, ended.

#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStage.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPick.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStageHintHook.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveLockPickStage, CHierarchyObject, 0)

namespace {

constexpr float kIpPi = 3.1415927f;
constexpr float kIpTwoPi = 6.2831855f;

constexpr const char* kIpStageEvents[] = {"OnDragStart", "OnDragEnd", "OnClick"};

// The drag area's triggers and the stage's methods they call.
struct SIpConnection {
    const char* trigger;
    const char* method;
};
constexpr SIpConnection kIpConnections[] = {
    {"OnSimpleTouchStart", "DragStart"},
    {"OnSimpleTouchUpdate", "DragUpdate"},
    {"OnSimpleTouchEnd", "DragEnd"},
    {"OnSimpleTouchCancel", "DragEnd"},
    {"OnClick", "Click"},
};

}  // namespace

bool CInteractiveLockPickStage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveLockPickStage;
    FieldTable<C> fields(type);
    fields.Field("Drag Area", &C::m_DragArea);
    fields.Field("Rotated Element", &C::m_RotatedElement);
    fields.Field("Target Angle", &C::m_TargetAngle, kFieldAngle).Precision(0).Step(1.0f);
    fields.Field("Target Angle Delta", &C::m_TargetAngleDelta, kFieldAngle).Precision(0).Step(1.0f);
    fields.Field("Click Angle", &C::m_ClickAngle, kFieldAngle).Precision(0).Step(1.0f);
    fields.Field("Click Rotation Time", &C::m_ClickRotationTime);
    fields.Field("Latch Scenario", &C::m_LatchScenario);
    fields.Field("Rotate Sound", &C::m_RotateSound, kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Rotate Sound Length", &C::m_RotateSoundLength);
    fields.Field("Stage Active", &C::m_StageActive, kFieldFlag1);
    for (const char* event : kIpStageEvents)
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "DragStart", &C::DragStart);
    DeclareFunction(type, "DragUpdate", &C::DragUpdate);
    DeclareFunction(type, "DragEnd", &C::DragEnd);
    DeclareFunction(type, "DragMoveStop", &C::DragMoveStop);
    DeclareFunction(type, "Click", &C::Click);
    DeclareFunction(type, "StageEnded", &C::StageEnded);
    DeclareFunction(type, "ClickAnimEnd", &C::ClickAnimEnd);
    DeclareFunction(type, "SolveStageEnd", &C::SolveStageEnd);
    DeclareFunction(type, "PlayDragRotateSound", &C::PlayDragRotateSound);
    return true;
}

CInteractiveLockPickStage::~CInteractiveLockPickStage() = default;

float CInteractiveLockPickStage::WrapAngle(float angle) {
    const float turns = (angle + kIpPi) / kIpTwoPi;
    return (turns - std::floor(turns)) * kIpTwoPi - kIpPi;
}

std::shared_ptr<CMinigameObject> CInteractiveLockPickStage::GetDragArea() const { return m_DragArea.lock(); }

std::shared_ptr<CWidget> CInteractiveLockPickStage::GetRotatedElement() const { return m_RotatedElement.lock(); }

std::shared_ptr<CScenario> CInteractiveLockPickStage::GetLatchScenario() const { return m_LatchScenario.lock(); }

bool CInteractiveLockPickStage::IsInTargetAngle() {
    const std::shared_ptr<CWidget> element = GetRotatedElement();
    if (!element) return true;
    const float difference = WrapAngle(m_TargetAngle - element->GetRotation());
    return std::fabs(difference) < m_TargetAngleDelta;
}

void CInteractiveLockPickStage::ConnectDragArea(CMinigameObject& area, bool connect) {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const SIpConnection& connection : kIpConnections) {
        if (connect)
            area.ConnectUniqueTriggerTo(connection.trigger, self, connection.method);
        else
            area.DisconnectTrigger(connection.trigger, self, connection.method);
    }
}

void CInteractiveLockPickStage::PrepareStage() {
    const std::shared_ptr<CMinigameObject> area = GetDragArea();
    if (!area) return;
    area->SetNoInput(false);
    area->SetDragDefaultRenderGroup(true);
    area->SetAllowSimpleTouch(true);
    ConnectDragArea(*area, true);
}

void CInteractiveLockPickStage::ActivateStage() {
    m_StageActive = true;
    if (IsInTargetAngle()) {
        // Ended at once: no hook is made, so none outlives the stage.
        EndStage();
        return;
    }
    if (!FindChild(kHintHookName)) CreateChild(CInteractiveLockPickStageHintHook::GetStaticTypeInfo(), kHintHookName);
}

void CInteractiveLockPickStage::EndStage() {
    m_StageActive = false;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (HierarchyObjectPtr hook = FindChild(kHintHookName); hook && hierarchy) hierarchy->DestroyObject(hook);
    if (const std::shared_ptr<CMinigameObject> area = GetDragArea()) {
        area->SetNoInput(true);
        ConnectDragArea(*area, false);
    }
    if (const std::shared_ptr<CWidget> element = GetRotatedElement()) element->RotateTo(m_TargetAngle, kEndTurnTime);
    float delay = kEndTurnTime;
    if (const std::shared_ptr<CScenario> latch = GetLatchScenario()) {
        latch->ComputeDuration();
        delay = std::max(kEndTurnTime, latch->GetDuration());
        latch->Play();
    }
    SetTimer("ending_stage", "StageEnded", delay, true, false, false);
}

void CInteractiveLockPickStage::StageEnded() {
    CHierarchyObject* owner = From(FindAncestor(CInteractiveLockPick::GetStaticTypeInfo()));
    std::shared_ptr<CInteractiveLockPick> lockPick =
        owner ? rtti_pointer_cast<CInteractiveLockPick>(owner->GetSelf()) : nullptr;
    if (!lockPick) return;
    lockPick->OnStageEnded(rtti_pointer_cast<CInteractiveLockPickStage>(GetSelf()));
}

void CInteractiveLockPickStage::SolveStage() {
    if (!m_StageActive) return;
    if (const std::shared_ptr<CWidget> element = GetRotatedElement())
        element->RotateTo(m_TargetAngle, m_ClickRotationTime);
    SetTimer("solving", "SolveStageEnd", m_ClickRotationTime, true, false, false);
}

void CInteractiveLockPickStage::SolveStageEnd() {
    if (m_StageActive) EndStage();
}

}  // namespace zk
