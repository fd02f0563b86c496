#pragma once
// CBaseMinigameElement: the plain (not reflected) base of the model objects
// some minigames keep beside their pieces, one per piece. It reaches its
// piece weakly and never keeps it alive. Enabling and disabling switch the
// piece's input; its hover cursor joins them with the minigame piece class.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class CWidget;

class CBaseMinigameElement {
public:
    explicit CBaseMinigameElement(std::shared_ptr<CWidget> widget);
    virtual ~CBaseMinigameElement();

    // The piece while it lives; empty once it is gone.
    virtual std::shared_ptr<CWidget> GetObject();
    // The piece's absolute position; (0, 0) when it is gone.
    virtual vec2 GetPosition();
    // Places the piece at the absolute position; nothing when it is gone.
    virtual void SetPosition(const vec2& position);
    // The piece's size; 0 when it is gone.
    virtual float GetWidth();
    virtual float GetHeight();
    virtual bool IsObjectExpired();
    // Whether the element is in its solved state; never in the base.
    virtual bool IsMatched() { return false; }
    // Switch the piece's input on or off; nothing when it is gone.
    virtual void EnableObject();
    virtual void DisableObject();
    // The hover cursor the piece shows while enabled; none in the base.
    virtual int32_t GetOverCursorType() { return 0; }

private:
    std::weak_ptr<CWidget> m_Object;
};

}  // namespace zk
