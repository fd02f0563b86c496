#include "Core/Source/GameObjects/Actions/Map/EnableMapElementsAction.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEnableMapElementsAction, CActionLogic, 0)

bool CEnableMapElementsAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEnableMapElementsAction;
    FieldTable<C> fields(type);
    fields.Field("Map Objects Reference", &C::m_MapObjectsReference);
    fields.Field("Map Reference", &C::m_MapReference);
    fields.Field("Enable", &C::m_Enable);
    fields.Field("Mark As Visited", &C::m_MarkAsVisited);
    return true;
}

bool CEnableMapElementsAction::DoFireAction() {
    if (std::shared_ptr<CGameMap> map = rtti_pointer_cast<CGameMap>(m_MapReference.lock()))
        map->EnableMapElement(m_Enable, m_MapObjectsReference.lock(), m_MarkAsVisited);
    return true;
}

}  // namespace zk
