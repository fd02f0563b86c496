#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ChildWalkPrefetch.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchyObject, CRttiClass, 0)

bool CHierarchyObject::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHierarchyObject> fields(type);
    // Names the object's timer group; it holds no value and is not saved.
    fields.Plain("", "Timers", kFieldDropDown).DropDown(&TimerClassDropDownProvider);
    DeclareFunction(type, "GetChildCount", &CHierarchyObject::GetChildCount, kFunctionTextCallable);
    DeclareFunction(type, "FireActions", &CHierarchyObject::FireActions, kFunctionTextCallable);
    return true;
}

CHierarchyObject* CHierarchyObject::From(IHierarchyObject* object) {
    if (!object || !s_classTypeInfoRaw || !object->IsKindOf(s_classTypeInfoRaw)) return nullptr;
    return static_cast<CHierarchyObject*>(object);
}

std::shared_ptr<IHierarchy> CHierarchyObject::GetHierarchy() { return GetOwnerHierarchy(); }

std::shared_ptr<CHierarchy> CHierarchyObject::GetOwnerHierarchy() const {
    return m_Hierarchy ? m_Hierarchy->GetSelf() : std::shared_ptr<CHierarchy>();
}

std::shared_ptr<ISchema> CHierarchyObject::GetSchemaSelf() { return GetSelf(); }

HierarchyObjectPtr CHierarchyObject::GetObjectSelf() { return GetSelf(); }

bool CHierarchyObject::Rename(const std::string& name) {
    if (name == m_Name) return true;
    if (m_Parent) {
        if (m_Parent->FindChild(name)) return false;
    } else if (m_Hierarchy) {
        if (m_Hierarchy->FindObjectByPath(name)) return false;
    }
    {
        ScopedLock lock(GetChildListLock());
        ChangeName(name);
    }
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
        dispatcher->OnObjectRenamed(GetObjectSelf());
    return true;
}

std::string CHierarchyObject::GetPath() const {
    if (m_Parent) return m_Parent->GetPath() + "." + GetName();
    return GetName();
}

HierarchyObjectPtr CHierarchyObject::GetParent() { return m_Parent ? m_Parent->GetObjectSelf() : HierarchyObjectPtr(); }

HierarchyObjectPtr CHierarchyObject::GetChild(uint32_t index) {
    return index < m_Children.size() ? m_Children[index]->GetObjectSelf() : HierarchyObjectPtr();
}

int32_t CHierarchyObject::GetChildIndex(const HierarchyObjectPtr& child) {
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (static_cast<IHierarchyObject*>(m_Children[i]) == child.get()) return static_cast<int32_t>(i);
    return -1;
}

bool CHierarchyObject::IsChildOf(const HierarchyObjectPtr& object) {
    return object && m_Parent && static_cast<IHierarchyObject*>(m_Parent) == object.get();
}

bool CHierarchyObject::IsDescendantOf(const HierarchyObjectPtr& object) {
    if (!object) return false;
    for (CHierarchyObject* ancestor = m_Parent; ancestor; ancestor = ancestor->m_Parent)
        if (static_cast<IHierarchyObject*>(ancestor) == object.get()) return true;
    return false;
}

namespace {

void CollectOfClass(CHierarchyObject* object, const CTypeInfo* type, CHierarchyObjectCollection& out) {
    if (object->IsKindOf(type)) out.Add(object->GetObjectSelf());
    const std::vector<CHierarchyObject*>& children = object->GetChildren();
    for (size_t i = 0; i < children.size(); ++i) CollectOfClass(children[i], type, out);
}

}  // namespace

std::shared_ptr<IHierarchyObjectCollection> CHierarchyObject::CollectChildren(const ClassTypeInfoPtr& classInfo) {
    if (!classInfo) return std::shared_ptr<IHierarchyObjectCollection>();
    auto collection = std::make_shared<CHierarchyObjectCollection>();
    CollectOfClass(this, classInfo.get(), *collection);
    return collection;
}

