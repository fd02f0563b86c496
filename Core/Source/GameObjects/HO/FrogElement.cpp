// The frog element: its fields and action events, the items that join it
// as they load, its completion and the return under its load parent.
#include "Core/Source/GameObjects/HO/FrogElement.h"

#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFrogElement, CWidget, 0)

bool CFrogElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFrogElement;
    FieldTable<C> fields(type);
    fields.Field(ho_names::kCompletedImage, &C::m_CompletedImage);
    fields.Field("Instance Number", &C::m_InstanceNumber);
    fields.Category("Events");
    for (const char* event : {"OnCompletedImageShow", "OnCompletedImageHide"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

void CFrogElement::AddItem(const std::shared_ptr<CFrogItem>& item) {
    if (!item) return;
    m_Items.push_back(item);
    // A piece that loads after its element: the element's own load saw it
    // missing from the list, so its completed image is judged again.
    if (!m_Loaded || IsHierarchyLocked()) return;
    std::shared_ptr<CPanel> completed = GetCompletedImage();
    if (completed && !IsCompleted()) completed->SetVisible(false);
}

std::shared_ptr<CPanel> CFrogElement::GetCompletedImage() const { return m_CompletedImage.lock(); }

bool CFrogElement::IsCompleted() const {
    for (const std::weak_ptr<CFrogItem>& entry : m_Items) {
        std::shared_ptr<CFrogItem> item = entry.lock();
        if (item && !(item->IsItemFound() && item->IsItemInInventory())) return false;
    }
    return true;
}

void CFrogElement::ReturnToParent() {
    std::shared_ptr<CRttiClass> parent = m_LoadParent.lock();
    CHierarchyObject* current = CHierarchyObject::From(GetParent());
    if (!parent || (current && current->GetSelf() == parent)) return;
    CHierarchyObject* home = CHierarchyObject::From(rtti_pointer_cast<IHierarchyObject>(parent));
    // The layout may have taken the element into another map's inventory.
    if (std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy(); hierarchy && home)
        hierarchy->MoveObject(GetObjectSelf(), home->GetObjectSelf(), false);
}

void CFrogElement::OnLoad() {
    CWidget::OnLoad();
    CHierarchyObject* parent = CHierarchyObject::From(GetParent());
    m_LoadParent = parent ? parent->GetSelf() : nullptr;
    m_Loaded = true;
    if (IsHierarchyLocked()) return;
    std::shared_ptr<CPanel> completed = GetCompletedImage();
    if (completed && !IsCompleted()) completed->SetVisible(false);
    SetVisible(false);
}

void CFrogElement::Uninitialize() {
    CWidget::Uninitialize();
    m_Items.clear();
}

}  // namespace zk
