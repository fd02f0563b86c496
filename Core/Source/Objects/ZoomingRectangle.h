#pragma once
// CZoomingRectangle: a placed 2D object whose position and size define the
// region a scene's camera may show, in place of the scene's own zooming
// rectangle (scenes bind it through "ExternalZoomingRectangle" or the set
// zooming rectangle action). It never turns; with "Allow deformation" off
// its region is cropped to the aspect of the scene's default rectangle.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"

namespace zk {

class CZoomingRectangle : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CZoomingRectangle)

public:
    CZoomingRectangle() noexcept : m_ZoomLink(&m_Zoom) {}

    // The record a scene uses while the rectangle is bound to it.
    const SZoomingRect& GetZoomingRect() const { return m_Zoom; }
    bool IsDeformationAllowed() const { return m_Zoom.AllowDeformation; }
    void SetDeformationAllowed(bool allowed);
    // Recomputes the record's region from the object's geometry, in the
    // enclosing scene's coordinates.
    void UpdateRect();

    void Initialize(CHierarchy* hierarchy) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void UpdateGfxGeometry() override;

private:
    SZoomingRect m_Zoom;
    // The "Allow deformation" field reaches the record through this.
    SZoomingRect* m_ZoomLink;
};

}  // namespace zk
