// Classes: CDiary, CDiaryButton

#include "Core/Source/GameObjects/Diary/Diary.h"

#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiary, CPanel, 0)
ZK_RTTI_IMPLEMENT(CDiaryButton, CWidget, 0)

bool CDiary::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiary;
    FieldTable<C> fields(type);
    fields.Field("Diary button", &C::m_DiaryButton)
        .Description("Select a DiaryButton object which will open the Diary.");
    fields.Field("Diary secondary button", &C::m_DiarySecondaryButton)
        .Description("Select a DiaryButton object which will open the Diary.");
    fields.Field("GameInitialized", &C::m_GameInitialized, 1);
    DeclareTrigger<void (*)()>(type, "OnDiaryOpen");
    DeclareTrigger<void (*)()>(type, "OnDiaryClose");
    DeclareFunction(type, "CloseDiary", &C::CloseDiary);
    return true;
}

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

namespace {

constexpr float kDiaryShownAlpha = 0.01f;
constexpr float kDiaryFullyShownAlpha = 1.0f;

}  // namespace

std::shared_ptr<CDiary> CDiary::GetInstance() { return FindProjectInstance<CDiary>(); }

void CDiary::OnLoad() {
    CPanel::OnLoad();
    // The loaded diary is the project's.
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register(rtti_pointer_cast<CDiary>(GetSelf()));
    // The first load inside a played hierarchy starts the diary closed; a
    // saved game keeps what it stored.
    if (!m_GameInitialized && !IsEditorMode()) {
        SetVisible(false);
        m_GameInitialized = true;
    }
}

bool CDiary::IsShown() { return IsVisible() && GetColorAbsolute().a > kDiaryShownAlpha; }

bool CDiary::IsFullyShown() { return IsVisible() && GetColorAbsolute().a > kDiaryFullyShownAlpha; }

void CDiary::CloseDiary() {
    if (std::shared_ptr<CDiaryButton> button = m_DiaryButton.lock()) {
        button->CloseDiary();
        return;
    }
    if (std::shared_ptr<CDiaryButton> button = m_DiarySecondaryButton.lock()) button->CloseDiary();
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

void CDiary::ShowTab(const std::shared_ptr<CDiaryTab>& tab) {
    std::shared_ptr<IHierarchyObjectCollection> tabs = CollectChildren(CDiaryTab::GetStaticTypeInfo());
    for (int i = 0; tabs && i < tabs->GetCount(); ++i) {
        CHierarchyObject* raw = CHierarchyObject::From(tabs->GetObject(i));
        std::shared_ptr<CDiaryTab> each = raw ? rtti_pointer_cast<CDiaryTab>(raw->GetSelf()) : nullptr;
        if (!each) continue;
        if (tab && *each->GetGuid() == *tab->GetGuid()) {
            each->SetVisible(true);
            each->ShowTemplatePage();
            each->SetAlpha(1.0f);
        } else {
            each->SetVisible(false);
        }
    }
}

void CDiaryButton::OpenDiary() {
    FireActions("OnDiaryShow");
    m_TargetDiaryOpen = true;
    if (std::shared_ptr<CDiary> diary = GetDiary()) diary->FireTrigger("OnDiaryOpen");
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

}  // namespace zk
