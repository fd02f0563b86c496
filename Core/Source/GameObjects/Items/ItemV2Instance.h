#pragma once
// CItemV2Instance: one item of the second item system, bound to its
// definition. This form keeps the definition, the owner, the widget made on
// demand, the live, selected and grabbed items, swapping definitions and
// destroying an instance (DestroyItemV2Instance); use tests and hint
// targets come with the rest of the class.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItemV2Def;
class CItemV2Owner;
class CItemV2Widget;

class CItemV2Instance : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Instance)

public:
    CItemV2Instance() = default;

    // Joins the live item list.
    void OnCreate(bool loading) override;
    void Uninitialize() override;

    // Binds once: false for no definition or when bound already.
    virtual bool AttachToDefinition(const std::shared_ptr<CItemV2Def>& definition);
    virtual bool IsAlive() { return m_IsAlive; }
    virtual std::shared_ptr<CItemV2Def> GetDefinition();
    virtual std::shared_ptr<CItemV2Owner> GetOwner();
    virtual void SetOwner(const std::shared_ptr<CItemV2Owner>& owner);
    virtual void Select();
    virtual void Deselect();
    // Two ownerless, alive instances exchange their definitions.
    virtual bool SwapDefinitionWith(const std::shared_ptr<CItemV2Instance>& other);

    // The widget, made under the instance when asked and there is none.
    std::shared_ptr<CItemV2Widget> GetWidget(bool create);

    // The grabbed item, else the selected one.
    static std::shared_ptr<CItemV2Instance> GetHeldInstance();
    // The item whose widget the player drags or grabs (the widget sets it).
    static void SetGrabbedInstance(const std::shared_ptr<CItemV2Instance>& instance);
    static std::shared_ptr<CItemV2Instance> GetSelectedInstance();
    static std::shared_ptr<CItemV2Instance> GetGrabbedInstance();

private:
    friend void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item);
    void LeaveLiveList();

    reference_ptr<CItemV2Def> m_Definition;  // "Definition"
    reference_ptr<CItemV2Widget> m_Widget;   // "Widget"
    reference_ptr<CItemV2Owner> m_Owner;     // "Item Owner"
    bool m_IsAlive = false;                  // "IsAlive"
};

// The one routine that destroys an item instance: no longer alive, no longer
// held or selected, its owner told, its widget and itself removed. An empty
// item is ignored.
void DestroyItemV2Instance(const std::shared_ptr<CItemV2Instance>& item);

}  // namespace zk
