// CDiary: its fields, the single diary, closing and the tab shown.

#include "Core/Source/GameObjects/Diary/Diary.h"

#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiary, CPanel, 0)

bool CDiary::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiary;
    FieldTable<C> fields(type);
    fields.Field("Diary button", &C::m_DiaryButton)
        .Description("Select a DiaryButton object which will open the Diary.");
    fields.Field("Diary secondary button", &C::m_DiarySecondaryButton)
        .Description("Select a DiaryButton object which will open the Diary.");
    fields.Field("unread_content", &C::m_UnreadContent, 1);
    fields.Field("GameInitialized", &C::m_GameInitialized, 1);
    DeclareTrigger<void (*)()>(type, "OnDiaryOpen");
    DeclareTrigger<void (*)()>(type, "OnDiaryClose");
    DeclareFunction(type, "CloseDiary", &C::CloseDiary);
    return true;
}

std::shared_ptr<CDiaryButton> CDiary::GetDiaryButton() const { return m_DiaryButton.lock(); }

std::shared_ptr<CDiaryButton> CDiary::GetDiarySecondaryButton() const { return m_DiarySecondaryButton.lock(); }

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

bool CDiary::IsShown() { return IsVisible() && GetColorAbsolute().a > kShownAlpha; }

bool CDiary::IsFullyShown() { return IsVisible() && GetColorAbsolute().a >= kFullyShownAlpha; }

void CDiary::CloseDiary() {
    if (std::shared_ptr<CDiaryButton> button = m_DiaryButton.lock()) {
        button->CloseDiary();
        return;
    }
    if (std::shared_ptr<CDiaryButton> button = m_DiarySecondaryButton.lock()) button->CloseDiary();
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

// PLACEHOLDER bodies, replaced by the diary's own work.
void CDiary::OnCreate(bool loading) { CPanel::OnCreate(loading); }
void CDiary::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CPanel::OnPropertyChange(field); }
void CDiary::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
void CDiary::GetSupportedGamepadActions(std::vector<int32_t>&) {}
bool CDiary::OnGamepadAction(int32_t) { return false; }
int32_t CDiary::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) {
    return CPanel::GetGamepadInputTriggers(triggers, type);
}
void CDiary::AddNewContent(const std::shared_ptr<CDiaryTab>&, const reference_ptr<CDiaryPage>&) {}
void CDiary::MarkContentRead() {}
void CDiary::SetDiaryButton(const reference_ptr<CDiaryButton>& button) { m_DiaryButton = button; }
void CDiary::Open() { FireTrigger("OnDiaryOpen"); }
std::vector<std::shared_ptr<CDiaryTab>> CDiary::CollectTabs() { return {}; }

}  // namespace zk
