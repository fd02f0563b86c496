#include "Core/Source/GameObjects/Map/GameSubMap.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameSubMap, CWidget, 0)

bool CGameSubMap::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameSubMap::OnLoad() { CWidget::OnLoad(); }
bool CGameSubMap::HasCurrentLocation() const { return false; }

}  // namespace zk
