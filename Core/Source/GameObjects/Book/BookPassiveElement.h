#pragma once
// CBookPassiveElement: a passive element on a book page that lets drags on
// it pass through to that page, so the player can turn the page by
// dragging its decorations. Clicks keep the passive element's behaviour.

#include "Core/Source/GameObjects/PassiveElement.h"

#include <memory>
#include <set>

namespace zk {

class CBookPage;

class CBookPassiveElement : public CPassiveElement {
    ZK_RTTI_CLASS(CBookPassiveElement)

public:
    CBookPassiveElement() noexcept = default;
    ~CBookPassiveElement() override;

    // The game object's load (so a picture of its own loads), then the
    // nearest page above.
    void OnLoad() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    std::shared_ptr<CBookPage> GetPage() const { return m_Page.lock(); }

private:
    std::weak_ptr<CBookPage> m_Page;
};

}  // namespace zk
