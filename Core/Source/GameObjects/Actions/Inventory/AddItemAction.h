#pragma once
// CAddItemAction: picks an item up from the scene into the inventory: an
// item object is picked up, a collectable item is collected as the action's
// switches ask.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CGameObject;
struct SItemCollectRequest;

class CAddItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CAddItemAction)

public:
    CAddItemAction() = default;

    // The base's texts, then the item's panel name under the item panel's font.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // True when "Target" resolves.
    bool IsGameProgressionAction() override;
    // ORs the switches into the request when "Target" is an item; 0x8 for a
    // collectable item collected with neither switch on.
    virtual void FillPickupInfo(SItemCollectRequest& request);

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CGameObject> m_Target;  // "Target"
    bool m_InstantCollect = false;        // "Instant Collect"
    bool m_CollectFromCursor = false;     // "Collect From Cursor Position"
    std::string m_CustomPickTexture;      // "Custom Pick Tetxure"
};

}  // namespace zk
