#pragma once
// CDockObject2D: a 2D object that keeps itself (and so its children) at an
// edge, a corner or the centre of its scene's default zooming rectangle, or
// of the window itself, so that parts of a scene stay in place when the
// window's aspect differs from the scene's design. It docks again whenever
// its geometry, its alignment or the window changes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>
#include <memory>

namespace zk {

struct vec2i;

class CDockObject2D : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CDockObject2D)

public:
    // "Horizontal Align": 1 the right edge, 2 the centre, anything else the
    // left edge. "Vertical Align": 2 the centre, 3 the bottom edge, anything
    // else the top edge.
    static constexpr int32_t kAlignRight = 1;
    static constexpr int32_t kAlignCentre = 2;
    static constexpr int32_t kAlignBottom = 3;

    CDockObject2D() noexcept = default;

    // Places the object as its fields say; nothing outside a 2D scene.
    void Dock();
    // The reflected "OnWindowChanged": a new window size docks again.
    void OnWindowChanged(const vec2i& size);

    int32_t GetHorizontalAlign() const { return m_HorizontalAlign; }
    int32_t GetVerticalAlign() const { return m_VerticalAlign; }
    bool IsDockToScreen() const { return m_DockToScreen; }

    void EnterLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void UpdateGfxGeometry() override;

private:
    int32_t m_HorizontalAlign = 0;  // "Horizontal Align"
    int32_t m_VerticalAlign = 1;    // "Vertical Align"
    bool m_DockToScreen = false;    // "Dock To Screen"
    // Set while UpdateGfxGeometry brings the matrix up to date after a dock
    // moved the object, which calls UpdateGfxGeometry again.
    bool m_UpdatingGeometry = false;
};

}  // namespace zk
