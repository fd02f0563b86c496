#pragma once
// CWideScene2D: a 2D scene designed at the project's native resolution. In
// the running game its region is the design rectangle cropped to the
// window's aspect (never narrower than 4:3, never wider than the native
// aspect), so a wide window shows all of it and a 4:3 one its middle. The
// scene type tells what the scene is for (7: the scene dialogs are shown in).

#include "Core/Source/Objects/BaseScene2D.h"

#include <cstdint>

namespace zk {

class CWideScene2D : public CBaseScene2D {
    ZK_RTTI_CLASS(CWideScene2D)

public:
    static constexpr int32_t kSceneTypeDialog = 7;

    CWideScene2D() noexcept;

    const SZoomingRect& GetDefaultZoomingRect() override { return m_AdjustedZoom; }
    const SZoomingRect& GetDesignZoomingRect() const { return m_DesignZoom; }

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void EnterLocation() override;

private:
    // The design record cropped to the window's aspect.
    void RecomputeAdjustedRect();

    SZoomingRect m_DesignZoom;
    SZoomingRect m_AdjustedZoom;
};

}  // namespace zk
