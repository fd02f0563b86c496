// The interactive-object base's class definition, its life cycle (launch,
// pause, finish, the state validation), location and zoom entries,
// creation and load (the hint hook child), the frame and the hints.
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseInteractiveObject, CGameObject, 0)

namespace {

constexpr const char* kInteractiveEvents[] = {"OnStart", "OnFinished", "OnShowHint"};
constexpr const char* kInteractiveTriggers[] = {"Minigame started", "Minigame stopped", "Minigame finished",
                                                "Minigame skipped"};
constexpr const char* kFinishingSound = "Minigame_Finishing";
constexpr const char* kSkippingSound = "Minigame_Skipping";
// The right mouse button drops the held piece.
constexpr int kInteractiveDropKey = 2;

}  // namespace

bool CBaseInteractiveObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseInteractiveObject;
    FieldTable<C> fields(type);
    fields.Field("Plays mechanics sounds", &C::m_PlaysMechanicsSounds);
    fields.Field("Should use up hint", &C::m_ShouldUseUpHint);
    for (const char* event : kInteractiveEvents)
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    // Run-time state, saved with the object.
    fields.Field("Active", &C::m_Active, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    DeclareFunction(type, "OnOpenDialog", &C::OnOpenDialog);
    for (const char* trigger : kInteractiveTriggers) DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

CBaseInteractiveObject::~CBaseInteractiveObject() {
    // The held piece goes first, while the rest of the object still stands.
    m_HoldObject.reset();
}

// --- Life cycle ---

void CBaseInteractiveObject::InitializeOnce() {
    if (m_Initialized) return;
    Initialize();
    m_FirstInitializationPending = false;
    m_Initialized = true;
}

void CBaseInteractiveObject::DoLaunch() {
    if (m_Active || m_Finished) return;
    InitializeOnce();
    m_Active = true;
    const CHierarchy* hierarchy = GetHierarchyRaw();
    LogMessage(__FILE__, __LINE__, "zk::CBaseInteractiveObject::DoLaunch", 4, "Starting '%s' on hierarchy '%s'",
               GetClassTypeInfo()->GetName().c_str(), hierarchy ? hierarchy->GetName().c_str() : "");
    Start();
    FireTrigger("Minigame started");
    FireActions("OnStart");
    m_FirstStartPending = false;
}

void CBaseInteractiveObject::Activate() {
    if (!IsEditorMode()) DoLaunch();
}

void CBaseInteractiveObject::Stop() {
    if (!m_Active || m_Finished) return;
    m_Active = false;
    DropHoldObject();
    FireTrigger("Minigame stopped");
    FireActions("OnPause");
}

void CBaseInteractiveObject::Finish() {
    if (!m_Active || m_Finished) return;
    m_Active = false;
    m_Finished = true;
    DropHoldObject();
    FireTrigger("Minigame finished");
    FireActions("OnFinished");
    if (m_PlaysMechanicsSounds) PlayMechanicsSound(kFinishingSound);
}

void CBaseInteractiveObject::OnStateValidated(bool valid) {
    CGameObject::OnStateValidated(valid);
    Skip();
    Finish();
}

void CBaseInteractiveObject::Reset() {
    LogWarning(__FILE__, __LINE__, "zk::CBaseInteractiveObject::Reset", 4,
               "Reset function not implemented in this object %s", GetName().c_str());
}

// --- Location and zoom ---

void CBaseInteractiveObject::EnterLocation() {
    CGameObject::EnterLocation();
    if (!m_Finished) InitializeOnce();
    if (!GetZoomContent()) ConnectDialogEvent();
}

void CBaseInteractiveObject::LeaveLocation() {
    CGameObject::LeaveLocation();
    DisconnectDialogEvent();
}

void CBaseInteractiveObject::OnZoomShowed() { ConnectDialogEvent(); }

void CBaseInteractiveObject::OnZoomClosed() { DisconnectDialogEvent(); }

std::shared_ptr<CZoomContent> CBaseInteractiveObject::GetZoomContent() { return FindZoomContent(); }

// --- Creation and loading ---

void CBaseInteractiveObject::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    // Only the tools list the sounds, so that a designer can give them files.
    if (IsEditorMode()) {
        RegisterMechanicsSound(kFinishingSound);
        RegisterMechanicsSound(kSkippingSound);
    }
    TakeNoPointerInput();
}

void CBaseInteractiveObject::OnLoad() {
    CGameObject::OnLoad();
    // After the stored fields: a loaded "No Input" would undo the creation's.
    TakeNoPointerInput();
    if (IsEditorMode() || m_HintHook.lock()) return;
    AttachHintHook();
}

void CBaseInteractiveObject::TakeNoPointerInput() {
    // Where a panel makes its image, the container takes no pointer input
    // itself instead; its pieces do.
    SetNoInput(true);
}

void CBaseInteractiveObject::AttachHintHook() {
    const auto self = rtti_pointer_cast<CBaseInteractiveObject>(GetSelf());
    // A game loaded from a save brings the hook it was saved with; the
    // reference to it is not saved, so the child is taken up again rather
    // than doubled.
    std::shared_ptr<CBaseInteractiveObjectHintHook> hook =
        HierarchyObjectAs<CBaseInteractiveObjectHintHook>(FindChild(kHintHookName));
    if (!hook) hook = CreateChildAs<CBaseInteractiveObjectHintHook>(kHintHookName);
    if (!hook) return;
    hook->SetObject(self);
    m_HintHook = rtti_pointer_cast<CHintLogicObjectHook>(hook);
}

// --- Frame ---

bool CBaseInteractiveObject::IsBusy(float& remainingTime) {
    if (m_Animators.IsEmpty()) return CGameObject::IsBusy(remainingTime);
    remainingTime = 0.0f;
    return true;
}

void CBaseInteractiveObject::FastForward() {
    CGameObject::FastForward();
    m_Animators.FinishAll();
}

void CBaseInteractiveObject::Update(float timeStep) {
    CGameObject::Update(timeStep);
    m_Animators.Update(timeStep);
    std::shared_ptr<IInput> input = GetInput();
    if (m_HoldObject && m_FollowPointer && input) m_HoldObject->SetPositionAbsolute(input->GetPointerPosition());
    if (!input || IsEditorMode() || !IsActive() || m_Finished) return;
    if (input->WasKeyPressed(kInteractiveDropKey)) DropHoldObject();
}

// --- Hints ---

void CBaseInteractiveObject::RefreshHintState() { FireActions("OnShowHint"); }

bool CBaseInteractiveObject::CanTakeHint() {
    if (!HasHintToShow()) return false;
    std::shared_ptr<CZoomContent> zoom = GetZoomContent();
    return !zoom || zoom->IsActive();
}

// --- Animators ---

std::shared_ptr<CSimpleFader> CBaseInteractiveObject::FadeObject(std::shared_ptr<CHierarchyObject2D> target,
                                                                 bool fadeIn, float duration, float delay) {
    return m_Animators.FadeObject(std::move(target), fadeIn, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target,
                                                                         const CLinePath& path, float delay) {
    return m_Animators.MoveObjectAlongPath(std::move(target), path, delay);
}

std::shared_ptr<CRotator> CBaseInteractiveObject::RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle,
                                                               float duration, float delay) {
    return m_Animators.RotateObject(std::move(target), angle, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveElementOnLinePath(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time) {
    return m_Animators.MoveElementOnLinePath(element, target, time);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveElementOnLinePathAbsolute(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time) {
    return m_Animators.MoveElementOnLinePathAbsolute(element, target, time, GetTransformation());
}

}  // namespace zk
