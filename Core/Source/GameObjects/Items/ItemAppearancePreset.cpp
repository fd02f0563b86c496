// CItemAppearancePreset: the class definition and the reference to the look
// of its appearance kind.

#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemAppearancePreset, CHierarchyObject, 0)

bool CItemAppearancePreset::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemAppearancePreset;
    FieldTable<C> fields(type);
    // The kinds are plain numbers chosen by whoever shows the item.
    fields.Field("AppearanceState", &C::m_AppearanceState, kFieldNamedValues).DropDown(nullptr);
    fields.Field("TextureName", &C::m_TextureName, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Hitmap Name", &C::m_HitmapName, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Hint Offset", &C::m_HintOffset);
    fields.Field("Hotspot Offset", &C::m_HotspotOffset);
    fields.Field("Appearance", &C::m_Appearance);
    return true;
}

std::shared_ptr<CItemV2Appearance> CItemAppearancePreset::GetAppearance() { return m_Appearance.lock(); }

void CItemAppearancePreset::SetAppearance(const std::shared_ptr<CItemV2Appearance>& appearance) {
    // An empty look clears the reference.
    m_Appearance = appearance;
}

}  // namespace zk
