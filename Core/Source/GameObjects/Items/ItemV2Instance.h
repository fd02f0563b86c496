#pragma once
// CItemV2Instance: one copy of an item of the second item system, made by its
// definition and named after its GUID, bound once to it, held by at most one
// owner and shown by at most one item widget. The process keeps the live
// instances in creation order, the selected item and the grabbed item (the
// one whose widget the player drags, grabs or selected with the gamepad).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CItemV2Def;
class CItemV2Inventory;
class CItemV2Owner;
class CItemV2Widget;

class CItemV2Instance : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Instance)

public:
    CItemV2Instance() = default;

    // Joins the live item list (new and loaded instances alike).
    void OnCreate(bool loading) override;
    // Leaves the live item list.
    void Uninitialize() override;

    // Binds once: false for no definition or when bound already.
    virtual bool AttachToDefinition(const std::shared_ptr<CItemV2Def>& definition);
    virtual bool CanUse(const HierarchyObjectPtr&) { return false; }
    // Logs that the class has no use of its own; false.
    virtual bool Use(const HierarchyObjectPtr& target);
    // Tells the owner (OnItemChanged) when there is one.
    virtual void NotifyOwnerChanged();
    virtual bool IsAlive() { return m_IsAlive; }
    // The tests a pickup passes on for its own click and collect tests.
    virtual bool IsClickable() { return IsAlive(); }
    virtual bool CanCollect() { return IsAlive(); }
    virtual bool IsMarkedUsed() { return m_MarkedUsed; }
    virtual std::shared_ptr<CItemV2Def> GetDefinition();
    virtual std::shared_ptr<CItemV2Owner> GetOwner();
    // The definition's name; an empty text without definition.
    virtual const std::string& GetItemName();
    virtual std::shared_ptr<CItemV2Inventory> GetInventory();
    // What stands for the item on screen (the widget's hint target); empty
    // without widget. Never makes a widget.
    virtual std::shared_ptr<CHierarchyObject2D> GetHintTarget();
    virtual void SetOwner(const std::shared_ptr<CItemV2Owner>& owner);
    virtual void Select();
    // Clears the selection, whichever instance it names.
    virtual void Deselect();
    virtual void MarkUsed() { m_MarkedUsed = true; }
    // Two ownerless, alive instances exchange their definitions; their
    // widgets refresh their looks.
    virtual bool SwapDefinitionWith(const std::shared_ptr<CItemV2Instance>& other);

    // The used mark: cleared by the widget when a drag or grab starts.
    void ClearUsedMark() { m_MarkedUsed = false; }
    // The widget, made under the instance (named after its GUID) when asked
    // and there is none.
    std::shared_ptr<CItemV2Widget> GetWidget(bool create);

    // The grabbed item when there is one, else the selected one.
    static std::shared_ptr<CItemV2Instance> GetHeldInstance();
    // The first live list entry of the definition that is alive.
    static std::shared_ptr<CItemV2Instance> FindAliveInstance(const std::shared_ptr<CItemV2Def>& definition);
    // The grabbed item reference; the item widget sets and clears it.
    static void SetGrabbedInstance(const std::shared_ptr<CItemV2Instance>& instance);
    static std::shared_ptr<CItemV2Instance> GetSelectedInstance();
    static std::shared_ptr<CItemV2Instance> GetGrabbedInstance();
    // The live item list, in creation order.
    static const std::vector<std::shared_ptr<CItemV2Instance>>& GetLiveInstances();

    // "<base>_%X_%X_%X_%X" from the four 32-bit words of the object's GUID
    // in storage order ("__ItemV2Instance" gives "__ItemV2Instance_1A2B_0_FF_10").
    static std::string NameFromGuid(const char* base, const CHierarchyObject& object);

private:
    friend void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item);
    // Takes out the first live list entry naming this instance (empty when
    // none does), keeping the order of the rest.
    std::shared_ptr<CItemV2Instance> LeaveLiveList();

    reference_ptr<CItemV2Def> m_Definition;  // "Definition"
    reference_ptr<CItemV2Widget> m_Widget;   // "Widget"
    reference_ptr<CItemV2Owner> m_Owner;     // "Item Owner"
    bool m_IsAlive = false;                  // "IsAlive"
    bool m_MarkedUsed = false;               // run time only
};

// The one routine that destroys an item instance: no longer alive, no longer
// selected or grabbed, its owner told, its widget queued for removal, off
// the live list and removed from its hierarchy. An empty item is ignored.
void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item);

}  // namespace zk
