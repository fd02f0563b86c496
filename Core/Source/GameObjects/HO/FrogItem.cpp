// The frog item: its field, the element it belongs to (the first frog
// element above its silhouette), and the load step that names it after
// that element and lists it there.
#include "Core/Source/GameObjects/HO/FrogItem.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFrogItem, CHOItemBase, 0)

bool CFrogItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFrogItem> fields(type);
    fields.Field("Frog element image", &CFrogItem::m_FrogElementImage);
    return true;
}

std::shared_ptr<CFrogElement> CFrogItem::GetFrogElement() const {
    if (std::shared_ptr<CFrogElement> kept = m_FrogElement.lock()) return kept;
    std::shared_ptr<CPanel> image = m_FrogElementImage.lock();
    if (!image) return nullptr;
    // The nearest frog element above the silhouette, or a class derived from it.
    CHierarchyObject* element = CHierarchyObject::From(image->FindAncestor(CFrogElement::GetStaticTypeInfo()));
    if (element) m_FrogElement = rtti_pointer_cast<CFrogElement>(element->GetSelf());
    return m_FrogElement.lock();
}

vec2 CFrogItem::GetPositionInInventory() {
    if (std::shared_ptr<CPanel> image = m_FrogElementImage.lock()) return image->GetPositionAbsolute();
    return GetPositionAbsolute();
}

std::shared_ptr<CWidget> CFrogItem::GetLabel() const { return m_FrogElementImage.lock(); }

void CFrogItem::OnLoad() {
    CHOItemBase::OnLoad();
    SetNoInput(true);
    std::shared_ptr<CFrogElement> element = GetFrogElement();
    m_DisplayName = element ? element->GetPath() : GetPath();
    if (element) element->AddItem(rtti_pointer_cast<CFrogItem>(GetSelf()));
}

void CFrogItem::OnInstanceStarted(bool firstTime) {
    CHOItemBase::OnInstanceStarted(firstTime);
    if (std::shared_ptr<CFrogElement> element = GetFrogElement()) element->SetVisible(true);
}

}  // namespace zk
