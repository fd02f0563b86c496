// CDiaryButton: its fields, finding its diary, opening and closing, clicks
// and the requests that move its targets.

#include "Core/Source/GameObjects/Diary/DiaryButton.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Scenario.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryButton, CButton, 0)

namespace {

// The log channels of the two diary search warnings.
constexpr int kDiaryButtonNoDiaryChannel = 2;
constexpr int kDiaryButtonManyDiariesChannel = 3;

constexpr int32_t kDiaryButtonTouchClick = 3;

constexpr const char* kDiaryOpenSound = "Diary open";
constexpr const char* kDiaryCloseSound = "Diary close";

}  // namespace

bool CDiaryButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryButton;
    FieldTable<C> fields(type);
    fields.Field("Open diary scenario", &C::m_OpenDiaryScenario)
        .Description("A Scenario that will be used to animate the opening of the DiaryButton.");
    fields.Field("Close diary scenario", &C::m_CloseDiaryScenario)
        .Description("A Scenario that will be used to animate the closing of the DiaryButton.");
    fields.Field("Highlight enable scenario", &C::m_HighlightEnableScenario)
        .Description("A Scenario that will be used to show the highlight of the DiaryButton.");
    fields.Field("Highlight disable scenario", &C::m_HighlightDisableScenario)
        .Description("A Scenario that will be used to show the highlight of the DiaryButton.");
    fields.Field("New content enable scenario", &C::m_NewContentEnableScenario)
        .Description("A Scenario that will be used to show the notification about new content available.");
    fields.Field("New content disable scenario", &C::m_NewContentDisableScenario)
        .Description("A Scenario that will be used to hide the notification about new content available.");
    fields.Field("Block closing with button", &C::m_BlockClosingWithButton);
    fields.Category("Events");
    for (const char* event : {"OnDiaryShow", "OnDiaryHide"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    fields.Field("Is current diary open?", &C::m_CurrentDiaryOpen, 1);
    fields.Field("Is target diary open?", &C::m_TargetDiaryOpen, 1);
    fields.Field("Highlight state", &C::m_HighlightState, 1);
    fields.Field("Highlight state target", &C::m_HighlightStateTarget, 1);
    fields.Field("New content", &C::m_NewContent, 1);
    fields.Field("New content target", &C::m_NewContentTarget, 1);
    DeclareFunction(type, "DoToggleAction", &C::DoToggleAction);
    return true;
}

std::shared_ptr<CDiary> CDiaryButton::GetDiary() {
    if (std::shared_ptr<CDiary> cached = m_Diary.lock()) return cached;
    const char* function = "zk::CDiaryButton::GetDiary";
    std::shared_ptr<CHierarchy> hierarchy = std::dynamic_pointer_cast<CHierarchy>(GetHierarchy());
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(CDiary::GetStaticTypeInfo()) : nullptr;
    if (!found || found->GetCount() == 0) {
        LogWarning(__FILE__, __LINE__, function, kDiaryButtonNoDiaryChannel, "Diary button could not find diary!");
        return nullptr;
    }
    if (found->GetCount() > 1)
        LogWarning(__FILE__, __LINE__, function, kDiaryButtonManyDiariesChannel,
                   "Diary button found more than one diary! Selecting first found...");
    CHierarchyObject* first = CHierarchyObject::From(found->GetObject(0));
    std::shared_ptr<CDiary> diary = first ? rtti_pointer_cast<CDiary>(first->GetSelf()) : nullptr;
    m_Diary = diary;
    return diary;
}

void CDiaryButton::OpenDiary() {
    FireActions("OnDiaryShow");
    m_TargetDiaryOpen = true;
    std::shared_ptr<CDiary> diary = GetDiary();
    // The bar stays shut while the diary is open.
    if (diary && !diary->IsFullyShown())
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) {
            inventory->LockInventory(GetSelf());
            inventory->Close();
        }
    if (diary) diary->Open();
    PlayMechanicsSound(kDiaryOpenSound);
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->StopHintEffects();
}

void CDiaryButton::CloseDiary() {
    FireActions("OnDiaryHide");
    std::shared_ptr<CDiary> diary = GetDiary();
    if (diary && diary->IsFullyShown())
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->UnlockInventory(GetSelf());
    if (m_TargetDiaryOpen) PlayMechanicsSound(kDiaryCloseSound);
    m_TargetDiaryOpen = false;
    if (diary) diary->FireTrigger("OnDiaryClose");
}

void CDiaryButton::DoToggleAction() {
    std::shared_ptr<CDiary> diary = GetDiary();
    if (!diary) return;
    const bool fullyShown = diary->IsFullyShown();
    if (fullyShown && m_BlockClosingWithButton) return;
    if (fullyShown)
        CloseDiary();
    else
        OpenDiary();
}

void CDiaryButton::MouseClick(int32_t kind, const vec2& position) {
    // A touch click is ignored entirely: no sound, no triggers, no toggle.
    if (kind == kDiaryButtonTouchClick || m_EndingTouchPress) return;
    CButton::MouseClick(kind, position);
    // An item in hand is being used, not the diary.
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory && inventory->GetItemInHand()) return;
    DoToggleAction();
}

void CDiaryButton::GestureEnd(SGestureEventInfo* info) {
    m_EndingTouchPress = true;
    CButton::GestureEnd(info);
    m_EndingTouchPress = false;
}

void CDiaryButton::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CButton::MouseEnter(previous, position);
    EnableHighlight();
}

void CDiaryButton::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CButton::MouseLeave(next, position);
    DisableHighlight();
}

void CDiaryButton::AddNewContent(const std::shared_ptr<CDiaryTab>& tab) {
    // One pending scenario at most: pages unlocked together announce once.
    if (!m_PendingNewContentScenarios.empty()) return;
    m_PendingNewContentScenarios.push_back(tab ? tab->GetContentChangedScenario() : reference_ptr<CScenario>());
    m_NewContentTarget = true;
}

bool CDiaryButton::HasUnreadContent() {
    std::shared_ptr<CDiary> diary = GetDiary();
    return diary && diary->HasUnreadContent();
}

void CDiaryButton::SetDiary(const reference_ptr<CDiary>& diary) { m_Diary = diary.lock(); }

void CDiaryButton::OnCreate(bool loading) {
    CButton::OnCreate(loading);
    // Tool hierarchies list the sounds in the project's mechanics sounds.
    RegisterMechanicsSound(kDiaryOpenSound);
    RegisterMechanicsSound(kDiaryCloseSound);
}

void CDiaryButton::OnLoad() {
    CButton::OnLoad();
    SyncNewContentTarget();
}

bool CDiaryButton::IsOpenCloseScenarioPlaying() const {
    std::shared_ptr<CScenario> open = m_OpenDiaryScenario.lock();
    std::shared_ptr<CScenario> close = m_CloseDiaryScenario.lock();
    return (open && open->IsPlaying()) || (close && close->IsPlaying());
}

}  // namespace zk
