#pragma once
// CBookPage: one side of a leaf of a book. An ordinary panel with the
// page's content that fires "OnShow" and "OnHide" as it comes into view and
// leaves it, remembers whether the player has seen it, and turns: by itself
// when the book starts a flip, or under the pointer when dragged, where a
// quick horizontal flick completes the turn. A turning leaf is drawn by
// squeezing its two sides horizontally about their pivots.
//
// Files: BookPage.cpp (class definition, showing, flips, pointer, hit
// test, the hint question), BookPageDrag.cpp (drags and flicks).

#include "Core/Source/Widgets/Panel.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace zk {

class CBook;

class CBookPage : public CPanel {
    ZK_RTTI_CLASS(CBookPage)

public:
    static constexpr int32_t kCursorLayer = 4;
    // Click kinds that turn the page: the left button and touch.
    static constexpr int32_t kLeftClick = 0;
    static constexpr int32_t kTouchClick = 3;
    // The file filter of the custom cursor fields.
    static constexpr const char* kImageFilter =
        "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
        "*.jpeg *.png)";
    // A release sooner than this, nearly horizontal, completes the turn.
    static constexpr float kFlickTime = 0.5f;
    static constexpr float kFlickMinAngle = 60.0f;
    static constexpr float kFlickMaxAngle = 120.0f;

    CBookPage() noexcept = default;
    ~CBookPage() override;

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    bool HitTest(const vec2& point) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    // --- Turning ---
    void FlipToLeft();
    void FlipToRight();
    void OnPageShow();
    void OnPageHide();
    // The scale for that point of a flip: the leaving side shrinks over the
    // first half, the arriving side grows over the second.
    void SetFlipVisual(float progress, bool towardLeft);
    // Whether the hint should lead the player to this page.
    bool NeedsShowing();

    // --- Connection to the book (set by the book's load) ---
    void SetBook(const std::shared_ptr<CBook>& book) { m_Book = book; }
    std::shared_ptr<CBook> GetBook() const { return m_Book.lock(); }
    void SetPageIndex(int32_t index) { m_PageIndex = index; }
    int32_t GetPageIndex() const { return m_PageIndex; }
    void SetFlipTime(float seconds) { m_FlipTime = seconds; }
    float GetFlipTime() const { return m_FlipTime; }

    // --- Turn state ---
    bool IsFlippingLeft() const { return m_FlippingLeft; }
    bool IsFlippingRight() const { return m_FlippingRight; }
    bool IsFlipping() const { return m_FlippingLeft || m_FlippingRight; }
    bool IsDragging() const { return m_Dragging; }
    float GetFlipElapsed() const { return m_FlipElapsed; }
    float GetDragElapsed() const { return m_DragElapsed; }
    // A released drag turns into a flip in the direction from that point.
    void SetFlipState(bool towardLeft, float elapsed);
    void SetFlipElapsed(float elapsed) { m_FlipElapsed = elapsed; }

    bool m_Required = false;           // "Requied"
    std::string m_Cursor = "Default";  // "Cursor"
    std::string m_CustomCursor;        // "Custom Cursor"
    bool m_Visited = false;            // "Visited"
    bool m_Active = false;             // "Active"

private:
    // Progress and direction of a drag whose pointer moved by dx.
    float DragProgress(float dx);
    bool TowardLeft() const { return m_PageIndex % 2 == 0; }
    // The pointer of a drag record in the parent's space.
    vec2 PointerInParent(const SDragGestureEventInfo& info);
    void FinishDrag(SDragGestureEventInfo* info);

    int32_t m_PageIndex = -1;
    float m_FlipTime = 0.0f;
    std::weak_ptr<CBook> m_Book;
    bool m_FlippingLeft = false;
    bool m_FlippingRight = false;
    float m_FlipElapsed = 0.0f;
    vec2 m_DragStartPoint{};
    bool m_Dragging = false;
    float m_DragElapsed = 0.0f;
};

}  // namespace zk
