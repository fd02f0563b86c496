#pragma once
// Fixture classes of the item and inventory action tests.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"

#include <string>

namespace iatest {

// A game object whose event "OnTest" fires the actions a test lays out.
class CIaUser : public zk::CGameObject {
    ZK_RTTI_CLASS(CIaUser)
public:
    CIaUser() noexcept = default;
};

// An item that keeps the last collect request it was given, then collects
// as every item does.
class CIaRecordingItem : public zk::CItem {
    ZK_RTTI_CLASS(CIaRecordingItem)
public:
    CIaRecordingItem() noexcept = default;

    bool Collect(const zk::SItemCollectRequest& request) override;

    int collects = 0;
    zk::SItemCollectRequest lastRequest;
};

// A slot that counts the refreshes of its composite-item indicator.
class CIaCountingSlot : public zk::CInventorySlot {
    ZK_RTTI_CLASS(CIaCountingSlot)
public:
    CIaCountingSlot() noexcept = default;

    void UpdateCompItemIndicator() override { ++refreshes; }

    int refreshes = 0;
};

}  // namespace iatest
