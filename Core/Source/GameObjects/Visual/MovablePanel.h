#pragma once
// CMovablePanel: a panel with one saved position, "m_FinalPos", where its
// move operations (built with the inventory) take it.

#include "Core/Source/Widgets/Panel.h"

namespace zk {

class CMovablePanel : public CPanel {
    ZK_RTTI_CLASS(CMovablePanel)

public:
    CMovablePanel() noexcept = default;

    const vec2& GetFinalPos() const { return m_FinalPos; }
    void SetFinalPos(const vec2& position) { m_FinalPos = position; }

private:
    vec2 m_FinalPos{0.0f, 0.0f};  // "m_FinalPos", a state field
};

}  // namespace zk
