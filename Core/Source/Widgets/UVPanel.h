#pragma once
// CUVPanel: a panel that shows a chosen part of its texture (a rectangle in
// texture coordinates), tiled where "No Texture Clamp" is set and a
// coordinate pair spans more than 1.

#include "Core/Source/Widgets/Panel.h"

namespace zk {

class CFieldRef;

class CUVPanel : public CPanel {
    ZK_RTTI_CLASS(CUVPanel)

public:
    CUVPanel() = default;

    // (left, top, right, bottom) from the four "Coords" fields.
    SUVRect GetUVRect() const override;
    bool IsTextureTiled() const override { return m_NoTextureClamp; }

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    static CFieldRef s_CoordsTopField;
    static CFieldRef s_CoordsBottomField;
    static CFieldRef s_CoordsLeftField;
    static CFieldRef s_CoordsRightField;
    static CFieldRef s_NoTextureClampField;

    float m_CoordsLeft = 0.0f;      // "Coords (Left)"
    float m_CoordsTop = 0.0f;       // "Coords (Top)"
    float m_CoordsRight = 1.0f;     // "Coords (Right)"
    float m_CoordsBottom = 1.0f;    // "Coords (Bottom)"
    bool m_NoTextureClamp = false;  // "No Texture Clamp"
};

}  // namespace zk
