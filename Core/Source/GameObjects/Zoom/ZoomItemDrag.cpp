#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"

namespace zk {

float CZoomItemDrag::GetMoveThreshold() { return 0.0f; }
bool CZoomItemDrag::IsItemClass(const CWidget&) { return false; }
bool CZoomItemDrag::IsItemV2Widget(const CWidget&) { return false; }
std::shared_ptr<CProject_TapSettings> CZoomItemDrag::FindTapSettings(const CWidget&) { return nullptr; }
void CZoomItemDrag::Begin(const vec2&) {}
void CZoomItemDrag::End(CWidget&) {}
bool CZoomItemDrag::PassesFilter(const vec2&, float) const { return false; }
void CZoomItemDrag::Store(const vec2&, float) {}
void CZoomItemDrag::PrepareFeedback(CWidget&, const vec2&) {}
bool CZoomItemDrag::ApplyPressure(CWidget&) { return false; }
void CZoomItemDrag::DestroyFeedback(CWidget&) {}

}  // namespace zk
