#pragma once
// CEnableMapElementsAction: reveals or hides parts of the travel map named
// by "Map Objects Reference" (a connector, a location, or every location at
// or below another object), marking locations visited when asked. It
// reports fired in every case, also without a map.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CEnableMapElementsAction : public CActionLogic {
    ZK_RTTI_CLASS(CEnableMapElementsAction)

public:
    CEnableMapElementsAction() = default;

    reference_ptr<CHierarchyObject> m_MapObjectsReference;  // "Map Objects Reference"
    reference_ptr<CHierarchyObject> m_MapReference;         // "Map Reference"
    bool m_Enable = true;                                   // "Enable"
    bool m_MarkAsVisited = false;                           // "Mark As Visited"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
