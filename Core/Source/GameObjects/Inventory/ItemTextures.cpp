// CItem: the texture and name the item shows for its type and progress,
// its counter text, completion, and what the slot may offer of it (taking
// it, showing its counter).
#include "Core/Source/GameObjects/Inventory/Item.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include <string>

namespace zk {

const std::string& CItem::NoTexture() {
    static const std::string kNoTexture = "__NO_TEX__";
    return kNoTexture;
}

bool CItem::IsCollected() {
    switch (GetType()) {
        case EItemType::Parts:
            m_IsComplete = m_InstancesCollected >= m_PartsNeeded;
            return m_IsComplete;
        case EItemType::Composite:
            return m_IsComplete;
        default:
            m_IsComplete = m_InstancesCollected > 0;
            return m_IsComplete;
    }
}

bool CItem::IsComplete() { return GetType() != EItemType::Composite || m_IsComplete; }

// The first three rules of the icon queries: the applied composite state's
// texture, the completed icon of a parts item, the group icon. The bar's
// query lets counted items show the group icon too.
const std::string* CItem::FindStateIcon(bool groupForMultiple) {
    const EItemType type = GetType();
    if (type == EItemType::Composite && !IsCollected() && !m_StateTexture.empty()) return &m_StateTexture;
    const bool parts = type == EItemType::Parts;
    const bool partsComplete = parts && IsCollected();
    if (partsComplete && !m_CompletedIconImage.empty()) return &m_CompletedIconImage;
    if (m_GroupIconImage.empty()) return nullptr;
    const bool grouped = parts || (groupForMultiple && type == EItemType::Multiple);
    if (partsComplete || (grouped && m_InstancesCollected >= m_GroupIconCount)) return &m_GroupIconImage;
    return nullptr;
}

const std::string& CItem::GetSlotIconImage() {
    if (const std::string* icon = FindStateIcon(true)) return *icon;
    return m_IconImage.empty() ? NoTexture() : m_IconImage;
}

const std::string& CItem::GetItemBoxIconImage() {
    if (GetType() == EItemType::Composite && !IsCollected() && !m_StateTexture.empty()) return m_StateTexture;
    if (!m_ItemBoxIconImage.empty()) return m_ItemBoxIconImage;
    if (const std::string* icon = FindStateIcon(false)) return *icon;
    return m_IconImage.empty() ? NoTexture() : m_IconImage;
}

const std::string& CItem::GetIconImage() {
    if (const std::string* icon = FindStateIcon(false)) return *icon;
    return m_IconImage.empty() ? GetTextureName() : m_IconImage;
}

const std::string& CItem::GetOnPanelImage() { return m_OnPanelImage.empty() ? GetTextureName() : m_OnPanelImage; }

const std::string& CItem::GetDisplayName() {
    if (GetType() == EItemType::Composite) return m_StateName;
    if (m_InstancesCollected > 1 && !m_MultipleName.empty()) return m_MultipleName;
    return m_ItemName;
}

const std::string& CItem::GetBaseName() { return GetType() == EItemType::Composite ? m_StateName : m_ItemName; }

std::string CItem::GetCounterText() {
    if (GetType() == EItemType::Parts)
        return std::to_string(m_InstancesCollected) + "/" + std::to_string(m_PartsNeeded);
    return std::to_string(m_InstancesCollected);
}

bool CItem::IsTakeable() {
    const EItemType type = GetType();
    if (GetObjectState() == EItemObjectState::TakenOut) return type == EItemType::Multiple && m_InstancesCollected > 1;
    const bool settled = !IsFlying() || m_PendingUses > 0;
    switch (type) {
        case EItemType::Multiple:
            if (m_InstancesCollected > 1) return true;
            return m_InstancesCollected == 1 && settled;
        case EItemType::Parts:
            return m_InstancesCollected > 0 && settled;
        default:
            // Plain and composite items, and a kind this engine does not
            // know, are one object.
            return !IsFlying();
    }
}

bool CItem::IsCounterShown() {
    const EItemType type = GetType();
    if (GetObjectState() == EItemObjectState::TakenOut && type == EItemType::Parts) {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        // Cursor state 4: the gamepad took the item from its slot.
        if (inventory && inventory->GetItemCursorState() == 4)
            return m_InstancesCollected >= 1 && (!IsFlying() || m_PendingUses > 0);
    }
    if (!IsTakeable()) return false;
    switch (type) {
        case EItemType::Multiple:
            return m_InstancesCollected > 1;
        case EItemType::Parts:
            return true;
        default:
            return false;
    }
}

}  // namespace zk
