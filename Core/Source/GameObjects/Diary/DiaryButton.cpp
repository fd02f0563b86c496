// CDiaryButton: its fields, finding its diary, opening and closing.

#include "Core/Source/GameObjects/Diary/DiaryButton.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Scenario.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryButton, CButton, 0)

bool CDiaryButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryButton;
    FieldTable<C> fields(type);
    fields.Field("Open diary scenario", &C::m_OpenDiaryScenario)
        .Description("A Scenario that will be used to animate the opening of the DiaryButton.");
    fields.Field("Close diary scenario", &C::m_CloseDiaryScenario)
        .Description("A Scenario that will be used to animate the closing of the DiaryButton.");
    fields.Category("Events");
    for (const char* event : {"OnDiaryShow", "OnDiaryHide"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    fields.Field("Is current diary open?", &C::m_CurrentDiaryOpen, 1);
    fields.Field("Is target diary open?", &C::m_TargetDiaryOpen, 1);
    return true;
}

std::shared_ptr<CDiary> CDiaryButton::GetDiary() {
    if (std::shared_ptr<CDiary> cached = m_Diary.lock()) return cached;
    const char* function = "zk::CDiaryButton::GetDiary";
    std::shared_ptr<CHierarchy> hierarchy = std::dynamic_pointer_cast<CHierarchy>(GetHierarchy());
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(CDiary::GetStaticTypeInfo()) : nullptr;
    if (!found || found->GetCount() == 0) {
        LogWarning(__FILE__, __LINE__, function, 0, "Diary button could not find diary!");
        return nullptr;
    }
    if (found->GetCount() > 1)
        LogWarning(__FILE__, __LINE__, function, 0, "Diary button found more than one diary! Selecting first found...");
    CHierarchyObject* first = CHierarchyObject::From(found->GetObject(0));
    std::shared_ptr<CDiary> diary = first ? rtti_pointer_cast<CDiary>(first->GetSelf()) : nullptr;
    m_Diary = diary;
    return diary;
}

void CDiaryButton::OpenDiary() {
    FireActions("OnDiaryShow");
    m_TargetDiaryOpen = true;
    if (std::shared_ptr<CDiary> diary = GetDiary()) diary->Open();
}

void CDiaryButton::CloseDiary() {
    FireActions("OnDiaryHide");
    m_TargetDiaryOpen = false;
    if (std::shared_ptr<CDiary> diary = GetDiary()) diary->FireTrigger("OnDiaryClose");
}

bool CDiaryButton::IsOpenCloseScenarioPlaying() const {
    std::shared_ptr<CScenario> open = m_OpenDiaryScenario.lock();
    std::shared_ptr<CScenario> close = m_CloseDiaryScenario.lock();
    return (open && open->IsPlaying()) || (close && close->IsPlaying());
}

// PLACEHOLDER bodies, replaced by the button's own work.
void CDiaryButton::MouseClick(int32_t kind, const vec2& position) { CButton::MouseClick(kind, position); }
void CDiaryButton::FastForward() { CButton::FastForward(); }
bool CDiaryButton::IsBusy(float& remainingTime) { return CButton::IsBusy(remainingTime); }
void CDiaryButton::Update(float timeStep) { CButton::Update(timeStep); }
void CDiaryButton::OnCreate(bool loading) { CButton::OnCreate(loading); }
void CDiaryButton::OnLoad() { CButton::OnLoad(); }
void CDiaryButton::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CButton::MouseEnter(previous, position);
}
void CDiaryButton::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CButton::MouseLeave(next, position);
}
void CDiaryButton::AddNewContent(const std::shared_ptr<CDiaryTab>&) {}
void CDiaryButton::DoToggleAction() {}
bool CDiaryButton::HasUnreadContent() { return false; }
void CDiaryButton::SetDiary(const reference_ptr<CDiary>& diary) { m_Diary = diary.lock(); }
void CDiaryButton::OnScenarioFinished() {}
void CDiaryButton::StepStates() {}

}  // namespace zk
