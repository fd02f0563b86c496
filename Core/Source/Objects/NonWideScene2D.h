#pragma once
// CNonWideScene2D: a 2D scene designed at 1024 x 768 whose region is the
// editable visible rectangle ("Visible rect") with its zoom options; windows
// of another aspect show it fitted by the scene's camera. A new window size
// ("OnWindowChanged") refreshes the view matrix and unzooms the view.

#include "Core/Source/Objects/BaseScene2D.h"

#include <cstdint>

namespace zk {

class CNonWideScene2D : public CBaseScene2D {
    ZK_RTTI_CLASS(CNonWideScene2D)

public:
    CNonWideScene2D() noexcept;

    // --- Overridden operations ---
    void EnterLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // Always 1024 x 768.
    vec2 GetDesignResolution() override;
    // The scene's own record (the "Visible rect" and zooming options).
    const SZoomingRect& GetDefaultZoomingRect() override;
    // True when the project overrides scene deformation; otherwise the
    // active record's "Allow deformation".
    bool IsDeformationAllowed() override;

    // "OnWindowChanged": the view matrix is refreshed, the external zooming
    // rectangle recomputes its record and the view unzooms at once.
    void OnWindowChanged(const vec2i& size);

    // The editor's enabled states of the zoom properties, refreshed while
    // the hierarchy is an editor hierarchy ("Max zoom" is always enabled).
    bool IsMaxZoomFactorPropertyEnabled() const { return m_MaxZoomFactorPropertyEnabled; }
    bool IsStartPositionAlignPropertyEnabled() const { return m_StartPositionAlignPropertyEnabled; }

private:
    void RefreshEditorPropertyStates();

    SZoomingRect m_OwnZoom;
    // The editor's fields reach the record through this.
    SZoomingRect* m_Zoom;
    bool m_MaxZoomFactorPropertyEnabled = false;
    bool m_StartPositionAlignPropertyEnabled = false;
};

}  // namespace zk
