#include "Core/Source/Widgets/CommentLabel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCommentLabel, CLabel, 0)

bool CCommentLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCommentLabel;
    FieldTable<C> fields(type);
    fields.Field("Default Font", &C::m_DefaultFont, kFieldFlag1);
    fields.Field("Default Color", &C::m_DefaultColor, kFieldFlag1);
    return true;
}

void CCommentLabel::OnLoad() {
    CLabel::OnLoad();
    m_DefaultFont = m_FontName;
    m_DefaultColor = GetColor();
}

}  // namespace zk
