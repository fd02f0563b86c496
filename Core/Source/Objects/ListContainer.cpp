#include "Core/Source/Objects/ListContainer.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CListContainer, CWidget, 0)

bool CListContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CListContainer;
    FieldTable<C> fields(type);
    fields.Field("Template", &C::m_Template);
    fields.Field("Mappings", &C::m_Mappings).Description("Format: property=objectname->objectproperty");
    fields.Field("Cursor Pos", &C::m_CursorPos);
    return true;
}

namespace {

std::string ListItemName(int32_t index) { return "item_" + std::to_string(index); }

CHierarchyObject* ListChildNamed(const CHierarchyObject& parent, const std::string& name) {
    for (CHierarchyObject* child : parent.GetChildren())
        if (child->GetName() == name) return child;
    return nullptr;
}

std::shared_ptr<CClassField> ListPropertyNamed(CHierarchyObject& object, const std::string& name) {
    const ClassTypeInfoPtr type = object.GetClassTypeInfo();
    return type ? type->FindField(name) : nullptr;
}

}  // namespace

void CListContainer::OnLoad() {
    CWidget::OnLoad();
    if (IsHierarchyLocked()) return;
    if (std::shared_ptr<CWidget> templ = m_Template.lock()) templ->SetVisible(false);
}

bool CListContainer::FindMapping(const std::string& key, std::string& objectName, std::string& propertyName) const {
    const std::string prefix = key + "=";
    for (const std::string& mapping : m_Mappings) {
        if (mapping.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = mapping.substr(prefix.size());
        const size_t arrow = rest.find("->");
        if (arrow == std::string::npos || arrow + 2 >= rest.size()) continue;
        objectName = rest.substr(0, arrow);
        propertyName = rest.substr(arrow + 2);
        return true;
    }
    return false;
}

CHierarchyObject* CListContainer::FindItem(int32_t index) const {
    return index < 0 ? nullptr : ListChildNamed(*this, ListItemName(index));
}

void CListContainer::ApplyValues(CHierarchyObject& item, const ItemValues& values) {
    for (const auto& [key, value] : values) {
        std::string objectName, propertyName;
        if (!FindMapping(key, objectName, propertyName)) continue;
        CHierarchyObject* child = ListChildNamed(item, objectName);
        std::shared_ptr<CClassField> property = child ? ListPropertyNamed(*child, propertyName) : nullptr;
        if (!property) continue;
        property->FromString(static_cast<CRttiClass*>(child), value, 0);
        child->FirePropertyChange(property);
    }
}

void CListContainer::AddItem(const ItemValues& values) {
    std::shared_ptr<CWidget> templ = m_Template.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!templ || !hierarchy) return;
    CHierarchyObject* item = CHierarchyObject::From(hierarchy->CloneObject(templ->GetObjectSelf(), GetObjectSelf()));
    if (!item) return;
    item->SetName(ListItemName(m_ItemCount));
    ++m_ItemCount;
    if (CWidget* widget = CWidget::From(item->GetObjectSelf().get())) {
        widget->SetVisible(true);
        widget->SetPosition(m_CursorPos);
        m_CursorPos.y -= widget->GetHeight();
    }
    ApplyValues(*item, values);
}

void CListContainer::Clear() {
    m_ItemCount = 0;
    m_CursorPos = vec2{0.0f, 0.0f};
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return;
    std::shared_ptr<CWidget> templ = m_Template.lock();
    const std::vector<CHierarchyObject*> children = GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (templ && (*it)->GetGuid() && templ->GetGuid() && *(*it)->GetGuid() == *templ->GetGuid()) continue;
        hierarchy->DestroyObject((*it)->GetObjectSelf());
    }
}

std::shared_ptr<CHierarchyObject> CListContainer::FindItemChild(int32_t index, const ItemValues& values) {
    CHierarchyObject* item = FindItem(index);
    if (!item) return nullptr;
    for (const auto& entry : values) {
        std::string objectName, propertyName;
        if (!FindMapping(entry.first, objectName, propertyName)) continue;
        CHierarchyObject* child = ListChildNamed(*item, objectName);
        return child ? rtti_pointer_cast<CHierarchyObject>(child->GetSelf()) : nullptr;
    }
    return nullptr;
}

std::string CListContainer::GetItemValue(int32_t index, const std::string& key) {
    std::string objectName, propertyName;
    CHierarchyObject* item = FindItem(index);
    if (!item || !FindMapping(key, objectName, propertyName)) return {};
    CHierarchyObject* child = ListChildNamed(*item, objectName);
    std::shared_ptr<CClassField> property = child ? ListPropertyNamed(*child, propertyName) : nullptr;
    std::string text;
    if (property) property->ToString(static_cast<CRttiClass*>(child), text);
    return text;
}

int32_t CListContainer::FindItemIndex(const std::string& key, const std::string& value) {
    std::string objectName, propertyName;
    if (!FindMapping(key, objectName, propertyName)) return -1;
    for (int32_t i = 0; i < m_ItemCount; ++i)
        if (FindItem(i) && GetItemValue(i, key) == value) return i;
    return -1;
}

void CListContainer::UpdateItem(int32_t index, const ItemValues& values) {
    if (CHierarchyObject* item = FindItem(index)) ApplyValues(*item, values);
}

}  // namespace zk
