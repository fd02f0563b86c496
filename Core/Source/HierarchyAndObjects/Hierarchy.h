#pragma once
// CHierarchy: the container of one object tree (a map, a zoom, the dialogs of
// a game content, the project itself). It owns every object of the tree
// through a map from identity to shared pointer and is the only place where
// objects are created and destroyed: by class under the structure lock, at
// once or, while the tree updates, after the update, deepest first.
//
// Hierarchies are made by the engine root (CMorl::CreateHierarchy) and always
// held by std::shared_ptr. Main-thread use, except loads and saves that run
// on the loader and saver threads: the structure and child-list locks
// serialise creation, destruction and child-list changes.
//
// The hierarchy keeps the object table, the root and creation and
// destruction proper; each other concern lives in a helper the hierarchy
// owns and hands its operations to: loading (CHierarchyLoader), saving
// (CHierarchySaver), destruction deferred while an update walk runs
// (CHierarchyDestroyQueue), the dialog stack (CHierarchyDialogStack),
// resources (CHierarchyResources), rendering (CHierarchyRendering), the
// location and fast-forward (CHierarchyLocation) and the child-walk records
// (CChildIterationPool). The build step's reduction is in
// HierarchyReduction.cpp, a layer above.

#include "Core/Source/HierarchyAndObjects/HierarchyInterface.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/GuidTable.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CChildIterationPool;
class CDialog;
class CGameLoader;
class CGameSaver;
class CGuidReplacer;
class CHierarchyDestroyQueue;
class CHierarchyDialogStack;
class CHierarchyLoader;
class CHierarchyLocation;
class CHierarchyObject;
class CHierarchyRendering;
class CHierarchyResources;
class CHierarchySaver;
class IMorl;
class IHierarchyObjectCollection;
class IRenderTargetHolder;
class IStreamReader;
class IStreamWriter;
class CRenderController;
class IXMLNode;
struct SChildIteration;
struct SHierarchyBuildReport;
struct SHierarchySaveParams;
struct SKeyboardChar;
struct SLoadContext;

class CHierarchy : public IHierarchy {
public:
    using ObjectMap = TGuidTable<std::shared_ptr<CHierarchyObject>>;

    // core: the engine root that makes the hierarchy; its objects reach the
    // root through it (Services/RootLink.h).
    CHierarchy(TRootLink<IMorl> core, bool editorMode, bool forceBinary);
    ~CHierarchy() override;
    // The engine root the hierarchy was made by; null once that root is
    // gone or the hierarchy is finalised.
    IMorl* GetCore() const { return m_Core.Get(); }
    CHierarchy(const CHierarchy&) = delete;
    CHierarchy& operator=(const CHierarchy&) = delete;

    // Stores the weak self reference and marks the hierarchy initialised;
    // the engine root calls it right after construction.
    void Initialize(const std::shared_ptr<CHierarchy>& self);
    uint8_t GetInstanceTag() const override { return m_GuidFlag; }

    // Loading and saving: object trees as XML nodes and ".morlmap" files,
    // the compressed binary twin (".morlbin", object chunk stream) and plain
    // streams (copies of object trees). Every load builds a GUID replacer,
    // creates each object through DoCreateObject, then fixes references and
    // trigger targets and runs the load notifications (CallOnLoad), then the
    // resource notifications when resources are loaded. Whole files and
    // streams are checked before the hierarchy is touched: damaged data is
    // logged and leaves the hierarchy as it was. The answers tell whether the
    // load or save did its work. The work is CHierarchyLoader's and
    // CHierarchySaver's (HierarchyLoader*.cpp, HierarchySaver*.cpp).
    struct SLoadParams {
        bool ReturnReplacer = false;              // in: hand the replacer back in Replacer
        std::shared_ptr<CGuidReplacer> Replacer;  // out
        CGameLoader* Loader = nullptr;            // in, borrowed: read the chunks from this loader
        bool RootOnly = false;                    // in: a binary load without a parent reads only the root
    };

