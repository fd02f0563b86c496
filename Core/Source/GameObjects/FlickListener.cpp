// CFlickListener: the class definition, the registration with the widgets
// input manager and the handling of a performed flick.

#include "Core/Source/GameObjects/FlickListener.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/BitsAndCurves.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CFlickListener, CWidget, 0)

bool CFlickListener::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFlickListener;
    FieldTable<C> fields(type);
    fields.Field("Direction", &C::m_Direction).Flags(kFieldNamedValues);
    fields.Field("Input Active", &C::m_InputActive)
        .Description(
            "When this option is enabled, object gets input and can be activated or deactivated by changing NoInput "
            "flag. Otherwise object should have NoInput flag selected.");
    fields.Field("Blocked By Dialogs", &C::m_BlockedByDialogs);
    fields.Plain("Events", "OnFlick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

namespace {

std::shared_ptr<CWidgetsInputManager> WidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

CFlickListener::DiaryShownQuery& InstalledDiaryQuery() {
    static CFlickListener::DiaryShownQuery query = nullptr;
    return query;
}

bool IsInTool(const CHierarchyObject& object) { return object.IsInToolHierarchy(); }

}  // namespace

void CFlickListener::SetDiaryShownQuery(DiaryShownQuery query) { InstalledDiaryQuery() = query; }

void CFlickListener::RegisterListener(bool deferred) {
    m_Wanted = true;
    if (deferred || m_Registered || IsInTool(*this)) return;
    std::shared_ptr<CWidgetsInputManager> widgets = WidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(self, {EGestureType::Flick});
    m_Registered = true;
}

void CFlickListener::UnregisterListener() {
    m_Wanted = false;
    if (!m_Registered) return;
    m_Registered = false;
    std::shared_ptr<CWidgetsInputManager> widgets = WidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

void CFlickListener::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (!IsInTool(*this) && m_Wanted && !m_Registered) RegisterListener(false);
}

void CFlickListener::EnterLocation() {
    CWidget::EnterLocation();
    if (IsVisible()) RegisterListener(true);
}

void CFlickListener::LeaveLocation() {
    CWidget::LeaveLocation();
    UnregisterListener();
}

void CFlickListener::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    if (IsVisible())
        RegisterListener(true);
    else
        UnregisterListener();
}

void CFlickListener::Show(const SEventCallInfo& info) {
    CWidget::Show(info);
    RegisterListener(true);
}

void CFlickListener::Show() {
    CWidget::Show();
    RegisterListener(true);
}

void CFlickListener::Hide() {
    CWidget::Hide();
    UnregisterListener();
}

void CFlickListener::Uninitialize() {
    UnregisterListener();
    CWidget::Uninitialize();
}

bool CFlickListener::IsPlaceActive() {
    static const ClassTypeInfoPtr diaryClass = CRTTISystem::FindType("CDiary", false);
    const bool inDiary = diaryClass && FindAncestor(diaryClass) != nullptr;
    const DiaryShownQuery query = InstalledDiaryQuery();
    const bool diaryShown = query && query();
    std::shared_ptr<CZoomContent> open =
        CZoomScene::GetVisibleZoomScene() ? CZoomScene::GetOpenedZoomContent() : nullptr;
    const bool zoomOpen = open != nullptr;
    HierarchyObjectPtr ownZoom = FindAncestor(CZoomContent::GetStaticTypeInfo());
    const bool inZoom = zoomOpen && CHierarchyObject::From(ownZoom) == open.get();
    const bool zoomInDiary = zoomOpen && diaryClass && open->FindAncestor(diaryClass) != nullptr;
    if (zoomOpen && !inZoom && !diaryShown) return false;
    if (!diaryShown) return true;
    if (!inDiary) return false;
    return !zoomInDiary || inZoom;
}

void CFlickListener::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (!info) return;
    if (m_BlockedByDialogs && GetHierarchyRaw() && GetHierarchyRaw()->GetTopDialog()) return;
    const bool inputOk = !m_InputActive || !IsNoInput();
    if (!IsVisible() || !IsEnabled()) return;
    if (!IsPlaceActive()) return;
    if (!inputOk || object || info->GestureType != EGestureType::Flick) return;
    if (!HitTest(info->Position)) return;
    if (m_Direction != kAnyDirection &&
        VectorToDirection(static_cast<SFlickGestureEventInfo*>(info)->Velocity) != m_Direction)
        return;
    FireActions("OnFlick");
}

}  // namespace zk
