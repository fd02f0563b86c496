#pragma once
// CHierarchyObject: the base of every object that lives in a hierarchy. It
// adds to the reflected object a name, plain links to its hierarchy and
// parent, the ordered child list and the operations through which trees are
// walked, updated, entered and left.
//
// The hierarchy owns every object through shared pointers; the links kept
// here own nothing. Child lists change only under the child-list lock
// (SceneGraphState.h); readers take no lock.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/RttiClassMacros.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CClassField;
class CDialog;
class CHierarchy;
class CHierarchyObject2D;
class CModifier;
class CVisibleObject;
class CWidget;
class CZoomContent;
class IGfxObject2D;
class IHierarchyObjectCollection;
struct SChildNameIndex;
class IMorl;
class IStreamWriter;

// A walk over an object's children that stays valid while the list changes:
// the first change copies the list, and the walk goes on over the copy. The
// copy keeps weak references, so a child destroyed during the walk (even by
// something other than the hierarchy's own deferred destruction) is passed
// over instead of being reached through a dangling pointer. Records are lent
// by the hierarchy's pool and reused, so walking does not allocate once the
// pool and the copies have grown.
struct SGestureEventInfo;

struct SChildIteration {
    std::vector<std::weak_ptr<CRttiClass>> snapshot;
    bool snapshotted = false;
    size_t cursor = 0;  // next entry, in the live list or, once snapshotted, in the copy
    size_t end = 0;
};

class CHierarchyObject : public CRttiClass {
    ZK_RTTI_CLASS(CHierarchyObject)

public:
    // Inline, so that the factories of derived classes see a constructor
    // that cannot throw.
    CHierarchyObject() = default;
    ~CHierarchyObject() override;

    // The object as a hierarchy object when it is one (empty or null
    // otherwise).
    static CHierarchyObject* From(IHierarchyObject* object);
    static CHierarchyObject* From(const HierarchyObjectPtr& object) { return From(object.get()); }

    // Schema and object-chain operations.
    const std::string& GetName() const override { return m_Name; }
    void SetName(const std::string& name) override;
    std::shared_ptr<IHierarchy> GetHierarchy() override;
    std::shared_ptr<ISchema> GetSchemaSelf() override;
    HierarchyObjectPtr GetObjectSelf() override;
    bool Rename(const std::string& name) override;
    std::string GetPath() const override;
    HierarchyObjectPtr GetParent() override;
    uint32_t GetChildCount() override { return static_cast<uint32_t>(m_Children.size()); }
    HierarchyObjectPtr FindChild(const std::string& name) override;
    // Empty for an index at or past the child count.
    HierarchyObjectPtr GetChild(uint32_t index) override;
    int32_t GetChildIndex(const HierarchyObjectPtr& child) override;
    bool IsChildOf(const HierarchyObjectPtr& object) override;
    bool IsDescendantOf(const HierarchyObjectPtr& object) override;
    std::shared_ptr<IHierarchyObjectCollection> CollectChildren(const ClassTypeInfoPtr& classInfo) override;
    HierarchyObjectPtr FindAncestor(const ClassTypeInfoPtr& classInfo) override;
    bool MoveUp() override;
    bool MoveDown() override;
    HierarchyObjectPtr CreateChild(const ClassTypeInfoPtr& classInfo, const std::string& name) override;
    HierarchyObjectPtr CreateChild(const std::string& className, const std::string& name);
    bool AddChild(const HierarchyObjectPtr& child) override;
    // An index outside the list is ignored.
    void RemChild(uint32_t index) override;
    void RemChild(const HierarchyObjectPtr& child) override;
    bool FireActions(const std::string& eventName) override;
    bool CanHaveChildren(const vec2& position) override;
    HierarchyObjectPtr GetRoot() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void log(const std::string& prefix) override;