    // XML node trees and map files.
    virtual bool SaveObjectToNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object,
                                  bool recursive);
    virtual bool SaveHierarchyToNode(const std::shared_ptr<IXMLNode>& node);
    // rootDir: the folder the path is taken in (empty: as given); the path
    // may not climb out of it.
    virtual bool Save(const std::string& path, const std::string& rootDir);
    virtual bool Save(const std::string& path, const std::string& rootDir, const HierarchyObjectPtr& object,
                      bool recursive);
    virtual bool SaveToXmlStream(const std::shared_ptr<IStreamWriter>& stream);
    virtual bool LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent);
    virtual bool LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                     SLoadParams& params);
    virtual bool LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear);
    virtual bool LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear, SLoadParams& params);
    // A map file, or its binary twin when one exists and the hierarchy is
    // not in editor mode (or forces binary). clear: replace the content.
    virtual bool Load(const std::string& path, bool clear);
    virtual bool Load(const std::string& path, bool clear, SLoadParams& params);
    // Under a parent; the twin only outside editor mode.
    virtual bool Load(const std::string& path, const HierarchyObjectPtr& parent);
    virtual bool Load(const std::string& path, const HierarchyObjectPtr& parent, SLoadParams& params);

    // The binary twin: a compressed object chunk stream. With a saver in
    // the params the hierarchy chunk goes into it (initialised on Stream
    // when not yet bound) and the caller finishes it; otherwise the twin is
    // built in memory and written to Stream whole, so a failed save writes
    // nothing. The params come back as they were given.
    virtual bool SaveToStream(SHierarchySaveParams& params);
    virtual bool SaveToStream(const std::shared_ptr<IStreamWriter>& stream);
    virtual bool SaveToStream(const std::string& twinPath);
    // The hierarchy chunk of the whole tree into the params' saver; false
    // (nothing written) when there is no saver or it is not bound.
    virtual bool SaveBinary(SHierarchySaveParams& params);
    // The hierarchy chunk of an object tree into a saver the caller finishes.
    virtual bool SaveObjectToChunks(CGameSaver& saver, const HierarchyObjectPtr& object);
    virtual bool LoadFromStream(const std::string& twinPath, bool clear);
    virtual bool LoadFromStream(const std::string& twinPath, bool clear, SLoadParams& params);
    virtual bool LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent);
    virtual bool LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent, SLoadParams& params);
    // A twin's bytes (compressed or not), from the reader's position, into
    // the hierarchy.
    virtual bool LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear);
    virtual bool LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear, SLoadParams& params);
    // One hierarchy chunk from a bound loader; a stored root's children are
    // poured into the parent, any other stored object goes under it.
    virtual bool LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent);
    virtual bool LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent, SLoadParams& params);

    // Plain streams. The save answers the bytes written (0: failed).
    virtual uint32_t SaveObjectToPlainStream(const std::shared_ptr<IStreamWriter>& stream,
                                             const HierarchyObjectPtr& object);
    // From the reader's position; the position ends after the record.
    // Every stored object goes under the parent (or is placed as a root).
    virtual bool LoadObjectsFromPlainStream(const std::shared_ptr<IStreamReader>& stream,
                                            const HierarchyObjectPtr& parent);
    virtual bool LoadObjectsFromPlainStream(const std::shared_ptr<IStreamReader>& stream,
                                            const HierarchyObjectPtr& parent, SLoadParams& params);
    // The same record read as one stored tree: without a parent its top
    // object is loaded; under a parent a stored root's children are poured
    // into the parent and the root left behind (any other top object goes
    // under the parent whole).
    virtual bool LoadFromStreamV1(const std::shared_ptr<IStreamReader>& stream, const HierarchyObjectPtr& parent);
    virtual bool LoadFromStreamV1(const std::shared_ptr<IStreamReader>& stream, const HierarchyObjectPtr& parent,
                                  SLoadParams& params);

    // One object (and its subtree) in each form; depth counts the levels
    // above, which are bounded.
    bool DoSaveNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object, bool recursive);
    // context: what the objects' own loads take (the replacer's map and the
    // identity tag); made from the replacer when not given.
    HierarchyObjectPtr DoLoadNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                  const CGuidReplacer& replacer, uint32_t depth = 0,
                                  const SLoadContext* context = nullptr);
    bool DoSaveToStream(CGameSaver& saver, const HierarchyObjectPtr& object, bool recursive);
    HierarchyObjectPtr DoLoadFromStream(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                        const CGuidReplacer& replacer, bool topOnly = false,
                                        const SLoadContext* context = nullptr);
    uint32_t DoSaveToStream(IStreamWriter& writer, const HierarchyObjectPtr& object, bool recursive);
    HierarchyObjectPtr DoLoadFromStream(IStreamReader& reader, const HierarchyObjectPtr& parent,
                                        const CGuidReplacer& replacer, uint32_t& bytesRead, bool topOnly,
                                        uint32_t depth = 0, const SLoadContext* context = nullptr);
    // The binary twin of a path containing ".morlmap" (its last three
    // characters become "bin"), or empty.
    static std::string GetBinaryFileName(const std::string& path);
    // (end of loading and saving)

    // Copies of object trees (HierarchyClone.cpp, HierarchyTemplates.cpp).
    struct SCloneOptions {
        bool returnReplacer = false;              // in: hand the copy's replacer back
        std::shared_ptr<CGuidReplacer> replacer;  // out: source identity to copy identity
    };
    virtual HierarchyObjectPtr CloneObject(const HierarchyObjectPtr& source, const HierarchyObjectPtr& parent,
                                           SCloneOptions* options);
    virtual HierarchyObjectPtr CloneObject(const HierarchyObjectPtr& source, const HierarchyObjectPtr& parent);
    virtual HierarchyObjectPtr CloneObjectThroughStream(const HierarchyObjectPtr& source,
                                                        const HierarchyObjectPtr& parent, SCloneOptions* options);
    virtual HierarchyObjectPtr CloneObjectThroughStream(const HierarchyObjectPtr& source,
                                                        const HierarchyObjectPtr& parent);
    virtual HierarchyObjectPtr CreateFromTemplate(const std::string& name, const std::string& templateName,
                                                  const HierarchyObjectPtr& parent, int kind);
    virtual HierarchyObjectPtr CreateFromTemplate(const std::string& name, const std::string& templateName,
                                                  const HierarchyObjectPtr& parent);

    // Resources and location.
    virtual void LoadResources();
    virtual void UnloadResources();
    // Every object of the tree enters (root first) / leaves the location.
    virtual void EnterLocation();
    virtual void LeaveLocation();

    // Frame.
    virtual void Update(float timeStep);
    // Under the update lock: advances the clocks, updates the root, then
    // destroys the objects queued during the update, deepest first.
    virtual void UpdateHierarchy(const HierarchyObjectPtr& root, float timeStep);
    virtual void PreRender();

    // Fast-forward, the dialog stack, the widget under the pointer, the
    // render list, the timed render with its render targets and the key
    // dispatch (CHierarchyLocation, CHierarchyDialogStack and
    // CHierarchyRendering; the rest in HierarchyQueries.cpp and
    // HierarchyFrame.cpp).
    virtual void FastForward(int mode);
    void ShowDialog(const std::shared_ptr<CDialog>& dialog, float showTime);
    void RemoveDialog(const std::shared_ptr<CDialog>& dialog);
    void HideDialog(const std::shared_ptr<CDialog>& dialog, bool cancel, float fadeTime);
    std::shared_ptr<CDialog> GetTopDialog() const;
    // Appends the shown dialogs from the first one of the class up to the top.
    void GetDialogsFrom(const std::string& className, bool exactClass, std::vector<HierarchyObjectPtr>& out) const;
    size_t GetDialogStackSize() const;
    virtual HierarchyObjectPtr GetWidgetAt(const vec2& position, bool force);
    virtual bool GatherFontTexts(std::vector<std::pair<std::string, std::string>>& collector);
    // The whole tree as text (each object's DumpTree from the root); nothing
    // for an empty hierarchy or without a stream.
    virtual void DumpDebugInfo(const std::shared_ptr<IStreamWriter>& stream);
    virtual void AddToRenderList(const HierarchyObjectPtr& object);
    virtual void RemoveFromRenderList(const HierarchyObjectPtr& object);
    virtual void PurgeRenderList();
    virtual HierarchyObjectPtr GetRenderListObject(size_t index) const;
    virtual void Render();
    virtual void Render(uint64_t& preRenderTime, uint64_t& renderTime, int64_t& presentTime);
    // The hierarchy's render controller, made empty on the first call; its
    // passes run around the root's pre-render.
    std::shared_ptr<CRenderController> GetRenderController();
    void AddRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder);
    void RemoveRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder);
    size_t GetRenderTargetCount();
    std::shared_ptr<IRenderTargetHolder> GetRenderTarget(size_t index) const;
    bool DispatchKey(int32_t key, bool down);
    bool DispatchChar(const SKeyboardChar& character);
    void NotifyRootLoaded();
    void SetHoverWidget(const HierarchyObjectPtr& widget);

    // Creation and destruction.
    virtual HierarchyObjectPtr CreateObject(const ClassTypeInfoPtr& classInfo, const std::string& name,
                                            const HierarchyObjectPtr& parent);
    virtual HierarchyObjectPtr CreateObject(const std::string& className, const std::string& name,
                                            const HierarchyObjectPtr& parent);
    virtual void DestroyObject(const MORL_GUID& guid);
    virtual void DestroyObject(const HierarchyObjectPtr& object);
    // Detaches the object and attaches it under the new parent of this
    // hierarchy; every descendant hears OnParentMoved.
    virtual bool MoveObjectInHierarchy(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent);
    // Moves and class changes (ObjectMove.cpp, ObjectClassChange.cpp).
    virtual bool MoveObject(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent,
                            bool keepAbsolutePosition);
    virtual bool MoveObjectToHierarchy(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent);
    virtual HierarchyObjectPtr ChangeObjectClass(const HierarchyObjectPtr& object, const std::string& className);
    void DoCallOnParentMoved(const HierarchyObjectPtr& object);
    static void CollectSubtree(const HierarchyObjectPtr& object, std::vector<HierarchyObjectPtr>& out);
    virtual void Finalize();
    virtual bool IsFinalizing() const { return m_Finalizing; }
    virtual void Clear();
    // Strips what exists only for editing before shipping (HierarchyReduction.cpp,
    // in the build layer).
    virtual void BuildHierarchy(SHierarchyBuildReport* report);

    // Queries.
    virtual HierarchyObjectPtr FindObjectByPath(const std::string& path);
    virtual HierarchyObjectPtr FindObjectByPathNoCase(const std::string& path);
    // The object of the identity when it belongs to this hierarchy.
    virtual HierarchyObjectPtr FindObjectByGuid(const MORL_GUID& guid);
    // The root, made when there is none (or it died, or is not a root).
    virtual HierarchyObjectPtr GetRoot();
    virtual bool HasRoot() const { return m_Root != nullptr; }
    virtual bool IsEmpty() const { return m_Root == nullptr; }
    // The root when there is one; never makes one.
    HierarchyObjectPtr GetExistingRoot() const;
    virtual std::shared_ptr<IHierarchyObjectCollection> GetObjectsOfClasses(
        const std::vector<ClassTypeInfoPtr>& classInfos);
    virtual std::shared_ptr<IHierarchyObjectCollection> GetObjectsOfClass(const ClassTypeInfoPtr& classInfo);
    virtual std::shared_ptr<IHierarchyObjectCollection> GetObjectsOfClassOf(const HierarchyObjectPtr& object);
    // Every object of the tree in walk order.
    virtual void GetAllObjects(std::vector<HierarchyObjectPtr>& out);
    // Hands the object to the project, which destroys it after its update;
    // without a project the hierarchy destroys it (after the update pass).
    virtual void PassToProject(const HierarchyObjectPtr& object);
    // Sound descriptions and text keys, item names with their textures, and
    // the text keys the dictionary lacks (CHierarchyResources).
    void GatherSoundsAndTexts(std::vector<std::string>& sounds, std::vector<std::string>& texts);
    void GatherItemTextures(std::vector<std::string>& names, std::vector<std::string>& textures);
    virtual void GatherMissingTextKeys(std::string& report);

    // Accessors.
    virtual bool IsInitialized() const { return m_Initialized; }
    virtual const MORL_GUID& GetGuid() const { return m_Guid; }
    virtual bool GetSaveFlag() const { return m_SaveFlag; }
    virtual void SetSaveFlag(bool flag) { m_SaveFlag = flag; }
    virtual float GetTime() const { return m_Time; }
    virtual void AddName(const std::string& name);
    virtual int GetNameCount() const { return static_cast<int>(m_Names.size()); }
    virtual std::vector<std::string> GetNames() const;
    virtual std::pair<bool, bool> GetNameFlags(const std::string& name) const;
    virtual bool IsEditorMode() const { return m_EditorMode; }
    // Made by the tools (the first creation flag, editor mode): objects
    // declare what they may use, such as mechanics sounds, instead of
    // doing play-time work.
    bool IsToolHierarchy() const { return m_EditorMode; }
    virtual bool IsForceBinary() const { return m_ForceBinary; }
    virtual float GetLastTimeStep() const { return m_LastTimeStep; }
    virtual float GetTimeInLocation() const;
    virtual bool IsInLocation() const;
    virtual uint8_t GetGuidFlag() const { return m_GuidFlag; }
    virtual void SetGuidFlag(uint8_t flag) { m_GuidFlag = flag; }
    // Set once one of its logic objects was entered (or comes back from a
    // save as left); the location-visited condition reads it.
    void MarkVisited() { m_Visited = true; }
    bool IsVisited() const { return m_Visited; }
    virtual bool IsLocked() const { return m_LockedFlag; }
    virtual void Lock() { m_LockedFlag = true; }
    virtual HierarchyObjectPtr GetHoverWidget() const;
    virtual void SetProject(const HierarchyObjectPtr& project) { m_Project = project; }
    virtual HierarchyObjectPtr GetProject() const { return m_Project.lock(); }
    virtual void SetOwner(const HierarchyObjectPtr& owner) { m_Owner = owner; }
    virtual HierarchyObjectPtr GetOwner() const { return m_Owner.lock(); }
    virtual int GetFastForwardMode() const;
    virtual bool IsFastForwarding() const;
    virtual const std::string& GetName() const { return m_Name; }
    virtual void SetName(const std::string& name) { m_Name = name; }
    // Every child's update asks this, so it stays inline here; the destroy
    // queue opens and closes the walk.
    bool IsInUpdate() const { return m_InUpdate; }
    bool AreResourcesLoaded() const;

    // Not virtual: creation, attachment and destruction proper.
    std::shared_ptr<CHierarchy> GetSelf() const { return m_Self.lock(); }
    // A new identity carrying this hierarchy's identity tag.
    MORL_GUID NewObjectGuid() const;
    // loading: the object comes from a file (duplicate identities are
    // refused, OnCreate hears it).
    HierarchyObjectPtr DoCreateObject(const std::string& className, const MORL_GUID& guid, const std::string& name,
                                      const HierarchyObjectPtr& parent, bool loading);
    HierarchyObjectPtr DoCreateObject(const ClassTypeInfoPtr& classInfo, const MORL_GUID& guid, const std::string& name,
                                      const HierarchyObjectPtr& parent, bool loading);
    void DoAddChild(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& child);
    void DoDestroyObject(const HierarchyObjectPtr& object, bool unregister, bool detached);
    // The same for an object already known to be live and held here.
    void DestroyHeldObject(const HierarchyObjectPtr& object, CHierarchyObject* target, bool unregister, bool detached);
    // Destroys the children of a long child list in their order after
    // taking the whole list from their parent at once.
    void DestroyChildrenInBulk(CHierarchyObject* target);
    // Children are destroyed from the front: while the first goes, the
    // table entries of the next ones start loading (the caller holds the
    // structure lock).
    void PrefetchForDestroy(const std::vector<CHierarchyObject*>& children) const;
    void DoRemoveChild(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& object);
    void DoRemoveRoot(const HierarchyObjectPtr& object);
    // Tells every descendant of a moved object that an ancestor moved.
    void CallOnParentMoved(const HierarchyObjectPtr& moved, const HierarchyObjectPtr& object, int32_t depth);
    // The first of base_1, base_2, ... (base and number taken apart from the
    // name's last "_" part) that the parent has no child of.
    static std::string MakeUniqueChildName(const HierarchyObjectPtr& parent, const std::string& name);

    // The pool of child-walk records that objects borrow while updating;
    // records are handed out last in, first out and reused.
    SChildIteration* AcquireChildIteration();
    void ReleaseChildIteration(SChildIteration* record);
    size_t GetChildIterationPoolSize() const;

    // Whether the hierarchy owns an object of the identity, and how many it
    // owns.
    bool HoldsObject(const MORL_GUID& guid) const;
    size_t GetObjectCount() const;

    // While an update walk runs, an object the id map lets go of stays alive
    // until the walk ends, so the walk can call children it reaches through
    // the live child list without holding each one. The caller holds the
    // structure lock; destroyed: the object was torn down (a walk passes it
    // over), not handed on.
    void KeepUntilWalkEnds(std::shared_ptr<CHierarchyObject> object, bool destroyed);
    // Whether the object was torn down during the running walk.
    bool WasDestroyedDuringWalk(const CHierarchyObject* object) const;
    // Holds the object under the identity, keeping a replaced one alive for
    // the running walk.
    void HoldObject(const MORL_GUID& guid, const std::shared_ptr<CHierarchyObject>& object);
    // Lets go of the object held under the identity (kept for the running
    // walk).
    void DropObject(const MORL_GUID& guid, bool destroyed);
    const std::vector<MORL_GUID>& GetDestroyQueue() const;

