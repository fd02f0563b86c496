// Classes: CDiaryPage, CDiaryPageContent
// Their fields and unlocking: content unlocks its page, a page joins its tab.

#include "Core/Source/GameObjects/Diary/DiaryPage.h"

#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryPage, CWidget, 0)
ZK_RTTI_IMPLEMENT(CDiaryPageContent, CWidget, 0)

bool CDiaryPage::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDiaryPage> fields(type);
    fields.Field("unlocked", &CDiaryPage::m_Unlocked).Description("Indicates a page, which is unlocked in the diary.");
    fields.Field("page_number", &CDiaryPage::m_PageNumber, kFieldFlag1);
    DeclareTrigger<void (*)()>(type, "OnHidePage");
    return true;
}

bool CDiaryPageContent::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDiaryPageContent> fields(type);
    fields.Field("unlocked", &CDiaryPageContent::m_Unlocked)
        .Description("Indicates content, which is unlocked in the diary.");
    DeclareFunction(type, "Unlock", &CDiaryPageContent::Unlock);
    DeclareFunction(type, "IsUnlocked", &CDiaryPageContent::IsUnlocked);
    return true;
}

namespace {

// Through the reflected property, so that the change is reported like an
// edit of the field.
void SetBoolProperty(CRttiClass& object, const char* name, bool value) {
    if (std::shared_ptr<IProperty> property = object.GetPropertyByName(name)) property->SetBool(value);
}

}  // namespace

void CDiaryPage::OnLoad() {
    CWidget::OnLoad();
    if (!IsInToolHierarchy()) SetVisible(m_Unlocked);
}

void CDiaryPage::Unlock(const std::shared_ptr<CRttiClass>&) {
    if (!IsVisible()) SetVisible(true);
    SetBoolProperty(*this, "unlocked", true);
    if (std::shared_ptr<CDiaryTab> tab = GetTab()) tab->AddPage(reference_ptr<CDiaryPage>(GetSelf()));
}

void CDiaryPage::SetPageNumber(int32_t number) {
    if (std::shared_ptr<IProperty> property = GetPropertyByName("page_number")) property->SetInt32(number);
}

std::shared_ptr<CDiaryTab> CDiaryPage::GetTab() {
    return HierarchyObjectAs<CDiaryTab>(FindAncestor(CDiaryTab::GetStaticTypeInfo()));
}

void CDiaryPageContent::OnLoad() {
    CWidget::OnLoad();
    if (!IsInToolHierarchy()) SetBoolProperty(*this, "Visible", m_Unlocked);
}

void CDiaryPageContent::Unlock() {
    SetBoolProperty(*this, "unlocked", true);
    SetBoolProperty(*this, "Visible", true);
    if (std::shared_ptr<CDiaryPage> page = GetPage()) page->Unlock(GetSelf());
}

std::shared_ptr<CDiaryPage> CDiaryPageContent::GetPage() {
    return HierarchyObjectAs<CDiaryPage>(FindAncestor(CDiaryPage::GetStaticTypeInfo()));
}

void CDiaryPage::Open() {
    if (std::shared_ptr<CDiaryTab> tab = GetTab()) tab->ShowPage(reference_ptr<CDiaryPage>(GetSelf()));
}

}  // namespace zk