    // Operations introduced by scene objects.
    virtual void ExecuteCheat(const std::string& argument);
    virtual void OnParentStateChanged();
    virtual const color& GetBaseColor() const;
    virtual void OnEditorRefresh(int32_t reason);
    virtual bool IsResourceDelayed() const { return false; }
    virtual void EnterLocation() {}
    virtual void LeaveLocation() {}
    // The object belongs to another hierarchy and lives in this one only for
    // a while (a dialog shown away from home): saves of this hierarchy leave
    // it and its subtree out.
    virtual bool IsVisitor() const { return false; }
    // Stores the hierarchy link; the object counts as initialised while the
    // engine root exists and a hierarchy was given.
    virtual void Initialize(CHierarchy* hierarchy);
    // Destroys the children through the hierarchy, empties the child list,
    // clears the links and the initialised state.
    virtual void Uninitialize();
    virtual void OnCreate(bool loading);
    virtual void OnLoad();
    virtual void OnCloned(const HierarchyObjectPtr& original);
    // Records the parent link only; the hierarchy changes the child lists.
    virtual void SetParent(const HierarchyObjectPtr& parent);
    virtual int32_t GetIndexInParent(const HierarchyObjectPtr& object);
    virtual bool MoveChildUp(const HierarchyObjectPtr& child);
    virtual bool MoveChildDown(const HierarchyObjectPtr& child);
    virtual bool IsEditorMode();
    virtual bool IsVisible() { return true; }
    virtual bool IsEnabled() { return true; }
    // A zoom content answers itself (the zoom classes live above the scene
    // layer, which finds the zoom an object lies in through this).
    virtual CZoomContent* AsZoomContent() { return nullptr; }
    virtual void DeclareTriggers() {}
    // A flag and a value that derived classes give their own meaning (a
    // lock, say); the base keeps nothing.
    virtual void SetCustomValue(bool) {}
    virtual bool GetCustomFlag() { return false; }
    virtual void InvalidateTransformations();
    // Moves the object under another parent through its hierarchy; true at
    // once when the parent already is the new one. keepAbsolute keeps a 2D
    // object where it stands on the scene.
    virtual bool MoveTo(const HierarchyObjectPtr& newParent);
    bool MoveTo(const HierarchyObjectPtr& newParent, bool keepAbsolute);
    // False without a hierarchy; otherwise whether it is in editor mode.
    virtual bool IsHierarchyLocked();
    // The object lies in a hierarchy the tools opened (the editor or the
    // resource scan): objects make no run-time connections there.
    bool IsInToolHierarchy() const;
    // The project that owns the object's hierarchy; empty without either.
    virtual HierarchyObjectPtr GetProject();
    // Property dumps to the log (ObjectDebugOutput.cpp).
    static void PrintDebugDataFor(const HierarchyObjectPtr& object);
    virtual void PrintDebugData();
    virtual void PrintDebugDataChain();
    // The subtree as text, one line per object: a tab per level, the name
    // and the class in brackets (ObjectDebugOutput.cpp).
    virtual void DumpTree(const std::shared_ptr<IStreamWriter>& stream, uint32_t depth);

