#include "Core/Source/GameObjects/FlickListener.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Include/RTTI/ClassRegistration.h"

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

}  // namespace

void CFlickListener::RegisterListener(bool deferred) {
    m_Wanted = true;
    if (deferred || m_Registered || IsEditorMode()) return;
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
    if (!IsEditorMode() && m_Wanted && !m_Registered) RegisterListener(false);
}

void CFlickListener::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    if (IsVisible())
        RegisterListener(true);
    else
        UnregisterListener();
}

void CFlickListener::Uninitialize() {
    UnregisterListener();
    CWidget::Uninitialize();
}

}  // namespace zk
