// Classes: CXliveEngagementScreen

#include "Core/Source/GameObjects/UserPresentation/EngagementScreen.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <memory>

namespace zk {

namespace {
const char kFakeLoadingTimer[] = "fake_loading";

std::shared_ptr<IInput> RootInput(const CHierarchyObject& object) {
    IMorl* root = object.GetCore();
    return root ? root->GetInput() : nullptr;
}

std::shared_ptr<CWidgetsInputManager> ListenerManager(const CHierarchyObject& object) {
    std::shared_ptr<IInput> input = RootInput(object);
    return input ? input->GetWidgetsInputManager() : nullptr;
}
}  // namespace

ZK_RTTI_IMPLEMENT(CXliveEngagementScreen, CHierarchyObject, 0)

bool CXliveEngagementScreen::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CXliveEngagementScreen;
    FieldTable<C> fields(type);
    fields.Category("Events");
    for (const char* event : {"OnShowPlay", "OnHidePlay", "OnShowLoading", "OnHideLoading", "OnEngaged"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "Activate", &C::Activate);
    DeclareFunction(type, "PairGamepadAfterActivation", &C::PairGamepadAfterActivation);
    DeclareFunction(type, "InvokeOnEngageComplete", &C::InvokeOnEngageComplete);
    return true;
}

CXliveEngagementScreen::~CXliveEngagementScreen() = default;

void CXliveEngagementScreen::EnterLocation() {
    FireActions("OnHidePlay");
    FireActions("OnHideLoading");
    FireActions("OnShowPlay");
}

void CXliveEngagementScreen::LeaveLocation() {
    {
        ScopedLock lock(m_Mutex);
        m_Activated = false;
    }
    StopListening();
    FireActions("OnHidePlay");
    FireActions("OnHideLoading");
}

void CXliveEngagementScreen::Activate() {
    if (std::shared_ptr<CWidgetsInputManager> manager = ListenerManager(*this))
        manager->AddGamepadListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    FireActions("OnShowPlay");
    ScopedLock lock(m_Mutex);
    m_Activated = true;
}

void CXliveEngagementScreen::PairGamepadAfterActivation(int32_t gamepad) {
    ScopedLock lock(m_Mutex);
    m_GamepadToPair = gamepad;
}

void CXliveEngagementScreen::OnGamepadButtonDown(int32_t gamepad, int32_t) {
    // Kept alive through the actions, which may take the screen away.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    FireActions("OnHidePlay");
    FireActions("OnShowLoading");
    if (std::shared_ptr<IInput> input = RootInput(*this)) input->SetActiveGamepad(gamepad);
    // The manager dispatches from a copy of its list, so leaving it here is safe.
    StopListening();
    DoSetTimer(kFakeLoadingTimer, self, "InvokeOnEngageComplete", kFakeLoadingTime, false, false, false);
}

void CXliveEngagementScreen::InvokeOnEngageComplete() {
    FireActions("OnHideLoading");
    FireActions("OnHidePlay");
    FireActions("OnEngaged");
}

void CXliveEngagementScreen::StopListening() {
    if (std::shared_ptr<CWidgetsInputManager> manager = ListenerManager(*this))
        manager->RemoveGamepadListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

}  // namespace zk
