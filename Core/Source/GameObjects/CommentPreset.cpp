// CCommentPreset: its declaration.

#include "Core/Source/GameObjects/CommentPreset.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCommentPreset, CHierarchyObject, 0)

bool CCommentPreset::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCommentPreset;
    FieldTable<C> fields(type);
    fields.Field("Preset Name", &C::m_PresetName);
    fields.Field("Font Name", &C::m_FontName, kFieldFontName);
    fields.Field("Font Color", &C::m_FontColor);
    return true;
}

}  // namespace zk
