#pragma once
// CUVPanelEx: a UV panel whose texture rectangle scrolls at a constant speed
// ("UV Speed", texture units per second).

#include "Core/Source/Widgets/UVPanel.h"

namespace zk {

class CUVPanelEx : public CUVPanel {
    ZK_RTTI_CLASS(CUVPanelEx)

public:
    CUVPanelEx() = default;

    // The distance scrolled so far; it keeps growing (never wrapped), the
    // tiled texture repeats.
    const vec2& GetUVOffset() const { return m_UVOffset; }

    void Update(float timeStep) override;

private:
    vec2 m_UVSpeed;   // "UV Speed"
    vec2 m_UVOffset;  // not reflected
};

}  // namespace zk
