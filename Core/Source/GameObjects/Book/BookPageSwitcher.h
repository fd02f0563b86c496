#pragma once
// CBookPageSwitcher: a button-like object near a corner of a book that
// turns it forward ("Switcher type" 0) or back (any other value) when
// clicked, hands drags to the page it stands for, is shown and hidden by
// the book, and answers the hint system when turning its way reaches a
// page the player still has to see.

#include "Core/Source/GameObjects/GameObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace zk {

class CBook;
class CBookPage;

class CBookPageSwitcher : public CGameObject {
    ZK_RTTI_CLASS(CBookPageSwitcher)

public:
    static constexpr int32_t kNextPage = 0;
    static constexpr int32_t kPreviousPage = 1;
    static constexpr int32_t kCursorLayer = 3;

    CBookPageSwitcher() noexcept = default;
    ~CBookPageSwitcher() override;

    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    // Stays in the hierarchy, transparent, ready for the book's next fade-in.
    void OnFadeOutFinished() override;
    bool IsSolvedState() override;

    void SetBook(const std::shared_ptr<CBook>& book) { m_Book = book; }
    std::shared_ptr<CBook> GetBook() const { return m_Book.lock(); }

    int32_t m_SwitcherType = kNextPage;  // "Switcher type"
    std::string m_Cursor = "Default";    // "Cursor"
    std::string m_CustomCursor;          // "Custom Cursor"

private:
    std::weak_ptr<CBook> m_Book;
    std::weak_ptr<CBookPage> m_DraggedPage;
};

}  // namespace zk
