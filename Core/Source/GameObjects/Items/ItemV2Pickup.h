#pragma once
// CItemV2Pickup: an item source in a scene. It draws a texture of its own,
// makes items from its definition one after another ("Pickups Count", a
// negative count never runs out) and, when the player clicks the item,
// hands it to the item's inventory, fires "OnCollect" and spawns the next;
// with none left it can fade out.

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CItemV2Pickup : public CItemV2Owner {
    ZK_RTTI_CLASS(CItemV2Pickup)

public:
    static constexpr float kFadeOutSeconds = 0.5f;

    CItemV2Pickup() noexcept = default;

    // Makes the pickup's image (kept until the pickup leaves its hierarchy).
    void OnCreate(bool loading) override;
    void Uninitialize() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    // Spawns an item when the pickup is empty and items remain.
    void EnterLocation() override;
    void OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemTransfered(const std::shared_ptr<CItemV2Instance>& item) override;
    bool IsClickable() override;
    bool CanCollect() override;
    bool IsCollectable() override { return CanCollect(); }
    // Glimmering may point at a pickup whose item can be picked.
    bool CanGlimmer() override { return CanCollect(); }
    bool Collect(bool animate) override;
    bool TransferToInventory(bool animate) override;
    void RefreshItem() override { SpawnItem(); }
    // The pickup's own definition, not the held item's.
    std::shared_ptr<CItemV2Def> GetItemDefinition() override;

    virtual void SpawnItem();

    int32_t GetPickupsCount() const { return m_PickupsCount; }
    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }

private:
    // Shown while the pickup is visible and names a texture.
    void ApplyImageVisibility();

    std::string m_TextureName;               // "Texture Name"
    reference_ptr<CItemV2Def> m_Definition;  // "Definition"
    int32_t m_PickupsCount = 1;              // "Pickups Count"
    bool m_ShowItem = false;                 // "Show Item"
    bool m_AutoFadeOut = true;               // "Auto Fade Out"
    std::shared_ptr<IGfxImage2D> m_Image;
};

}  // namespace zk
