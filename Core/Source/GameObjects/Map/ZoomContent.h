#pragma once
// CZoomContent: the part of a location the player opens as a close-up. This
// form keeps what logic objects ask of it: whether it is active (it reports
// its visibility). Showing, templates, the expiry counter and the events
// come with the rest of the class.

#include "Core/Source/GameObjects/LogicObject.h"

namespace zk {

class CZoomContent : public CLogicObject {
    ZK_RTTI_CLASS(CZoomContent)

public:
    CZoomContent() noexcept = default;

    bool IsActive() override { return IsVisible(); }
};

}  // namespace zk
