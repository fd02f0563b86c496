#pragma once
// CZoomCloseButton: the button that closes a zoom. A click, an item used on
// it, an item held still over it for the inventory's dwell time, or a hard
// press with a dragged item closes the zoom; it shows its pressed look while
// an accepted item or grab is over it. Whatever the designers connected to
// its events is discarded when it loads.

#include "Core/Source/GameObjects/ImageButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"

#include <memory>

namespace zk {

class CItem;

class CZoomCloseButton : public CImageButton {
    ZK_RTTI_CLASS(CZoomCloseButton)

public:
    // The dwell timer's name.
    static constexpr const char* kItemDragTimer = "ItemDrag";

    CZoomCloseButton() noexcept = default;

    // --- Operations added by the class ---
    // Reflected "UseOnObject": closes the zoom.
    virtual void UseOnObject(const std::shared_ptr<CItem>& item);
    // Reflected "DraggedOverEvent" (the dwell timer): with an item over it,
    // leaves the pressed look and closes the zoom.
    void DraggedOverEvent();

    const CZoomItemDrag& GetItemDrag() const { return m_Drag; }

    // --- Inherited operations ---
    void OnLoad() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragOver(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragLeave(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemGrabEnter(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    void OnItemGrabLeave(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    void OnItemGrabDropped(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) override;
    bool UseItem(const std::shared_ptr<CWidget>& item) override;

private:
    // The drag or grab counts: an accepted item inside a zoom scene.
    bool AcceptsDragged(const std::shared_ptr<CWidget>& dragged);

    CZoomItemDrag m_Drag;
};

}  // namespace zk
