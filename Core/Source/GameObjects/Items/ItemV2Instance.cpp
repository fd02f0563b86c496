// The item instance: its fields, its binding to the definition, its widget
// made on demand, the definition swap of a redefinition, and the
// process-wide item state: the live instances in creation order, the
// selected and the grabbed item. DestroyItemV2Instance is the one way an
// instance goes.

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Instance, CHierarchyObject, 0)

namespace {

constexpr const char* kWidgetObjectName = "__ItemV2Widget";

using LiveList = std::vector<std::shared_ptr<CItemV2Instance>>;

// Main thread only. The live list is made once and never torn down, so an
// instance still listed at exit is not destroyed after the class registry.
LiveList& Live() {
    static LiveList* const list = new LiveList();
    return *list;
}

reference_ptr<CItemV2Instance>& Selected() {
    static reference_ptr<CItemV2Instance> selected;
    return selected;
}

reference_ptr<CItemV2Instance>& Grabbed() {
    static reference_ptr<CItemV2Instance> grabbed;
    return grabbed;
}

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
    if (std::shared_ptr<CItemV2Instance> self = rtti_pointer_cast<CItemV2Instance>(GetSelf()))
        Live().push_back(std::move(self));
}

void CItemV2Instance::Uninitialize() {
    // The list's entry may be the last reference: it is kept until the
    // base has finished.
    std::shared_ptr<CItemV2Instance> entry = LeaveLiveList();
    CHierarchyObject::Uninitialize();
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::LeaveLiveList() {
    LiveList& live = Live();
    for (auto it = live.begin(); it != live.end(); ++it) {
        if (it->get() != this) continue;
        std::shared_ptr<CItemV2Instance> entry = std::move(*it);
        live.erase(it);
        return entry;
    }
    return nullptr;
}

bool CItemV2Instance::AttachToDefinition(const std::shared_ptr<CItemV2Def>& definition) {
    if (!definition || m_Definition.lock()) return false;
    m_Definition = definition;
    m_IsAlive = true;
    return true;
}

bool CItemV2Instance::Use(const HierarchyObjectPtr& /*target*/) {
    LogError(__FILE__, __LINE__, "zk::CItemV2Instance::Use", 0, "Use is not implemented for CItemV2Instance class");
    return false;
}

void CItemV2Instance::NotifyOwnerChanged() {
    if (std::shared_ptr<CItemV2Owner> owner = GetOwner())
        owner->OnItemChanged(rtti_pointer_cast<CItemV2Instance>(GetSelf()));
}

std::shared_ptr<CItemV2Def> CItemV2Instance::GetDefinition() { return m_Definition.lock(); }

std::shared_ptr<CItemV2Owner> CItemV2Instance::GetOwner() { return m_Owner.lock(); }

const std::string& CItemV2Instance::GetItemName() {
    static const std::string kNoName;
    std::shared_ptr<CItemV2Def> definition = GetDefinition();
    return definition ? definition->GetItemName() : kNoName;
}

std::shared_ptr<CItemV2Inventory> CItemV2Instance::GetInventory() {
    std::shared_ptr<CItemV2Def> definition = GetDefinition();
    return definition ? definition->GetInventory() : nullptr;
}

std::shared_ptr<CHierarchyObject2D> CItemV2Instance::GetHintTarget() {
    std::shared_ptr<CItemV2Widget> widget = GetWidget(false);
    return widget ? widget->GetHintTarget() : nullptr;
}

void CItemV2Instance::SetOwner(const std::shared_ptr<CItemV2Owner>& owner) {
    if (owner)
        m_Owner = owner;
    else
        m_Owner.reset();
}

void CItemV2Instance::Select() { Selected() = GetSelf(); }

void CItemV2Instance::Deselect() { Selected().reset(); }

bool CItemV2Instance::SwapDefinitionWith(const std::shared_ptr<CItemV2Instance>& other) {
    if (GetOwner() || !other || other->GetOwner()) return false;
    if (!IsAlive() || !other->IsAlive()) return false;
    std::shared_ptr<CItemV2Def> mine = GetDefinition();
    std::shared_ptr<CItemV2Def> theirs = other->GetDefinition();
    other->m_Definition = mine;
    m_Definition = theirs;
    // The look comes from the definition.
    if (std::shared_ptr<CItemV2Widget> widget = GetWidget(false)) widget->RefreshAppearance();
    if (std::shared_ptr<CItemV2Widget> widget = other->GetWidget(false)) widget->RefreshAppearance();
    return true;
}

std::shared_ptr<CItemV2Widget> CItemV2Instance::GetWidget(bool create) {
    std::shared_ptr<CItemV2Widget> widget = m_Widget.lock();
    if (widget || !create) return widget;
    widget = CreateChildAs<CItemV2Widget>(kWidgetObjectName);
    if (!widget) return nullptr;
    widget->Rename(NameFromGuid(kWidgetObjectName, *widget));
    if (!widget->SetInstance(rtti_pointer_cast<CItemV2Instance>(GetSelf()))) {
        if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->DestroyObject(widget->GetObjectSelf());
        return nullptr;
    }
    m_Widget = widget;
    return widget;
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetHeldInstance() {
    if (std::shared_ptr<CItemV2Instance> grabbed = Grabbed().lock()) return grabbed;
    return Selected().lock();
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::FindAliveInstance(const std::shared_ptr<CItemV2Def>& definition) {
    if (!definition) return nullptr;
    for (const std::shared_ptr<CItemV2Instance>& instance : Live())
        if (instance->GetDefinition() == definition && instance->IsAlive()) return instance;
    return nullptr;
}

void CItemV2Instance::SetGrabbedInstance(const std::shared_ptr<CItemV2Instance>& instance) {
    if (instance)
        Grabbed() = instance;
    else
        Grabbed().reset();
}

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetSelectedInstance() { return Selected().lock(); }

std::shared_ptr<CItemV2Instance> CItemV2Instance::GetGrabbedInstance() { return Grabbed().lock(); }

const std::vector<std::shared_ptr<CItemV2Instance>>& CItemV2Instance::GetLiveInstances() { return Live(); }

std::string CItemV2Instance::NameFromGuid(const char* base, const CHierarchyObject& object) {
    // The sixteen identifier bytes read as four 32-bit words, in the order
    // they are stored.
    uint32_t words[4] = {};
    static_assert(sizeof(words) <= sizeof(MORL_GUID), "the identifier holds the four words");
    std::memcpy(words, object.GetGuid(), sizeof(words));
    char suffix[48];
    std::snprintf(suffix, sizeof(suffix), "_%X_%X_%X_%X", words[0], words[1], words[2], words[3]);
    return std::string(base ? base : "") + suffix;
}

void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item) return;
    item->m_IsAlive = false;
    if (Selected().lock() == item) Selected().reset();
    if (Grabbed().lock() == item) Grabbed().reset();
    if (std::shared_ptr<CItemV2Owner> owner = item->GetOwner()) owner->OnItemDestroyed(item);
    if (std::shared_ptr<CItemV2Widget> widget = item->GetWidget(false))
        if (CHierarchy* widgets = widget->GetHierarchyRaw()) widgets->PassToProject(widget->GetObjectSelf());
    item->LeaveLiveList();
    if (CHierarchy* hierarchy = item->GetHierarchyRaw()) hierarchy->DestroyObject(item->GetObjectSelf());
}

}  // namespace zk
