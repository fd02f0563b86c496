// CDiary: its fields, the single diary, opening and closing, new and read
// content, and the tab shown.

#include "Core/Source/GameObjects/Diary/Diary.h"

#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiary, CPanel, 0)

namespace {

// Click kinds that close the diary.
constexpr int32_t kDiaryLeftClick = 0;
constexpr int32_t kDiaryTouchClick = 3;

}  // namespace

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
    for (const std::shared_ptr<CDiaryTab>& each : CollectTabs()) {
        if (tab && *each->GetGuid() == *tab->GetGuid()) {
            each->SetVisible(true);
            each->ShowTemplatePage();
            each->SetAlpha(1.0f);
        } else {
            each->SetVisible(false);
        }
    }
}

void CDiary::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    if (loading) return;
    // A new diary is a half-transparent black full-screen panel.
    SetAlpha(0.5f);
    SetPositionAbsolute(vec2{0.0f, 0.0f});
    SetWidth(1024.0f);
    SetHeight(768.0f);
    SetAlphaMode(1);
    SetTextureName("_blackTex.png");
}

void CDiary::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Diary button" || name == "Diary secondary button") {
        const reference_ptr<CDiaryButton>& link = name == "Diary button" ? m_DiaryButton : m_DiarySecondaryButton;
        if (std::shared_ptr<CDiaryButton> button = link.lock()) button->SetDiary(reference_ptr<CDiary>(GetSelf()));
        return;
    }
    if (name != "Visible") return;
    if (IsVisibleLocal()) {
        MarkContentRead();
        return;
    }
    // A hidden diary no longer holds the bar, whichever button opened it.
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return;
    for (const reference_ptr<CDiaryButton>* link : {&m_DiaryButton, &m_DiarySecondaryButton})
        if (std::shared_ptr<CDiaryButton> button = link->lock()) inventory->UnlockInventory(button);
    inventory->Close();
}

void CDiary::MouseClick(int32_t kind, const vec2& position) {
    CPanel::MouseClick(kind, position);
    if (kind != kDiaryLeftClick && kind != kDiaryTouchClick) return;
    // A click that no child takes closes the diary, through both buttons.
    for (const reference_ptr<CDiaryButton>* link : {&m_DiaryButton, &m_DiarySecondaryButton})
        if (std::shared_ptr<CDiaryButton> button = link->lock()) button->CloseDiary();
}

int32_t CDiary::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t) {
    constexpr int32_t kActivate = 0, kDeactivate = 1, kDiaryInput = 6;
    triggers.emplace_back(kActivate, "OnDiaryOpen");
    triggers.emplace_back(kDeactivate, "OnDiaryClose");
    return kDiaryInput;
}

void CDiary::AddNewContent(const std::shared_ptr<CDiaryTab>& tab, const reference_ptr<CDiaryPage>& page) {
    if (tab && !page.IsEmpty()) {
        tab->ShowPage(page);
        ShowTab(tab);
    }
    for (const reference_ptr<CDiaryButton>* link : {&m_DiaryButton, &m_DiarySecondaryButton})
        if (std::shared_ptr<CDiaryButton> button = link->lock()) button->AddNewContent(tab);
    m_UnreadContent = true;
}

void CDiary::MarkContentRead() {
    if (!m_UnreadContent) return;
    m_UnreadContent = false;
    // "OnContentRead" is an action list without a field of its own.
    FireActionsByName("OnContentRead");
    for (const reference_ptr<CDiaryButton>* link : {&m_DiaryButton, &m_DiarySecondaryButton})
        if (std::shared_ptr<CDiaryButton> button = link->lock()) button->ClearNewContent();
}

void CDiary::SetDiaryButton(const reference_ptr<CDiaryButton>& button) {
    // A live button is stored through the property, so that it learns its
    // diary as after an edit of the field (storing it first would leave the
    // property nothing to change).
    std::shared_ptr<IProperty> property = button.lock() ? GetPropertyByName("Diary button") : nullptr;
    if (!property || !property->SetGuid(button.GetGuid())) m_DiaryButton = button;
}

void CDiary::Open() {
    std::shared_ptr<IHierarchyObjectCollection> labels = CollectChildren(CDiaryPageNumber::GetStaticTypeInfo());
    for (int i = 0; labels && i < labels->GetCount(); ++i) {
        CHierarchyObject* raw = CHierarchyObject::From(labels->GetObject(i));
        if (std::shared_ptr<CDiaryPageNumber> label = raw ? rtti_pointer_cast<CDiaryPageNumber>(raw->GetSelf()) : nullptr)
            label->UpdateText();
    }
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) {
        const std::string path = GetPath();
        reporter->ReportOpenDiary(path.substr(0, path.find('.')));
    }
    FireTrigger("OnDiaryOpen");
}

std::vector<std::shared_ptr<CDiaryTab>> CDiary::CollectTabs() {
    std::vector<std::shared_ptr<CDiaryTab>> tabs;
    std::shared_ptr<IHierarchyObjectCollection> found = CollectChildren(CDiaryTab::GetStaticTypeInfo());
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* raw = CHierarchyObject::From(found->GetObject(i));
        if (std::shared_ptr<CDiaryTab> tab = raw ? rtti_pointer_cast<CDiaryTab>(raw->GetSelf()) : nullptr)
            tabs.push_back(std::move(tab));
    }
    return tabs;
}

}  // namespace zk
