#pragma once
// CPieProgressBar: the progress value shown as a textured pie sector, a
// triangle fan over the ellipse inscribed in the widget. The sector starts
// pointing right and grows with the angle (clockwise on screen); a full
// circle has "Complexity" segments. The mesh is rebuilt lazily in Update
// after a change.

#include "Core/Source/Widgets/BaseProgressBar.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxCustom2D;

class CPieProgressBar : public CBaseProgressBar {
    ZK_RTTI_CLASS(CPieProgressBar)
public:
    // "Complexity" is kept within these bounds: fewer segments are no pie,
    // more only cost vertices.
    static constexpr int32_t kMinComplexity = 5;
    static constexpr int32_t kMaxComplexity = 50;

    CPieProgressBar() noexcept;
    ~CPieProgressBar() override;

    void RefreshProgress() override;
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Replaces the mesh by one built from the value, size and complexity.
    void RebuildMesh();

    int32_t GetComplexity() const { return m_Complexity; }
    const std::string& GetTextureName() const { return m_TextureName; }
    bool IsMeshPending() const { return m_MeshPending; }
    const std::shared_ptr<IGfxCustom2D>& GetMesh() const { return m_Mesh; }

private:
    // Brings "Complexity" into its bounds; true when it was outside.
    bool ClampComplexity();

    std::string m_TextureName;  // "Texture Name"
    int32_t m_Complexity = 30;  // "Complexity"
    bool m_MeshPending = true;
    std::shared_ptr<IGfxCustom2D> m_Mesh;
};

}  // namespace zk
