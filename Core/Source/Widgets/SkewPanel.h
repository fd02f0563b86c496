#pragma once
// CSkewPanel: a panel whose image is drawn skewed about the pivot by two
// angles in degrees ("Skew.X", "Skew.Y"; meant for (-90, 90)).

#include "Core/Source/Widgets/Panel.h"

namespace zk {

class CFieldRef;

class CSkewPanel : public CPanel {
    ZK_RTTI_CLASS(CSkewPanel)

public:
    CSkewPanel() = default;

    float GetSkewX() const { return m_SkewX; }
    float GetSkewY() const { return m_SkewY; }
    // With an image: x' = x + tan(X)·(y − pivot.y), y' = y + tan(Y)·(x − pivot.x)
    // as the image's local transformation.
    void ApplySkew();

    void OnLoad() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    static CFieldRef s_SkewXField;
    static CFieldRef s_SkewYField;

    float m_SkewX = 0.0f;  // "Skew.X"
    float m_SkewY = 0.0f;  // "Skew.Y"
};

}  // namespace zk
