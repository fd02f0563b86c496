#pragma once
// Closing a zoom from one of its widgets, and what the inventory asks of the
// open zoom: the zoom scene that holds a widget, the close of its zoom (or of
// the first visible zoom scene's), the dwell time of an item over a widget,
// and whether an item belongs to the zoom that is shown. Also what the
// zoom's own widgets share: their load step and their inventory.

#include <memory>

namespace zk {

class CItem;
class CWidget;
class CZoomScene;
class IInventoryItemUse;

// The nearest zoom scene above the widget; empty when none.
std::shared_ptr<CZoomScene> FindWidgetZoomScene(const std::shared_ptr<CWidget>& widget);
// Hides the zoom of the widget's zoom scene, else of the first visible zoom
// scene; nothing without either.
void CloseWidgetZoom(const std::shared_ptr<CWidget>& widget);
// The inventory's "Item drag time over ZS to open"; 1 s without inventory.
float GetItemDragOpenDelay(const CWidget& widget);
// The widget lies in a zoom scene whose current content holds the item's
// "Item Object", and the item is not "Collectable".
bool IsItemOfShownZoom(const std::shared_ptr<CWidget>& widget, const std::shared_ptr<CItem>& item);
// The load step the zoom's background and close button share: what the
// designers connected to the widget's triggers is disconnected, the actions
// listed under its "OnClick" are destroyed, and input is enabled.
void DiscardDesignerEvents(CWidget& widget);
// The live inventory of the widget's project (the current project's for a
// widget outside any); empty without one.
std::shared_ptr<IInventoryItemUse> FindWidgetInventory(const CWidget& widget);

}  // namespace zk
