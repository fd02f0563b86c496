#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

// The root's editor dispatcher when an editor listens.
CEditorModeDispatcher* Dispatcher(IMorl* root) {
    if (!root || !root->GetEditorModeDispatcher()->HasListeners()) return nullptr;
    return root->GetEditorModeDispatcher();
}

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

int DepthOf(const CHierarchyObject* object) {
    int depth = 0;
    for (const CHierarchyObject* o = object->GetParentRaw(); o; o = o->GetParentRaw()) ++depth;
    return depth;
}

}  // namespace

CHierarchy::CHierarchy(TRootLink<IMorl> core, bool editorMode, bool forceBinary)
    : m_EditorMode(editorMode), m_ForceBinary(forceBinary), m_Core(std::move(core)), m_Guid(NewGuid()) {
    m_IterationPool.reserve(12);
}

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
        if (CEditorModeDispatcher* dispatcher = Dispatcher(GetCore()))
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
            if (CEditorModeDispatcher* dispatcher = Dispatcher(GetCore()))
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
    if (m_ResourcesLoaded) {
        object->LoadResources();
        object->OnLoadResources();
    }
    DoAddChild(parent, owned);
    if (CEditorModeDispatcher* dispatcher = Dispatcher(GetCore())) dispatcher->OnObjectAdded(owned);
    m_ObjectListFresh = false;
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
    if (m_InUpdate) {
        const MORL_GUID& guid = *target->GetGuid();
        if (std::find(m_DestroyQueue.begin(), m_DestroyQueue.end(), guid) == m_DestroyQueue.end()) {
            DoRemoveChild(target->GetParent(), object);
            m_DestroyQueue.push_back(guid);
        }
        return;
    }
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
    if (CEditorModeDispatcher* dispatcher = Dispatcher(GetCore())) dispatcher->OnObjectRemoved(object);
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

void CHierarchy::DestroyQueuedObjects() {
    ScopedLock lock(GetHierarchyStructureLock());
    if (m_DestroyQueue.empty()) return;
    std::vector<MORL_GUID> queue;
    queue.swap(m_DestroyQueue);
    struct SQueued {
        int depth;
        HierarchyObjectPtr object;
    };
    std::vector<SQueued> objects;
    objects.reserve(queue.size());
    for (const MORL_GUID& guid : queue) {
        auto held = m_Objects.find(guid);
        HierarchyObjectPtr object =
            held != m_Objects.end() ? HierarchyObjectPtr(held->second) : zk::FindObjectByGuid(guid);
        if (CHierarchyObject* target = CHierarchyObject::From(object)) objects.push_back({DepthOf(target), object});
    }
    std::stable_sort(objects.begin(), objects.end(),
                     [](const SQueued& a, const SQueued& b) { return a.depth > b.depth; });
    for (const SQueued& entry : objects) {
        CHierarchyObject* target = CHierarchyObject::From(entry.object);
        if (HoldsObject(*target->GetGuid())) {
            if (target->m_Hierarchy == this) DoDestroyObject(entry.object, true, true);
        } else if (std::shared_ptr<CHierarchy> owner = target->GetOwnerHierarchy()) {
            owner->DestroyObject(entry.object);
        }
    }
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
            target->m_Children.clear();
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
    m_IterationPool.clear();
    m_RenderController.reset();
    m_IterationCursor = 0;
    m_FreeIterations = 0;
    m_Core.Reset();
    m_Finalizing = false;
    m_Initialized = false;
}

// ---------------------------------------------------------------------------
// Frame, resources and location

void CHierarchy::Update(float timeStep) { UpdateHierarchy(GetRoot(), timeStep); }

void CHierarchy::UpdateHierarchy(const HierarchyObjectPtr& root, float timeStep) {
    ScopedLock lock(GetHierarchyUpdateLock());
    m_Time += timeStep;
    m_TimeInLocation += timeStep;
    m_LastTimeStep = timeStep;
    const bool outer = m_InUpdate;
    m_InUpdate = true;
    if (root) root->Update(timeStep);
    m_InUpdate = outer;
    if (outer) return;
    DestroyQueuedObjects();
    ReleaseWalkKept();
}

void CHierarchy::PreRender() {
    CPreRenderWalk walk(GetRenderer());
    // Held for the frame: a pass may drop the hierarchy's reference.
    std::shared_ptr<CRenderController> controller = m_RenderController;
    if (controller) controller->Render(true);
    if (m_Root)
        if (HierarchyObjectPtr root = m_Root->GetObjectSelf()) root->PreRender();
    if (controller) controller->Render(false);
}

std::shared_ptr<CRenderController> CHierarchy::GetRenderController() {
    if (!m_RenderController) m_RenderController = CRenderController::Create();
    return m_RenderController;
}

// Resources: HierarchyResources.cpp; location: HierarchyLocation.cpp.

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
// Accessors and the child-walk pool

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

SChildIteration* CHierarchy::AcquireChildIteration() {
    if (m_IterationCursor == m_IterationPool.size()) m_IterationPool.push_back(std::make_unique<SChildIteration>());
    SChildIteration* record = m_IterationPool[m_IterationCursor++].get();
    m_FreeIterations = m_IterationPool.size() - m_IterationCursor;
    return record;
}

void CHierarchy::ReleaseChildIteration(SChildIteration* record) {
    if (!record || m_IterationCursor == 0) return;
    --m_IterationCursor;
    m_FreeIterations = m_IterationPool.size() - m_IterationCursor;
}

bool CHierarchy::HoldsObject(const MORL_GUID& guid) const {
    ScopedLock lock(GetHierarchyStructureLock());
    return m_Objects.count(guid) != 0;
}

size_t CHierarchy::GetObjectCount() const {
    ScopedLock lock(GetHierarchyStructureLock());
    return m_Objects.size();
}

}  // namespace zk