HierarchyObjectPtr CHierarchyObject::FindAncestor(const ClassTypeInfoPtr& classInfo) {
    if (!classInfo) return HierarchyObjectPtr();
    for (CHierarchyObject* ancestor = m_Parent; ancestor; ancestor = ancestor->m_Parent)
        if (ancestor->IsKindOf(classInfo.get())) return ancestor->GetObjectSelf();
    return HierarchyObjectPtr();
}

bool CHierarchyObject::MoveUp() {
    if (!m_Parent || !m_Parent->MoveChildUp(GetObjectSelf())) return false;
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
        dispatcher->OnObjectMovedUp(GetObjectSelf());
    return true;
}

bool CHierarchyObject::MoveDown() {
    if (!m_Parent || !m_Parent->MoveChildDown(GetObjectSelf())) return false;
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
        dispatcher->OnObjectMovedDown(GetObjectSelf());
    return true;
}

HierarchyObjectPtr CHierarchyObject::CreateChild(const ClassTypeInfoPtr& classInfo, const std::string& name) {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy ? hierarchy->CreateObject(classInfo, name, GetObjectSelf()) : HierarchyObjectPtr();
}

HierarchyObjectPtr CHierarchyObject::GetExistingRoot() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy ? hierarchy->GetExistingRoot() : HierarchyObjectPtr();
}

HierarchyObjectPtr CHierarchyObject::CreateChild(const std::string& className, const std::string& name) {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy ? hierarchy->CreateObject(className, name, GetObjectSelf()) : HierarchyObjectPtr();
}

namespace {
std::atomic<uint64_t> g_TreeRevision{0};
}  // namespace

uint64_t CHierarchyObject::GetTreeRevision() { return g_TreeRevision.load(std::memory_order_acquire); }

void CHierarchyObject::BumpTreeRevision() { g_TreeRevision.fetch_add(1, std::memory_order_acq_rel); }

void CHierarchyObject::DetachChildIteration() {
    SChildIteration* record = m_ChildIteration;
    if (!record || record->snapshotted) return;
    record->snapshot.clear();
    for (CHierarchyObject* child : m_Children) record->snapshot.push_back(child->m_Self);
    record->end = record->snapshot.size();
    record->snapshotted = true;
}

bool CHierarchyObject::AddChild(const HierarchyObjectPtr& child) {
    CHierarchyObject* object = From(child);
    if (!object) return false;
    ScopedLock lock(GetChildListLock());
    DetachChildIteration();
    BumpTreeRevision();
    m_Children.push_back(object);
    if (m_ChildNames) IndexChildName(object);
    return true;
}

void CHierarchyObject::RemChild(uint32_t index) {
    ScopedLock lock(GetChildListLock());
    if (index >= m_Children.size()) return;
    DetachChildIteration();
    BumpTreeRevision();
    if (m_ChildNames) UnindexChildName(m_Children[index]);
    m_Children.erase(m_Children.begin() + index);
}

void CHierarchyObject::ClearChildList() {
    ScopedLock lock(GetChildListLock());
    DetachChildIteration();
    BumpTreeRevision();
    m_Children.clear();
    DropChildNameIndex();
}

void CHierarchyObject::RemChild(const HierarchyObjectPtr& child) {
    ScopedLock lock(GetChildListLock());
    const int32_t index = GetChildIndex(child);
    if (index >= 0) RemChild(static_cast<uint32_t>(index));
}

bool CHierarchyObject::CanHaveChildren(const vec2&) { return true; }

HierarchyObjectPtr CHierarchyObject::GetRoot() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy ? hierarchy->GetRoot() : HierarchyObjectPtr();
}

void CHierarchyObject::Update(float timeStep) {
    if (m_Children.empty() || !m_Hierarchy) return;
    UpdateChildren(timeStep);
}

