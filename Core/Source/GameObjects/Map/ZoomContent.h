#pragma once
// CZoomContent: the part of a location the player opens as a close-up. This
// form keeps what logic objects ask of it: whether it is active (it reports
// its visibility), and a forced visibility under which it reports itself
// visible and enabled whatever its own state, so conditions can ask about
// the objects of a closed zoom, the expiry counter that the
// decrement-zoom-counter action runs down, and whether it holds a
// hidden-object game, and telling the logic objects inside that the zoom
// was shown or closed. Showing, templates and the other events come with
// the rest of the class.

#include "Core/Source/GameObjects/LogicObject.h"

#include <cstdint>

namespace zk {

class CZoomContent : public CLogicObject {
    ZK_RTTI_CLASS(CZoomContent)

public:
    CZoomContent() noexcept = default;

    bool IsActive() override { return IsVisible(); }
    bool IsVisible() override { return m_ForcedVisible || CLogicObject::IsVisible(); }
    bool IsEnabled() override { return m_ForcedVisible || CLogicObject::IsEnabled(); }

    bool IsForcedVisible() const { return m_ForcedVisible; }
    void SetForcedVisible(bool forced) { m_ForcedVisible = forced; }

    // Flag word bit "Shown": set the first time the zoom is shown, kept.
    static constexpr uint32_t kShownBit = 0x100000;
    bool IsShown() const { return (m_BoolFields & kShownBit) != 0; }
    void MarkShown() { m_BoolFields |= kShownBit; }
    // "Expired Counter" reached 0.
    bool IsExpired() const { return m_ExpiredCounter == 0; }
    int32_t GetExpiredCounter() const { return m_ExpiredCounter; }
    // A positive counter goes down by one; at 0 the content hides and fires
    // "OnExpired" (its actions, then its trigger). Reflected
    // "DecExpiredCounter".
    virtual void DecExpiredCounter();
    // The hint search's form: at a counter of exactly 1, "OnExpired" fires
    // and nothing else changes.
    virtual void FakeDecExpiredCounter();
    // Ends a counting content at once.
    virtual void Expire();

    // "HO zoom": the content holds a hidden-object game. An instance sets it
    // on the zooms its item roots lie in; the items read it.
    bool IsHOZoom() const { return m_HOZoom; }
    void SetHOZoom(bool hoZoom) { m_HOZoom = hoZoom; }

    // The zoom scene shows and closes the content: the content and every
    // logic object below it hear OnZoomShowed or OnZoomClosed; whether any
    // did.
    bool NotifyChildren(bool shown);
    void NotifyShown() { NotifyChildren(true); }
    void NotifyHidden() { NotifyChildren(false); }

    int32_t m_ExpiredCounter = -1;  // "Expired Counter"
    bool m_HOZoom = false;          // "HO zoom"

private:
    bool m_ForcedVisible = false;
};

}  // namespace zk