private:
    HierarchyObjectPtr FindByPath(const std::string& path, bool rootNoCase);

    std::string m_Name;
    CHierarchyObject* m_Root = nullptr;
    ObjectMap m_Objects;
    float m_Time = 0.0f;
    float m_LastTimeStep = 0.0f;
    bool m_EditorMode = false;
    bool m_DuplicateGuidReported = false;
    bool m_ForceBinary = false;
    std::weak_ptr<IHierarchyObject> m_Project;
    bool m_Finalizing = false;
    TRootLink<IMorl> m_Core;
    std::weak_ptr<CHierarchy> m_Self;
    bool m_Initialized = false;
    bool m_SaveFlag = false;
    MORL_GUID m_Guid;
    std::map<std::string, std::pair<bool, bool>> m_Names;
    bool m_LockedFlag = false;
    bool m_Visited = false;
    uint8_t m_GuidFlag = 0;
    std::weak_ptr<IHierarchyObject> m_Owner;

    bool m_InUpdate = false;

    std::unique_ptr<CHierarchyLoader> m_Loader;
    std::unique_ptr<CHierarchySaver> m_Saver;
    std::unique_ptr<CHierarchyDestroyQueue> m_DestroyQueue;
    std::unique_ptr<CHierarchyDialogStack> m_Dialogs;
    std::unique_ptr<CHierarchyResources> m_Resources;
    std::unique_ptr<CHierarchyRendering> m_Rendering;
    std::unique_ptr<CHierarchyLocation> m_Location;
    std::unique_ptr<CChildIterationPool> m_IterationPool;
};

}  // namespace zk
