// CListContainer: items copied from the template, filled through the
// mappings, refilled in place, found again and removed.

#include "Core/Source/Objects/ListContainer.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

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

// Through the parent's name index, which serves lists of many rows.
CHierarchyObject* ListChildNamed(CHierarchyObject& parent, const std::string& name) {
    return CHierarchyObject::From(parent.FindChild(name));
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
    // The name index is built on first use; the rows are not changed.
    return index < 0 ? nullptr : ListChildNamed(const_cast<CListContainer&>(*this), ListItemName(index));
}

void CListContainer::ApplyValues(CHierarchyObject& item, const ItemValues& values, bool reused) {
    std::string current;
    for (const auto& [key, value] : values) {
        std::string objectName, propertyName;
        if (!FindMapping(key, objectName, propertyName)) continue;
        CHierarchyObject* child = ListChildNamed(item, objectName);
        std::shared_ptr<CClassField> property = child ? ListPropertyNamed(*child, propertyName) : nullptr;
        if (!property) continue;
        if (reused) {
            current.clear();
            property->ToString(static_cast<CRttiClass*>(child), current);
            if (current == value) continue;
        }
        property->FromString(static_cast<CRttiClass*>(child), value, 0);
        child->FirePropertyChange(property);
    }
}

void CListContainer::ResetToTemplate(CHierarchyObject& item, CWidget& templ, const ItemValues& values) {
    std::string objectName, propertyName, wanted, current;
    for (const std::string& mapping : m_Mappings) {
        const std::string key = mapping.substr(0, mapping.find('='));
        // Only the first mapping of a key is ever written.
        if (values.count(key) || !FindMapping(key, objectName, propertyName) ||
            mapping.compare(key.size() + 1, std::string::npos, objectName + "->" + propertyName) != 0)
            continue;
        CHierarchyObject* child = ListChildNamed(item, objectName);
        CHierarchyObject* source = ListChildNamed(templ, objectName);
        std::shared_ptr<CClassField> property = child ? ListPropertyNamed(*child, propertyName) : nullptr;
        std::shared_ptr<CClassField> original = source ? ListPropertyNamed(*source, propertyName) : nullptr;
        if (!property || !original) continue;
        wanted.clear();
        current.clear();
        original->ToString(static_cast<CRttiClass*>(source), wanted);
        property->ToString(static_cast<CRttiClass*>(child), current);
        if (current == wanted) continue;
        property->FromString(static_cast<CRttiClass*>(child), wanted, 0);
        child->FirePropertyChange(property);
    }
}

// The binary twin of the template under the list: no field goes through
// text on the way.
CHierarchyObject* CListContainer::CopyTemplate(CWidget& templ, CHierarchy& hierarchy) {
    CHierarchyObject* item =
        CHierarchyObject::From(hierarchy.CloneObjectThroughStream(templ.GetObjectSelf(), GetObjectSelf()));
    if (item) m_RowCount = std::max(m_RowCount, m_ItemCount + 1);
    return item;
}

void CListContainer::AddItem(const ItemValues& values) {
    std::shared_ptr<CWidget> templ = m_Template.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!templ || !hierarchy) return;
    CHierarchyObject* item = m_Refilling && m_ItemCount < m_RowCount ? FindItem(m_ItemCount) : nullptr;
    const bool reused = item != nullptr;
    if (reused) {
        ResetToTemplate(*item, *templ, values);
    } else {
        item = CopyTemplate(*templ, *hierarchy);
        if (!item) return;
        item->SetName(ListItemName(m_ItemCount));
        m_RowsTemplate = templ;
    }
    ++m_ItemCount;
    if (CWidget* widget = CWidget::From(item->GetObjectSelf().get())) {
        widget->SetVisible(true);
        widget->SetPosition(m_CursorPos);
        m_CursorPos.y -= widget->GetHeight();
    }
    ApplyValues(*item, values, reused);
}

void CListContainer::Clear() {
    m_ItemCount = 0;
    m_CursorPos = vec2{0.0f, 0.0f};
    m_RowCount = 0;
    m_RowsTemplate.reset();
    RemoveItemsFrom(0);
}

void CListContainer::RemoveItemsFrom(int32_t index) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return;
    std::shared_ptr<CWidget> templ = m_Template.lock();
    std::vector<CHierarchyObject*> kept;
    for (int32_t i = 0; i < index; ++i) kept.push_back(FindItem(i));
    const std::vector<CHierarchyObject*> children = GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (templ && (*it)->GetGuid() && templ->GetGuid() && *(*it)->GetGuid() == *templ->GetGuid()) continue;
        if (std::find(kept.begin(), kept.end(), *it) != kept.end()) continue;
        hierarchy->DestroyObject((*it)->GetObjectSelf());
    }
}

void CListContainer::BeginRefill() {
    std::shared_ptr<CWidget> templ = m_Template.lock();
    if (!templ || m_RowsTemplate.lock() != templ) Clear();
    m_ItemCount = 0;
    m_CursorPos = vec2{0.0f, 0.0f};
    m_Refilling = true;
}

void CListContainer::EndRefill() {
    if (!m_Refilling) return;
    m_Refilling = false;
    RemoveItemsFrom(m_ItemCount);
    m_RowCount = m_ItemCount;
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

namespace {

void GatherListFonts(CHierarchyObject& object, std::vector<std::string>& fonts) {
    if (CBaseLabel* label = dynamic_cast<CBaseLabel*>(&object)) fonts.push_back(label->GetFont());
    for (CHierarchyObject* child : object.GetChildren()) GatherListFonts(*child, fonts);
}

}  // namespace

void CListContainer::GatherTemplateFonts(std::vector<std::string>& fonts) {
    if (std::shared_ptr<CWidget> templ = m_Template.lock()) GatherListFonts(*templ, fonts);
}

void CListContainer::UpdateItem(int32_t index, const ItemValues& values) {
    if (CHierarchyObject* item = FindItem(index)) ApplyValues(*item, values);
}

}  // namespace zk
