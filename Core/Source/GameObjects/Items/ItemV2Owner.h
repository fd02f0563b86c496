#pragma once
// CItemV2Owner: the widget that holds one item of the second item system.
// This form keeps the owner's activation ("Active", SetActive, IsActive,
// IsVisibleAndActive), the held item and its widget, inserting an item,
// giving it another definition and the item's destruction, with their
// events; transfers, flights, sizing and sounds come with the rest of the
// class.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItemV2Def;
class CItemV2Instance;
class CItemV2Widget;

class CItemV2Owner : public CWidget {
    ZK_RTTI_CLASS(CItemV2Owner)

public:
    CItemV2Owner() noexcept = default;

    // Stores the value and reports the change of "Active"; the current
    // value changes nothing.
    virtual void SetActive(bool active);
    virtual bool IsActive() { return m_Active; }
    virtual bool IsVisibleAndActive() { return IsActive() && IsVisible(); }
    // The held item's widget ignores input while the owner is not active.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool HasItem() override { return GetItemWidget() != nullptr; }
    std::shared_ptr<CWidget> GetItem() override;

    // Refuses no item, another item while one is held and an item of
    // another owner, unless told to ignore them.
    virtual bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem, bool ignoreItemOwner);
    virtual bool CanInsertItem(const std::shared_ptr<CItemV2Instance>& item);
    // Takes the item under the owner with its widget ("OnItemInserted");
    // false when refused.
    virtual bool InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate);
    // Gives the held item another definition ("OnItemRedefined", also when
    // the swap fails); false for no definition or no held item.
    virtual bool Redefine(const std::shared_ptr<CItemV2Def>& definition);
    // The held item is gone ("OnItemDestroyed").
    virtual void OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item);

    virtual std::shared_ptr<CItemV2Instance> GetItemInstance();
    virtual std::shared_ptr<CItemV2Widget> GetItemWidget();
    virtual std::shared_ptr<CItemV2Def> GetItemDefinition();
    virtual bool HasItemInstance() { return GetItemInstance() != nullptr; }

private:
    bool m_Active = true;                           // "Active"
    reference_ptr<CItemV2Instance> m_ItemInstance;  // "Item Instance"
    reference_ptr<CItemV2Widget> m_ItemWidget;      // "Item Widget"
};

}  // namespace zk
