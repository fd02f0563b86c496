#pragma once
// CFrogElement: a picture whose scattered pieces (frog items) the player
// collects in the frog variant of a hidden-object scene. It keeps its
// instance number, its completed image and the items that loaded under
// it. The frog effects lay the elements out in the inventory and complete
// them; a "Super Frog" finale gathers them into one final image.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CFrogItem;
class CPanel;

class CFrogElement : public CWidget {
    ZK_RTTI_CLASS(CFrogElement)

public:
    CFrogElement() noexcept = default;

    int32_t GetInstanceNumber() const { return m_InstanceNumber; }
    void AddItem(const std::shared_ptr<CFrogItem>& item);
    // Items as they loaded. The hierarchy owns them; an unloaded piece
    // drops out of the list rather than living on in it.
    const std::vector<std::weak_ptr<CFrogItem>>& GetItems() const { return m_Items; }
    // Every listed item found and in the inventory; true without items.
    bool IsCompleted() const;
    // Back under the parent it loaded under, when that still lives.
    void ReturnToParent();
    std::shared_ptr<CPanel> GetCompletedImage() const;

    void OnLoad() override;
    void Uninitialize() override;

    reference_ptr<CPanel> m_CompletedImage;  // "Completed image"
    int32_t m_InstanceNumber = 1;            // "Instance Number"

private:
    std::vector<std::weak_ptr<CFrogItem>> m_Items;
    std::weak_ptr<CRttiClass> m_LoadParent;
    bool m_Loaded = false;
};

}  // namespace zk
