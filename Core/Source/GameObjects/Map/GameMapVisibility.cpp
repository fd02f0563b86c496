// Classes: CGameMap
// Showing and hiding the travel map, and finding the map of a hierarchy.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"

namespace zk {

void CGameMap::ShowMap(bool) {}
void CGameMap::HideMap(bool) {}
bool CGameMap::IsImmediateTransition(bool, float&) { return true; }

namespace {

template <class T>
std::shared_ptr<T> FirstObjectOfClassIn(const std::shared_ptr<CHierarchy>& hierarchy, bool& found) {
    std::shared_ptr<IHierarchyObjectCollection> objects = hierarchy->GetObjectsOfClass(T::GetStaticTypeInfo());
    found = objects && objects->GetCount() > 0;
    if (!found) return nullptr;
    CHierarchyObject* object = CHierarchyObject::From(objects->GetObject(0));
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

}  // namespace

std::shared_ptr<CGameMap> CGameMap::FindInHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy) return nullptr;
    bool found = false;
    std::shared_ptr<CGameMapPointer> pointer = FirstObjectOfClassIn<CGameMapPointer>(hierarchy, found);
    if (found) return pointer ? pointer->GetGameMap() : nullptr;
    return FirstObjectOfClassIn<CGameMap>(hierarchy, found);
}

}  // namespace zk
