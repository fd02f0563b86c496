#include "Core/Source/GameObjects/Items/ItemV2Instance.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Instance, CHierarchyObject, 0)

namespace {

// Main thread only. Held weakly: the hierarchies own their objects.
std::vector<std::weak_ptr<CItemV2Instance>> g_liveInstances;
std::weak_ptr<CItemV2Instance> g_selectedInstance;
std::weak_ptr<CItemV2Instance> g_grabbedInstance;

}  // namespace

bool CItemV2Instance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Instance;
    FieldTable<C> fields(type);
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Widget", &C::m_Widget);
    fields.Field("Item Owner", &C::m_Owner);
    fields.Field("IsAlive", &C::m_IsAlive);
    return true;
}

void CItemV2Instance::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    g_liveInstances.push_back(rtti_pointer_cast<CItemV2Instance>(GetSelf()));
}

void CItemV2Instance::Uninitialize() {
    LeaveLiveList();
    CHierarchyObject::Uninitialize();
}

void CItemV2Instance::LeaveLiveList() {
    std::erase_if(g_liveInstances, [this](const std::weak_ptr<CItemV2Instance>& entry) {
        std::shared_ptr<CItemV2Instance> live = entry.lock();
        return !live || live.get() == this;
    });
}

bool CItemV2Instance::AttachToDefinition(const std::shared_ptr<CItemV2Def>& definition) {
    if (!definition || m_Definition.lock()) return false;
    m_Definition = definition;
    m_IsAlive = true;
    return true;
}

std::shared_ptr<CItemV2Def> CItemV2Instance::GetDefinition() { return m_Definition.lock(); }

std::shared_ptr<CItemV2Owner> CItemV2Instance::GetOwner() { return m_Owner.lock(); }

void CItemV2Instance::SetOwner(const std::shared_ptr<CItemV2Owner>& owner) {
    if (owner)
        m_Owner = owner;
    else
        m_Owner.reset();
}

void CItemV2Instance::Select() { g_selectedInstance = rtti_pointer_cast<CItemV2Instance>(GetSelf()); }

void CItemV2Instance::Deselect() { g_selectedInstance.reset(); }

bool CItemV2Instance::SwapDefinitionWith(const std::shared_ptr<CItemV2Instance>& other) {
    if (GetOwner() || !other || other->GetOwner()) return false;
    if (!IsAlive() || !other->IsAlive()) return false;
    std::shared_ptr<CItemV2Def> mine = GetDefinition();
    std::shared_ptr<CItemV2Def> theirs = other->GetDefinition();
    other->m_Definition = mine;
    m_Definition = theirs;
    return true;
}

std::shared_ptr<CItemV2Widget> CItemV2Instance::GetWidget(bool create) {
    std::shared_ptr<CItemV2Widget> widget = m_Widget.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (widget || !create || !hierarchy) return widget;
    widget = std::dynamic_pointer_cast<CItemV2Widget>(
        hierarchy->CreateObject(CItemV2Widget::GetStaticTypeInfo(), "__ItemV2Widget", GetObjectSelf()));
    if (!widget) return nullptr;
    if (!widget->SetInstance(rtti_pointer_cast<CItemV2Instance>(GetSelf()))) {
        hierarchy->DestroyObject(widget);
        return nullptr;
    }
    m_Widget = widget;
    return widget;
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetHeldInstance() {
    if (std::shared_ptr<CItemV2Instance> grabbed = g_grabbedInstance.lock()) return grabbed;
    return g_selectedInstance.lock();
}

void CItemV2Instance::SetGrabbedInstance(const std::shared_ptr<CItemV2Instance>& instance) {
    g_grabbedInstance = instance;
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetSelectedInstance() { return g_selectedInstance.lock(); }

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetGrabbedInstance() { return g_grabbedInstance.lock(); }

void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item) return;
    item->m_IsAlive = false;
    if (g_selectedInstance.lock() == item) g_selectedInstance.reset();
    if (g_grabbedInstance.lock() == item) g_grabbedInstance.reset();
    if (std::shared_ptr<CItemV2Owner> owner = item->GetOwner()) owner->OnItemDestroyed(item);
    CHierarchy* hierarchy = item->GetHierarchyRaw();
    if (std::shared_ptr<CItemV2Widget> widget = item->GetWidget(false)) {
        if (hierarchy) hierarchy->DestroyObject(widget);
    }
    item->LeaveLiveList();
    if (hierarchy) hierarchy->DestroyObject(item);
}

}  // namespace zk

namespace zk {

bool CItemV2Instance::Use(const HierarchyObjectPtr& /*target*/) { return false; }
void CItemV2Instance::NotifyOwnerChanged() {}
const std::string& CItemV2Instance::GetItemName() {
    static const std::string kNone{};
    return kNone;
}
std::shared_ptr<CItemV2Inventory> CItemV2Instance::GetInventory() { return nullptr; }
std::shared_ptr<CHierarchyObject2D> CItemV2Instance::GetHintTarget() { return nullptr; }
std::shared_ptr<CItemV2Instance> CItemV2Instance::FindAliveInstance(const std::shared_ptr<CItemV2Def>& /*definition*/) {
    return nullptr;
}
const std::vector<std::shared_ptr<CItemV2Instance>>& CItemV2Instance::GetLiveInstances() {
    static const std::vector<std::shared_ptr<CItemV2Instance>> kNone{};
    return kNone;
}
std::string CItemV2Instance::NameFromGuid(const char* /*base*/, const CHierarchyObject& /*object*/) { return {}; }

}  // namespace zk