    // Hit testing and font queries (HitTest*.cpp); key hooks of the
    // hierarchy's key dispatch.
    virtual HierarchyObjectPtr FindObjectAt(const vec2& position, bool force, bool& hit);
    virtual void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out);
    virtual bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                 std::string& extraChars);
    virtual bool KeyboardKeyDown(int32_t) { return false; }
    virtual bool KeyboardKeyUp(int32_t) { return false; }

    // Hooks of objects registered with the widgets input manager as input
    // listeners (a copy of every key, pointer and gesture notification, with
    // the widget it went to, possibly empty) or as gamepad listeners. Empty
    // here. Key codes: 1 to 3 for the mouse buttons.
    virtual void OnKeyDown(int32_t, int32_t, bool) {}
    virtual void OnKeyUp(int32_t, int32_t, bool) {}
    virtual void OnTextInput(int32_t, bool) {}
    virtual void OnPointerDown(const std::shared_ptr<CWidget>&, const vec2&, int32_t, int32_t) {}
    virtual void OnPointerUp(const std::shared_ptr<CWidget>&, const vec2&, int32_t, int32_t) {}
    virtual void OnPointerMove(const std::shared_ptr<CWidget>&, const vec2&, int32_t) {}
    virtual void OnMouseWheel(const std::shared_ptr<CWidget>&, float, int32_t) {}
    virtual void OnPointerClick(const std::shared_ptr<CWidget>&, const vec2&, int32_t, int32_t) {}
    virtual void OnTap(const std::shared_ptr<CWidget>&, const vec2&) {}
    virtual void OnGestureStart(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
    virtual void OnGestureUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
    virtual void OnGestureEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
    virtual void OnGestureCancel(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
    virtual void OnGesturePerformed(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
    virtual void OnGamepadConnected(int32_t) {}
    virtual void OnGamepadDisconnected(int32_t) {}
    virtual void OnGamepadButtonDown(int32_t, int32_t) {}
    virtual void OnGamepadButtonUp(int32_t, int32_t) {}
    virtual void OnGamepadTrigger(int32_t, int32_t, float) {}
    virtual void OnGamepadStick(int32_t, int32_t, const vec2&) {}
    // Gamepad controllers: the events (kind, event name) with which this
    // object switches a controller of the given input type on, off, into
    // pause and out of it; answers the input type the controller takes.
    virtual int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>&, int32_t type) {
        return type;
    }
    // Closes the object for a gamepad controller of the given input type
    // (cancelled or accepted); objects that can be closed so implement it.
    virtual void CloseForGamepad(int32_t, bool) {}

    // Mechanics sounds.
    // Declares a name the object may play, so that a tool hierarchy's
    // project list gets an entry for it; nothing in a game hierarchy.
    // Playing answers true without a sound while the project fast-forwards,
    // else whether the project's list has the name (ObjectMechanicsSounds.cpp).
    virtual void RegisterMechanicsSound(const std::string& name);
    virtual bool PlayMechanicsSound(const std::string& name);

    // Drawables: only 2D objects hold them; here each call logs a warning
    // with the class name and adds or removes nothing (ObjectGfx.cpp).
    virtual std::shared_ptr<IGfxObject2D> AddGfx(uint32_t type, uint32_t unused);
    virtual void RemoveGfx(const std::shared_ptr<IGfxObject2D>& gfx);
    virtual void RemoveAllGfx();

    // Events and conditions. CheckConditions answers true for an empty
    // list in both modes.
    bool CheckConditions(const std::string& fieldName, bool requireAll);
    // The start of whatever this object plays: its "OnStart" trigger (when
    // the class has one), then its "OnStart" actions. Unlike FireActions the
    // actions run whether or not the class lists an "OnStart" event, so any
    // object a caller starts this way has its start actions heard.
    void FireOnStart();
    // The actions of the event's group, whether or not the class lists the
    // event (events some classes fire only by name).
    bool FireActionsByName(const std::string& eventName) { return FireEventActions(eventName, true); }
    // The event of the outermost FireActions in progress, empty when none.
    static std::string GetCurrentEventName();
    static int GetFiringDepth();

    // Achievement reports (HierarchyObjectAchievements.cpp): an event about
    // object, sent by sender to the achievements of the sender's project;
    // nothing without a project or achievements. A negative time means
    // none: the achievements stamp the event with the game time.
    static void NotifyAchievementEvent(const HierarchyObjectPtr& sender, int32_t event, int32_t category,
                                       const HierarchyObjectPtr& object, float time);
    static void NotifyAchievementValue(const HierarchyObjectPtr& sender, int32_t event, int32_t category, float time);
    static void NotifyAchievementResult(const HierarchyObjectPtr& sender, int32_t event, int32_t attribute,
                                        int32_t category, const HierarchyObjectPtr& object, float time);
    // Nested FireActions deeper than this are refused with a log line, so an
    // action chain that fires its own event cannot exhaust the stack.
    static constexpr int kMaxFiringDepth = 64;
    void FirePropertyChange(const std::shared_ptr<CClassField>& field) { FirePropertyChangeIf(field, true); }
    void FirePropertyChangeIf(const std::shared_ptr<CClassField>& field, bool notify);

    // Timers: children "Timers_" + name that call a reflected function
    // (ObjectTimers.cpp).
    bool SetTimer(const std::string& name, const std::string& functionName, float interval, bool useFastForward,
                  bool onUpdated, bool looped);
    bool DoSetTimer(const std::string& name, const std::shared_ptr<CRttiClass>& target, const std::string& functionName,
                    float interval, bool useFastForward, bool onUpdated, bool looped);
    void KillTimer(const std::string& name);
    std::shared_ptr<CModifier> CreateModifier(const std::string& name, float duration);

    // Links and tree queries.
    CHierarchy* GetHierarchyRaw() const { return m_Hierarchy; }
    // The engine root of the object's hierarchy; null for a loose object.
    IMorl* GetCore() const;
    std::shared_ptr<CHierarchy> GetOwnerHierarchy() const;
    CHierarchyObject* GetParentRaw() const { return m_Parent; }
    const std::vector<CHierarchyObject*>& GetChildren() const { return m_Children; }
    CVisibleObject* GetVisibleObjectLink() const { return m_VisibleObject; }
    CHierarchyObject2D* GetObject2DLink() const { return m_Object2D; }
    // The line of fields every frame's walks read (for cache hints): these
    // and, in a 2D object, its own per-frame fields.
    const void* GetWalkFields() const { return &m_Hierarchy; }
    static constexpr size_t kWalkFieldBytes = 64;
    // Changes whenever any object's child list changes or an object goes:
    // what a walk finds from the tree's shape alone holds until it changes.
    static uint64_t GetTreeRevision();
    bool IsNotInitialized() const { return !IsInitialized(); }
    bool HasChildNamed(const std::string& name) { return FindChild(name) != nullptr; }
    static bool HasChildNamed(const HierarchyObjectPtr& object, const std::string& name) {
        return object && object->FindChild(name) != nullptr;
    }
    // Whether the root of the object's hierarchy still has "FirstEnter" set.
    bool IsFirstEnter();
    // Whether this object comes after the other in the tree's pre-order.
    bool IsAfterInTreeOrder(const HierarchyObjectPtr& other);
    // Appends the object and every descendant that is a T, in pre-order;
    // children added while the walk runs are visited too.
    template <class T>
    void CollectDescendants(std::vector<std::shared_ptr<T>>& out);
    // Appends every T of the object's whole hierarchy, from its root in
    // pre-order; nothing while the object is outside a hierarchy.
    template <class T>
    void CollectInHierarchy(std::vector<std::shared_ptr<T>>& out);
    // A new child of the class T, answered as a T; empty when the hierarchy
    // makes none.
    template <class T>
    std::shared_ptr<T> CreateChildAs(const std::string& name);
    // The root of the object's hierarchy as it stands (none is made).
    HierarchyObjectPtr GetExistingRoot() const;
    // Of the busy objects, those that need the least remaining time (ties are
    // all kept); false when none is busy.
    static bool SelectLeastBusy(const std::vector<std::weak_ptr<IHierarchyObject>>& objects,
                                std::vector<std::weak_ptr<IHierarchyObject>>& out);

    // Dialogs (HierarchyObjectDialog.cpp): the nearest dialog above the
    // object; empty outside dialogs.
    std::shared_ptr<CDialog> FindParentDialog();
    // Zooms (HierarchyObjectZoom.cpp): the object itself when it is a zoom
    // content, else the nearest one above it; empty outside zooms.
    std::shared_ptr<CZoomContent> FindZoomContent();

protected:
    // The name index follows the child list (ChildNameIndex.cpp).
    void IndexChildName(CHierarchyObject* child);
    void UnindexChildName(CHierarchyObject* child);
    void DropChildNameIndex();
    // Sets the name and keeps the parent's index of its children's names.
    void ChangeName(const std::string& name);
    // Takes the snapshot of a running child walk before the list changes.
    void DetachChildIteration();
    // Empties the child list at once (a running walk keeps its snapshot);
    // the children keep their parent link.
    void ClearChildList();
    static void BumpTreeRevision();
    // The walk over the children that Update does when there are any; apart,
    // so that a leaf's update is a test and a return.
    void UpdateChildren(float timeStep);

    std::string m_Name;
    CHierarchyObject* m_Parent = nullptr;
    SChildIteration* m_ChildIteration = nullptr;
    // How many children bear each name, made by the first FindChild on a
    // long child list and kept up to date from then on: a name check among
    // thousands of siblings is a look-up, not a comparison with each.
    // Owned; a plain pointer keeps the inline constructor free of its type.
    SChildNameIndex* m_ChildNames = nullptr;
    CVisibleObject* m_VisibleObject = nullptr;
    CHierarchyObject2D* m_Object2D = nullptr;
    // What the update and pre-render walks read of every object comes last,
    // where a 2D object's own per-frame fields follow at once, and starts a
    // cache line of an object whose block starts one (as blocks of the
    // objects' arena do): the walks read that line and the one with the
    // table pointer, nothing else.
    char m_WalkLineStart[48] = {};
    CHierarchy* m_Hierarchy = nullptr;
    std::vector<CHierarchyObject*> m_Children;

    friend class CHierarchy;

private:
    // FireActions and FireOnStart: the actions of the event's group;
    // undeclaredToo also takes the group when the class lists no such event.
    bool FireEventActions(const std::string& eventName, bool undeclaredToo);
};

// The live object of the identity from the engine's registry, when it is a
// hierarchy object; empty otherwise.
HierarchyObjectPtr FindObjectByGuid(const MORL_GUID& guid);

template <class T>
void CHierarchyObject::CollectDescendants(std::vector<std::shared_ptr<T>>& out) {
    if (std::shared_ptr<T> self = rtti_pointer_cast<T>(GetSelf())) out.push_back(self);
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->CollectDescendants(out);
}

template <class T>
void CHierarchyObject::CollectInHierarchy(std::vector<std::shared_ptr<T>>& out) {
    if (CHierarchyObject* root = From(GetExistingRoot())) root->CollectDescendants(out);
}

template <class T>
std::shared_ptr<T> CHierarchyObject::CreateChildAs(const std::string& name) {
    CHierarchyObject* made = From(CreateChild(T::GetStaticTypeInfo(), name));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// The hierarchy object behind an interface pointer as T; empty when there
// is none or it is of another class.
template <class T>
std::shared_ptr<T> HierarchyObjectAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

}  // namespace zk
