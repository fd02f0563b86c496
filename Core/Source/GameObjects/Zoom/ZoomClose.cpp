#include "Core/Source/GameObjects/Zoom/ZoomClose.h"

namespace zk {

std::shared_ptr<CZoomScene> FindWidgetZoomScene(const std::shared_ptr<CWidget>&) { return nullptr; }
void CloseWidgetZoom(const std::shared_ptr<CWidget>&) {}
float GetItemDragOpenDelay(const CWidget&) { return 1.0f; }
bool IsItemOfShownZoom(const std::shared_ptr<CWidget>&, const std::shared_ptr<CItem>&) { return false; }

}  // namespace zk
