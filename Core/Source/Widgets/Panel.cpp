#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPanel, CWidget, 0)

bool CPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPanel> fields(type);
    fields.Field("Texture Name", &CPanel::m_TextureName, kFieldResourceName);
    return true;
}

}  // namespace zk
