#pragma once
// CZoomContent: the part of a location the player opens as a close-up. This
// form keeps what logic objects ask of it: whether it is active (it reports
// its visibility), and a forced visibility under which it reports itself
// visible and enabled whatever its own state, so conditions can ask about
// the objects of a closed zoom. Showing, templates, the expiry counter and
// the events come with the rest of the class.

#include "Core/Source/GameObjects/LogicObject.h"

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

private:
    bool m_ForcedVisible = false;
};

}  // namespace zk