[[gnu::noinline]] void CHierarchyObject::UpdateChildren(float timeStep) {
    CHierarchy* hierarchy = m_Hierarchy;
    SChildIteration* record = hierarchy->AcquireChildIteration();
    record->snapshotted = false;
    record->cursor = 0;
    record->end = m_Children.size();
    SChildIteration* outer = m_ChildIteration;
    m_ChildIteration = record;
    while (record->cursor < record->end) {
        const size_t index = record->cursor++;
        if (!record->snapshotted) {
            walkprefetch::Ahead(m_Children, index);
            CHierarchyObject* child = m_Children[index];
            // A child of a hierarchy that is walking cannot be freed under
            // its own update: whatever the id map lets go of lives until the
            // walk ends. Any other child is held for its update.
            if (child->m_Hierarchy == hierarchy && hierarchy->IsInUpdate()) {
                child->Update(timeStep);
                continue;
            }
            if (std::shared_ptr<CRttiClass> held = child->m_Self.lock())
                static_cast<CHierarchyObject*>(held.get())->Update(timeStep);
            continue;
        }
        // The list changed: a child destroyed meanwhile is passed over.
        std::shared_ptr<CRttiClass> held = record->snapshot[index].lock();
        if (!held) continue;
        CHierarchyObject* child = static_cast<CHierarchyObject*>(held.get());
        if (child->m_Hierarchy == nullptr && hierarchy->WasDestroyedDuringWalk(child)) continue;
        child->Update(timeStep);
    }
    m_ChildIteration = outer;
    record->snapshot.clear();
    hierarchy->ReleaseChildIteration(record);
}

void CHierarchyObject::PreRender() {
    for (size_t i = 0; i < m_Children.size(); ++i) {
        walkprefetch::Ahead(m_Children, i);
        m_Children[i]->PreRender();
    }
}

void CHierarchyObject::ExecuteCheat(const std::string&) {}

void CHierarchyObject::OnParentStateChanged() {}

const color& CHierarchyObject::GetBaseColor() const {
    static const color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    return kWhite;
}

void CHierarchyObject::OnEditorRefresh(int32_t) {}

IMorl* CHierarchyObject::GetCore() const { return m_Hierarchy ? m_Hierarchy->GetCore() : nullptr; }

void CHierarchyObject::Initialize(CHierarchy* hierarchy) {
    m_Hierarchy = hierarchy;
    SetObjectFlag(kObjectInitialized, hierarchy != nullptr && hierarchy->GetCore() != nullptr);
}

void CHierarchyObject::Uninitialize() {
    const std::vector<CHierarchyObject*> children = m_Children;
    if (m_Hierarchy) {
        for (CHierarchyObject* child : children) m_Hierarchy->DestroyObject(child->m_Guid);
    }
    ClearChildList();
    m_Parent = nullptr;
    m_Hierarchy = nullptr;
    SetObjectFlag(kObjectInitialized, false);
}

void CHierarchyObject::OnCreate(bool) {}

void CHierarchyObject::OnLoad() {}

void CHierarchyObject::OnCloned(const HierarchyObjectPtr&) {}

void CHierarchyObject::SetParent(const HierarchyObjectPtr& parent) {
    m_Parent = From(parent);
    // An object not yet in a hierarchy reaches the root through its parent.
    IMorl* core = GetCore() ? GetCore() : (m_Parent ? m_Parent->GetCore() : nullptr);
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(core)) {
        std::shared_ptr<CHierarchy> hierarchy = m_Parent ? m_Parent->GetOwnerHierarchy() : nullptr;
        dispatcher->OnParentChanged(GetObjectSelf(), parent, hierarchy);
    }
}

int32_t CHierarchyObject::GetIndexInParent(const HierarchyObjectPtr& object) {
    if (m_Parent) return m_Parent->GetChildIndex(object);
    if (m_Hierarchy && object && m_Hierarchy->HasRoot() && m_Hierarchy->GetRoot() == object) return 0;
    return -1;
}

bool CHierarchyObject::MoveChildUp(const HierarchyObjectPtr& child) {
    ScopedLock lock(GetChildListLock());
    for (size_t i = 1; i < m_Children.size(); ++i) {
        if (static_cast<IHierarchyObject*>(m_Children[i]) == child.get()) {
            std::swap(m_Children[i], m_Children[i - 1]);
            BumpTreeRevision();
            return true;
        }
    }
    return false;
}

