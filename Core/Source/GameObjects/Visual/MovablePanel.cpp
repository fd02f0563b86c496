// CMovablePanel: the class definition and its one saved position.

#include "Core/Source/GameObjects/Visual/MovablePanel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMovablePanel, CPanel, 0)

bool CMovablePanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMovablePanel;
    FieldTable<C> fields(type);
    fields.Field("m_FinalPos", &C::m_FinalPos, kFieldFlag1);
    return true;
}

}  // namespace zk
