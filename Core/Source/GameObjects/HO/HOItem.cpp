// Scaffold: the named item in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOItem.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItem, CHOItemBase, 0)

bool CHOItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOItem> fields(type);
    fields.Field("HO Item name", &CHOItem::m_ItemName, 8);
    return true;
}

CHOItem::~CHOItem() = default;
void CHOItem::OnLoad() {
    CHOItemBase::OnLoad();
    m_DisplayName = m_ItemName;
}
bool CHOItem::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                              std::string& characters) {
    return CHOItemBase::GetTextFontName(fieldName, contentKind, fontNames, characters);
}
void CHOItem::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) { CHOItemBase::GatherFontTexts(out); }
vec2 CHOItem::GetPositionInInventory() { return GetPositionAbsolute(); }

}  // namespace zk
