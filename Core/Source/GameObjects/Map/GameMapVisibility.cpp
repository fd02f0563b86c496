// Classes: CGameMap, CGameMapPointer
// Showing and hiding the travel map, and finding the map of a hierarchy.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapPointer, CHierarchyObject, 0)

bool CGameMap::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameMap> fields(type);
    fields.Field("Auto Show Connections", &CGameMap::m_AutoShowConnections);
    fields.Field("Use Hints", &CGameMap::m_UseHints);
    fields.Field("Show Map button", &CGameMap::m_ShowMapButton);
    fields.Field("Map Visible", &CGameMap::m_MapVisible, 1);
    fields.Plain("Events", "Map Hint Action", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "Show Start Action");
    DeclareTrigger<void (*)()>(type, "Hide Start Action");
    DeclareFunction(type, "HideMap", &CGameMap::HideMap);
    SetFunctionAlias(DeclareFunction(type, "SetHintPerFrame", &CGameMap::SetHintPerFrame, kFunctionTextCallable),
                     "SetHPS");
    return true;
}

bool CGameMapPointer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameMapPointer> fields(type);
    fields.Field("Game Map", &CGameMapPointer::m_GameMap);
    return true;
}

void CGameMap::ShowMap(bool) {
    if (m_MapVisible) return;
    m_MapVisible = true;
    FireActions("Show Start Action");
    FireTrigger("Show Start Action");
    FireActions("Show End Action");
}

void CGameMap::HideMap(bool) {
    if (!m_MapVisible) return;
    m_MapVisible = false;
    FireActions("Hide Start Action");
    FireTrigger("Hide Start Action");
    FireActions("Hide End Action");
}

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
