#pragma once
// CNonWideScene2D: a 2D scene designed at 1024 x 768 whose region is the
// editable visible rectangle; windows of another aspect show it fitted by
// the scene's camera.

#include "Core/Source/Objects/BaseScene2D.h"

namespace zk {

class CNonWideScene2D : public CBaseScene2D {
    ZK_RTTI_CLASS(CNonWideScene2D)

public:
    CNonWideScene2D() noexcept;

    vec2 GetDesignResolution() override { return vec2{1024.0f, 768.0f}; }
    const SZoomingRect& GetDefaultZoomingRect() override { return *m_Zoom; }
    bool IsDeformationAllowed() override;

    void EnterLocation() override;

private:
    SZoomingRect m_OwnZoom;
    // The editor's "Visible rect" fields reach the record through this.
    SZoomingRect* m_Zoom;
};

}  // namespace zk
