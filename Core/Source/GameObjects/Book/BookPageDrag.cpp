// CBookPage: dragging the page's leaf, and the release that falls back,
// completes the turn, or flicks it.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

// The page stays in its normal layer instead of the drag layer.
constexpr int32_t kNormalRenderLayer = 7;

}  // namespace

vec2 CBookPage::PointerInParent(const SDragGestureEventInfo& info) { return GlobalToParent(info.Position, true); }

float CBookPage::DragProgress(float dx) {
    // A page of no width cannot be turned by dragging.
    const float width = GetWidth();
    if (!(width > 0.0f)) return 0.0f;
    // Moving against the page's own direction turns nothing.
    if (TowardLeft() ? dx >= 0.0f : dx < 0.0f) return 0.0f;
    return std::clamp(std::fabs(dx) / (2.0f * width), 0.0f, 1.0f);
}

void CBookPage::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    info->RenderLayer = kNormalRenderLayer;
    m_DragStartPoint = PointerInParent(*info);
    if (IsFlipping()) {
        m_Dragging = false;
        return;
    }
    if (std::shared_ptr<CBook> book = GetBook()) {
        if (!book->CanStartPageDrag(m_PageIndex)) {
            m_Dragging = false;
            return;
        }
        book->BeginPageDrag(m_PageIndex, m_PageIndex % 2 == 0);
    }
    m_Dragging = true;
    m_DragElapsed = 0.0f;
}

void CBookPage::DragUpdate(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging) return;
    const float progress = DragProgress(PointerInParent(*info).x - m_DragStartPoint.x);
    const bool towardLeft = TowardLeft();
    std::shared_ptr<CBook> book = GetBook();
    if (!book) return;
    // A leaf in flight the other way wins over the drag.
    if ((towardLeft && book->IsAnyPageFlippingRight()) || (!towardLeft && book->IsAnyPageFlippingLeft())) {
        m_Dragging = false;
        return;
    }
    book->DragPage(m_PageIndex, progress, towardLeft);
}

void CBookPage::DragEnd(SDragGestureEventInfo* info) { FinishDrag(info); }

void CBookPage::DragCancel(SDragGestureEventInfo* info) { FinishDrag(info); }

void CBookPage::FinishDrag(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging) return;
    const vec2 pointer = PointerInParent(*info);
    const vec2 d{pointer.x - m_DragStartPoint.x, pointer.y - m_DragStartPoint.y};
    const float progress = DragProgress(d.x);
    // 90 degrees for a purely horizontal drag, 0 or 180 for a vertical one.
    const float angle = std::fabs(std::atan2(d.x, d.y)) * 180.0f / std::numbers::pi_v<float>;
    const bool flick =
        m_DragElapsed < kFlickTime && progress > 0.0f && angle > kFlickMinAngle && angle < kFlickMaxAngle;
    if (flick) LogMessage(__FILE__, __LINE__, "zk::CBookPage::DragEnd", 0, "Flick page");
    if (std::shared_ptr<CBook> book = GetBook()) book->EndPageDrag(m_PageIndex, progress, TowardLeft(), flick);
    m_Dragging = false;
}

}  // namespace zk
