#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include "Core/Source/HierarchyAndObjects/ChildIterationPool.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDestroyQueue.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDialogStack.h"
#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"
#include "Core/Source/HierarchyAndObjects/HierarchyLocation.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRendering.h"
#include "Core/Source/HierarchyAndObjects/HierarchyResources.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaver.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>

namespace zk {
namespace {

// Above this many children a destroyed parent lets go of its list at once.
constexpr size_t kBulkDestroyChildren = 64;

bool IsRootObject(const CHierarchyObject* object) {
    return object && CHierarchyRoot::s_classTypeInfoRaw && object->IsKindOf(CHierarchyRoot::s_classTypeInfoRaw);
}

bool EqualsNoCaseAscii(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

CHierarchy::CHierarchy(TRootLink<IMorl> core, bool editorMode, bool forceBinary)
    : m_EditorMode(editorMode),
      m_ForceBinary(forceBinary),
      m_Core(std::move(core)),
      m_Guid(NewGuid()),
      m_Loader(std::make_unique<CHierarchyLoader>(*this)),
      m_Saver(std::make_unique<CHierarchySaver>(*this)),
      m_DestroyQueue(std::make_unique<CHierarchyDestroyQueue>(*this, m_InUpdate)),
      m_Dialogs(std::make_unique<CHierarchyDialogStack>(*this)),
      m_Resources(std::make_unique<CHierarchyResources>(*this)),
      m_Rendering(std::make_unique<CHierarchyRendering>(*this)),
      m_Location(std::make_unique<CHierarchyLocation>(*this)),
      m_IterationPool(std::make_unique<CChildIterationPool>()) {}

CHierarchy::~CHierarchy() {
    // Objects that outlive an unfinalised hierarchy must not keep a link to
    // it.
    for (auto& entry : m_Objects) {
        entry.second->m_Hierarchy = nullptr;
        entry.second->m_Parent = nullptr;
    }
}

void CHierarchy::Initialize(const std::shared_ptr<CHierarchy>& self) {
    m_Self = self;
    m_Initialized = true;
}

MORL_GUID CHierarchy::NewObjectGuid() const {
    MORL_GUID guid = NewGuid();
    guid.tag = m_GuidFlag;
    return guid;
}

// ---------------------------------------------------------------------------
// Creation

HierarchyObjectPtr CHierarchy::CreateObject(const ClassTypeInfoPtr& classInfo, const std::string& name,
                                            const HierarchyObjectPtr& parent) {
    return DoCreateObject(classInfo, NewObjectGuid(), name, parent, false);
}

HierarchyObjectPtr CHierarchy::CreateObject(const std::string& className, const std::string& name,
                                            const HierarchyObjectPtr& parent) {
    return DoCreateObject(className, NewObjectGuid(), name, parent, false);
}

HierarchyObjectPtr CHierarchy::DoCreateObject(const std::string& className, const MORL_GUID& guid,
                                              const std::string& name, const HierarchyObjectPtr& parent, bool loading) {
    ScopedLock lock(GetHierarchyStructureLock());
    ClassTypeInfoPtr classInfo = CRTTISystem::FindType(className, true);
    if (!classInfo) {
        LogError(__FILE__, __LINE__, "zk::CHierarchy::DoCreateObject", 0, "Failed to find class: %s",
                 className.c_str());
        if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
            dispatcher->ShowMessage(1, "Missing class",
                                    "Class: " + className + "doesn't exist." + "Object: " + name +
                                        " would be deleted from map.\n" + "Probably you have old program build.");
        return HierarchyObjectPtr();
    }
    return DoCreateObject(classInfo, guid, name, parent, loading);
}

HierarchyObjectPtr CHierarchy::DoCreateObject(const ClassTypeInfoPtr& classInfo, const MORL_GUID& guid,
                                              const std::string& name, const HierarchyObjectPtr& parent, bool loading) {
    ScopedLock lock(GetHierarchyStructureLock());
    if (!classInfo) return HierarchyObjectPtr();
    // The identity's places in the two tables start loading while the name
    // is checked and the object made.
    m_Objects.Prefetch(guid);
    std::string uniqueName = name;
    if (parent && parent->FindChild(name)) uniqueName = MakeUniqueChildName(parent, name);
    m_Objects.PrefetchEntry(guid);
    PrefetchRegistryEntry(guid);
    if (loading && m_Objects.count(guid) != 0) {
        const std::string text = MORL_GUID::ToString(guid);
        LogError(__FILE__, __LINE__, "zk::CHierarchy::DoCreateObject", 0,
                 "Object with guid %s already exists in hierarchy %s. Skipping", text.c_str(), m_Name.c_str());
        if (!m_DuplicateGuidReported) {
            m_DuplicateGuidReported = true;
            if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
                dispatcher->ShowMessage(2, "Duplicated GUID",
                                        "Hierarchy " + m_Name + " contains objects with duplicated GUIDs.\n" +
                                            "Duplicated objects will be omitted during load.\n" +
                                            "Check log for list of duplicated GUIDs.");
        }
        return HierarchyObjectPtr();
    }
    std::shared_ptr<CRttiClass> created;
    classInfo->CreateInstance(created, guid, uniqueName);
    if (!created) return HierarchyObjectPtr();
    CHierarchyObject* object = CHierarchyObject::From(created.get());
    if (!object) {
        // Only scene objects can be nodes of a tree.
        LogError(__FILE__, __LINE__, "zk::CHierarchy::DoCreateObject", 0, "Class %s is not a hierarchy object",
                 classInfo->GetName().c_str());
        return HierarchyObjectPtr();
    }
    std::shared_ptr<CHierarchyObject> owned(created, object);
    HoldObject(guid, owned);
    RegisterObject(created);
    object->Initialize(this);
    object->OnCreate(loading);
    if (m_Resources->AreLoaded()) {
        object->LoadResources();
        object->OnLoadResources();
    }
    DoAddChild(parent, owned);
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
        dispatcher->OnObjectAdded(owned);
    m_Location->MarkObjectListStale();
    return owned;
}

std::string CHierarchy::MakeUniqueChildName(const HierarchyObjectPtr& parent, const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    if (!name.empty()) {
        while (true) {
            const size_t cut = name.find('_', start);
            parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 1;
        }
    }
    std::string base = "object";
    long long number = 0;
    if (!parts.empty()) {
        const std::string& last = parts.back();
        number = std::atoll(last.c_str());
        const bool lastIsBase = number == 0 && last != "0";
        if (lastIsBase) number = 0;
        const size_t baseParts = lastIsBase ? parts.size() : parts.size() - 1;
        base.clear();
        for (size_t i = 0; i < baseParts; ++i) base += (i ? "_" : "") + parts[i];
    }
    std::string candidate;
    do {
        ++number;
        candidate = base + "_" + std::to_string(number);
    } while (parent && parent->FindChild(candidate));
    return candidate;
}

void CHierarchy::DoAddChild(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& child) {
    CHierarchyObject* object = CHierarchyObject::From(child);
    if (!object) return;
    HierarchyObjectPtr newParent = parent;
    if (newParent) {
        newParent->AddChild(child);
    } else if (IsRootObject(object)) {
        if (m_Root) LogWarning(__FILE__, __LINE__, "zk::CHierarchy::DoAddChild", 0, "Changing root in hierarchy");
        m_Root = object;
        return;
    } else {
        newParent = GetRoot();
        if (!newParent) {
            LogError(__FILE__, __LINE__, "zk::CHierarchy::DoAddChild", 0, "No root to attach %s to",
                     object->GetName().c_str());
            return;
        }
        newParent->AddChild(child);
    }
    object->SetParent(newParent);
}

HierarchyObjectPtr CHierarchy::GetRoot() {
    if (!m_Root || !IsRootObject(m_Root) || !m_Root->GetSelf()) {
        m_Root = nullptr;
        CreateObject("CHierarchyRoot", m_Name, HierarchyObjectPtr());
    }
    return m_Root ? m_Root->GetObjectSelf() : HierarchyObjectPtr();
}

// ---------------------------------------------------------------------------
// Destruction

void CHierarchy::DestroyObject(const MORL_GUID& guid) {
    // The lock comes first, so that the last reference dies under it.
    ScopedLock lock(GetHierarchyStructureLock());
    HierarchyObjectPtr object = FindObjectByGuid(guid);
    if (object) DestroyObject(object);
}

void CHierarchy::DestroyObject(const HierarchyObjectPtr& object) {
    CHierarchyObject* target = CHierarchyObject::From(object);
    if (!target || target->m_Hierarchy != this) return;
    ScopedLock lock(GetHierarchyStructureLock());
    // While the tree updates the object only leaves the tree; it is
    // destroyed once the update is over.
    if (m_DestroyQueue->Defer(object, *target)) return;
    DoDestroyObject(object, true, false);
}

void CHierarchy::DoDestroyObject(const HierarchyObjectPtr& object, bool unregister, bool detached) {
    ScopedLock lock(GetHierarchyStructureLock());
    CHierarchyObject* target = CHierarchyObject::From(object);
    if (!target || target->m_Self.expired() || !HoldsObject(*target->GetGuid())) {
        LogError(__FILE__, __LINE__, "zk::CHierarchy::DoDestroyObject", 0,
                 "Attempt to destroy already destroyed object?");
        return;
    }
    DestroyHeldObject(object, target, unregister, detached);
}

void CHierarchy::DestroyHeldObject(const HierarchyObjectPtr& object, CHierarchyObject* target, bool unregister,
                                   bool detached) {
    // The caller holds the structure lock.
    // The input forgets the widget: its hover, buttons and gestures end.
    if (std::shared_ptr<IInput> input = GetInput())
        if (std::shared_ptr<CWidgetsInputManager> manager = input->GetWidgetsInputManager())
            if (std::shared_ptr<CWidget> widget = CWidget::Cast(object)) manager->ReleaseWidget(widget);
    if (CEditorModeDispatcher* dispatcher = CEditorModeDispatcher::OfListenedRoot(GetCore()))
        dispatcher->OnObjectRemoved(object);
    if (target->m_Children.size() > kBulkDestroyChildren) DestroyChildrenInBulk(target);
    while (!target->m_Children.empty()) {
        PrefetchForDestroy(target->m_Children);
        HierarchyObjectPtr child = target->m_Children.front()->GetObjectSelf();
        if (!child || m_Objects.count(*child->GetGuid()) == 0) {
            // Not ours to destroy (or already dying): only detach it.
            target->RemChild(0u);
            continue;
        }
        // Held (checked just above) and live (the lock succeeded).
        DestroyHeldObject(child, CHierarchyObject::From(child), true, false);
    }
    if (!detached) DoRemoveChild(target->GetParent(), object);
    target->Uninitialize();
    const MORL_GUID guid = *target->GetGuid();
    DropObject(guid, true);
    if (unregister) UnregisterObject(target->GetSelf());
}

void CHierarchy::DestroyChildrenInBulk(CHierarchyObject* target) {
    // Each child taken from the front of the list would move all the others:
    // quadratic for a folder of thousands. The parent is going, so its list
    // goes whole first; the children are held weakly, so one that another's
    // destruction took with it is passed over, and they go in their order.
    std::vector<std::weak_ptr<IHierarchyObject>> children;
    children.reserve(target->m_Children.size());
    for (CHierarchyObject* child : target->m_Children) children.push_back(child->GetObjectSelf());
    target->ClearChildList();
    for (const std::weak_ptr<IHierarchyObject>& held : children) {
        HierarchyObjectPtr child = held.lock();
        // Not ours to destroy (or already dying): its detaching is done.
        if (!child || m_Objects.count(*child->GetGuid()) == 0) continue;
        DestroyHeldObject(child, CHierarchyObject::From(child), true, true);
    }
}

void CHierarchy::DoRemoveChild(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& object) {
    if (parent)
        parent->RemChild(object);
    else
        DoRemoveRoot(object);
}

void CHierarchy::DoRemoveRoot(const HierarchyObjectPtr& object) {
    if (!object || !m_Root || static_cast<IHierarchyObject*>(m_Root) != object.get()) return;
    DropObject(*object->GetGuid(), false);
    m_Root = nullptr;
}

void CHierarchy::CallOnParentMoved(const HierarchyObjectPtr& moved, const HierarchyObjectPtr& object, int32_t depth) {
    CHierarchyObject* owner = CHierarchyObject::From(object);
    if (!owner) return;
    const std::vector<CHierarchyObject*> children = owner->GetChildren();
    for (CHierarchyObject* child : children) {
        HierarchyObjectPtr held = child->GetObjectSelf();
        if (!held) continue;
        held->OnParentMoved(moved, depth);
        CallOnParentMoved(moved, held, depth + 1);
    }
}

void CHierarchy::Clear() {
    // Dialogs of other hierarchies shown here (the dialogs map's, even one
    // still fading out) are theirs: they go home before this tree goes.
    if (m_Dialogs) m_Dialogs->SendVisitorsHome();
    ScopedLock lock(GetHierarchyStructureLock());
    if (m_Root) {
        for (CHierarchyObjectIterator it(m_Root->GetObjectSelf()); HierarchyObjectPtr object = it.GetCurrent();
             it.Next()) {
            CHierarchyObject* target = CHierarchyObject::From(object);
            if (!target || !target->IsInitialized()) continue;
            DropObject(*target->GetGuid(), true);
            target->Uninitialize();
            UnregisterObject(target->GetSelf());
        }
    }
    m_Names.clear();
    m_Root = nullptr;
    // Whatever the walk from the root did not reach (a replaced root and its
    // subtree, detached objects) is released as well, so nothing stays
    // registered.
    ObjectMap rest;
    rest.swap(m_Objects);
    for (auto& entry : rest) {
        CHierarchyObject* target = entry.second.get();
        if (target->IsInitialized()) {
            CHierarchyObject::BumpTreeRevision();
            target->m_Children.clear();
            target->DropChildNameIndex();
            target->m_Parent = nullptr;
            target->m_Hierarchy = nullptr;
            target->SetObjectFlag(kObjectInitialized, false);
        }
        UnregisterObject(entry.second);
        KeepUntilWalkEnds(entry.second, true);
    }
}

void CHierarchy::Finalize() {
    if (!m_Initialized) {
        LogError(__FILE__, __LINE__, "zk::CHierarchy::Finalize", 0, "Attempt to finalize already finalized hierarchy!");
        return;
    }
    m_Finalizing = true;
    Clear();
    m_Self.reset();
    m_IterationPool->Clear();
    m_Rendering->Reset();
    m_Core.Reset();
    m_Finalizing = false;
    m_Initialized = false;
}

// ---------------------------------------------------------------------------
// Update

void CHierarchy::Update(float timeStep) { UpdateHierarchy(GetRoot(), timeStep); }

void CHierarchy::UpdateHierarchy(const HierarchyObjectPtr& root, float timeStep) {
    ScopedLock lock(GetHierarchyUpdateLock());
    m_Time += timeStep;
    m_Location->AddTime(timeStep);
    m_LastTimeStep = timeStep;
    m_DestroyQueue->RunUpdate(root, timeStep);
}

// Resources, location and fast-forward: HierarchyDelegation.cpp.

// ---------------------------------------------------------------------------
// Queries

HierarchyObjectPtr CHierarchy::FindObjectByPath(const std::string& path) { return FindByPath(path, false); }

HierarchyObjectPtr CHierarchy::FindObjectByPathNoCase(const std::string& path) { return FindByPath(path, true); }

HierarchyObjectPtr CHierarchy::FindByPath(const std::string& path, bool rootNoCase) {
    if (path.empty() || !m_Root) return HierarchyObjectPtr();
    HierarchyObjectPtr root = m_Root->GetObjectSelf();
    if (!root) return HierarchyObjectPtr();
    size_t start = 0;
    size_t cut = path.find('.');
    const std::string first = path.substr(0, cut);
    const bool isRoot = rootNoCase ? EqualsNoCaseAscii(root->GetName(), first) : root->GetName() == first;
    HierarchyObjectPtr current = isRoot ? root : root->FindChild(first);
    while (current && cut != std::string::npos) {
        start = cut + 1;
        cut = path.find('.', start);
        current = current->FindChild(path.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    }
    return current;
}

HierarchyObjectPtr CHierarchy::FindObjectByGuid(const MORL_GUID& guid) {
    ScopedLock lock(GetHierarchyStructureLock());
    auto it = m_Objects.find(guid);
    return it == m_Objects.end() ? HierarchyObjectPtr() : HierarchyObjectPtr(it->second);
}

std::shared_ptr<IHierarchyObjectCollection> CHierarchy::GetObjectsOfClasses(
    const std::vector<ClassTypeInfoPtr>& classInfos) {
    ScopedLock lock(GetHierarchyStructureLock());
    auto collection = std::make_shared<CHierarchyObjectCollection>();
    if (classInfos.empty() || !m_Root) return collection;
    for (CHierarchyObjectIterator it(m_Root->GetObjectSelf()); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        for (const ClassTypeInfoPtr& classInfo : classInfos)
            if (classInfo && object->IsKindOf(classInfo.get())) collection->Add(object);
    return collection;
}

std::shared_ptr<IHierarchyObjectCollection> CHierarchy::GetObjectsOfClass(const ClassTypeInfoPtr& classInfo) {
    if (!classInfo) return std::make_shared<CHierarchyObjectCollection>();
    return GetObjectsOfClasses({classInfo});
}

std::shared_ptr<IHierarchyObjectCollection> CHierarchy::GetObjectsOfClassOf(const HierarchyObjectPtr& object) {
    return GetObjectsOfClass(object ? object->GetClassTypeInfo() : ClassTypeInfoPtr());
}

HierarchyObjectPtr CHierarchy::GetExistingRoot() const {
    return m_Root ? m_Root->GetObjectSelf() : HierarchyObjectPtr();
}

void CHierarchy::DumpDebugInfo(const std::shared_ptr<IStreamWriter>& stream) {
    if (m_Root) m_Root->DumpTree(stream, 0);
}

void CHierarchy::GetAllObjects(std::vector<HierarchyObjectPtr>& out) {
    out.clear();
    if (!m_Root) return;
    for (CHierarchyObjectIterator it(m_Root->GetObjectSelf()); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        out.push_back(object);
}

// ---------------------------------------------------------------------------
// Accessors and the object table

void CHierarchy::AddName(const std::string& name) {
    if (name.empty()) return;
    m_Names.emplace(name, std::make_pair(true, true));
}

std::vector<std::string> CHierarchy::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_Names.size());
    for (const auto& entry : m_Names) names.push_back(entry.first);
    return names;
}

std::pair<bool, bool> CHierarchy::GetNameFlags(const std::string&) const { return std::make_pair(false, false); }

bool CHierarchy::HoldsObject(const MORL_GUID& guid) const {
    ScopedLock lock(GetHierarchyStructureLock());
    return m_Objects.count(guid) != 0;
}

size_t CHierarchy::GetObjectCount() const {
    ScopedLock lock(GetHierarchyStructureLock());
    return m_Objects.size();
}

void CHierarchy::HoldObject(const MORL_GUID& guid, const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchyObject>& entry = m_Objects[guid];
    if (entry != object) KeepUntilWalkEnds(std::move(entry), false);
    entry = object;
}

void CHierarchy::DropObject(const MORL_GUID& guid, bool destroyed) {
    auto it = m_Objects.find(guid);
    if (it == m_Objects.end()) return;
    KeepUntilWalkEnds(std::move(it->second), destroyed);
    m_Objects.erase(it);
}

}  // namespace zk