bool CHierarchyObject::MoveChildDown(const HierarchyObjectPtr& child) {
    ScopedLock lock(GetChildListLock());
    for (size_t i = 0; i + 1 < m_Children.size(); ++i) {
        if (static_cast<IHierarchyObject*>(m_Children[i]) == child.get()) {
            std::swap(m_Children[i], m_Children[i + 1]);
            BumpTreeRevision();
            return true;
        }
    }
    return false;
}

bool CHierarchyObject::IsEditorMode() { return m_Hierarchy && m_Hierarchy->IsEditorMode(); }

void CHierarchyObject::InvalidateTransformations() {
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->InvalidateTransformations();
}

bool CHierarchyObject::MoveTo(const HierarchyObjectPtr& newParent) { return MoveTo(newParent, false); }

bool CHierarchyObject::MoveTo(const HierarchyObjectPtr& newParent, bool keepAbsolute) {
    if (newParent && m_Parent && static_cast<IHierarchyObject*>(m_Parent) == newParent.get()) return true;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy && hierarchy->MoveObject(GetObjectSelf(), newParent, keepAbsolute);
}

bool CHierarchyObject::IsHierarchyLocked() { return m_Hierarchy && m_Hierarchy->IsEditorMode(); }

bool CHierarchyObject::IsInToolHierarchy() const { return m_Hierarchy && m_Hierarchy->IsToolHierarchy(); }

HierarchyObjectPtr CHierarchyObject::GetProject() {
    return m_Hierarchy ? m_Hierarchy->GetProject() : HierarchyObjectPtr();
}

bool CHierarchyObject::IsFirstEnter() {
    if (!m_Hierarchy || !m_Hierarchy->HasRoot()) return false;
    HierarchyObjectPtr root = m_Hierarchy->GetRoot();
    CHierarchyObject* object = From(root);
    if (!object || !object->IsKindOf(CHierarchyRoot::s_classTypeInfoRaw)) return false;
    return static_cast<CHierarchyRoot*>(object)->IsFirstEnterSet();
}

bool CHierarchyObject::IsAfterInTreeOrder(const HierarchyObjectPtr& other) {
    CHierarchyObject* that = From(other);
    if (!that || that == this || that->m_Hierarchy != m_Hierarchy) return false;
    std::vector<CHierarchyObject*> mine;
    std::vector<CHierarchyObject*> theirs;
    for (CHierarchyObject* o = this; o; o = o->m_Parent) mine.push_back(o);
    for (CHierarchyObject* o = that; o; o = o->m_Parent) theirs.push_back(o);
    std::reverse(mine.begin(), mine.end());
    std::reverse(theirs.begin(), theirs.end());
    // Objects under different tops have no common ancestor to order them by.
    if (mine.front() != theirs.front()) return false;
    size_t common = 0;
    while (common + 1 < mine.size() && common + 1 < theirs.size() && mine[common + 1] == theirs[common + 1]) ++common;
    CHierarchyObject* ancestor = mine[common];
    if (ancestor == this) return false;
    if (ancestor == that) return true;
    const int32_t myBranch = ancestor->GetChildIndex(mine[common + 1]->GetObjectSelf());
    const int32_t theirBranch = ancestor->GetChildIndex(theirs[common + 1]->GetObjectSelf());
    return myBranch > theirBranch;
}

bool CHierarchyObject::SelectLeastBusy(const std::vector<std::weak_ptr<IHierarchyObject>>& objects,
                                       std::vector<std::weak_ptr<IHierarchyObject>>& out) {
    out.clear();
    float best = std::numeric_limits<float>::max();
    for (const auto& weak : objects) {
        HierarchyObjectPtr object = weak.lock();
        if (!object) continue;
        float remaining = 0.0f;
        if (!object->IsBusy(remaining)) continue;
        if (remaining < best) {
            out.clear();
            out.push_back(object);
            best = remaining;
        } else if (remaining == best) {
            out.push_back(object);
        }
    }
    return !out.empty();
}

HierarchyObjectPtr FindObjectByGuid(const MORL_GUID& guid) {
    std::shared_ptr<CRttiClass> object = FindRegisteredObject(guid);
    return CHierarchyObject::From(object.get()) ? HierarchyObjectPtr(object) : HierarchyObjectPtr();
}

}  // namespace zk
