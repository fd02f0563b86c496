#pragma once
// CZoomBackground: the panel under a zoom picture. A click on it (without an
// item in hand) closes the zoom; so does the gamepad's press, an item used on
// it and a hard press with an item dragged over it, which also shows the
// project's pressure feedback under the finger. It shows the blurred copy of
// the location the zoom scene renders for it. Whatever the designers
// connected to its events is discarded when it loads.

#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"
#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CItem;
class IGfxRenderTexture;

class CZoomBackground : public CPanel {
    ZK_RTTI_CLASS(CZoomBackground)

public:
    CZoomBackground() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Reflected "UseOnObject": closes the zoom unless the inventory's item
    // cursor is idle or dragging (states 0, 2 and 3).
    virtual void UseOnObject(const std::shared_ptr<CItem>& item);
    // Keeps the element while its name is the panel's texture name.
    virtual void SetBlurRenderElement(const std::shared_ptr<IGfxRenderTexture>& element);

    std::shared_ptr<IGfxRenderTexture> GetBlurRenderElement() const { return m_BlurRenderElement; }
    const CZoomItemDrag& GetItemDrag() const { return m_Drag; }

    // --- Inherited operations ---
    void OnLoad() override;
    void LeaveLocation() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    void OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragOver(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragLeave(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    void SetTextureName(const std::string& name) override;

private:
    std::shared_ptr<IGfxRenderTexture> m_BlurRenderElement;
    CZoomItemDrag m_Drag;
};

}  // namespace zk
