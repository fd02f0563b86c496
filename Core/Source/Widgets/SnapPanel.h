#pragma once
// CSnapPanel: a panel stretched between two anchor objects: its top-left
// corner snaps to "Anchor.Top left" and its far edges to "Anchor.Bottom
// right", side by side as the "Snap" switches say; the texture repeats along
// a tiled axis instead of stretching. Assumes the panel is neither rotated
// nor scaled.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CFieldRef;

class CSnapPanel : public CPanel {
    ZK_RTTI_CLASS(CSnapPanel)

public:
    CSnapPanel() = default;

    // Moves and resizes the panel onto the anchors that still exist, then
    // sets the image's texture rectangle and tiling.
    void SnapToAnchors();
    // A new window size: snaps again, and wires the scene's "OnWindowChanged"
    // (where the scene has it) to SnapToAnchors, once.
    void OnWindowChanged(const vec2i& size);

    void EnterLocation() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    // The anchor's position in the panel's parent frame (pivot-relative, the
    // frame of SetPosition).
    vec2 AnchorInParent(CHierarchyObject2D& anchor);
    // The texture rectangle (0, 0, u, v), u and v the repeats along tiled axes.
    void ApplyTiling();

    static CFieldRef s_SnapNowField;

    reference_ptr<CHierarchyObject2D> m_TopLeft;      // "Anchor.Top left"
    reference_ptr<CHierarchyObject2D> m_BottomRight;  // "Anchor.Bottom right"
    bool m_SnapTop = true;                            // "Snap.Top"
    bool m_SnapLeft = true;                           // "Snap.Left"
    bool m_SnapBottom = true;                         // "Snap.Bottom"
    bool m_SnapRight = true;                          // "Snap.Right"
    bool m_VerticalTiling = false;                    // "Vertical tiling"
    bool m_HorizontalTiling = false;                  // "Horizontal tiling"
};

}  // namespace zk
