#pragma once
// CGfxWideImage2D: a wide picture split into left, centre and right atlas
// entries that overlap by 2 pixels at each seam (or a plain image), drawn as
// up to three quads showing a window of the whole picture.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>

namespace zk {

class CGfxImage;

class CGfxWideImage2D : public CGfxObject2D, public virtual IGfxWideImage2D {
public:
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
    static constexpr int kVertexType = 0x15;

    struct SRect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    CGfxWideImage2D() = default;
    ~CGfxWideImage2D() override;

    const std::string& GetTextureName() const override { return m_TextureName; }
    bool SetTextureName(const std::string& name) override;
    bool SetUVRect(float u0, float v0, float u1, float v1) override;
    // The window of the picture that is shown: left, top, right, bottom.
    const float* GetUVRect() const { return m_Window; }
    float GetImageWidth() override { return float(m_PictureWidth); }
    float GetImageHeight() override { return float(m_PictureHeight); }
    float GetWidth() const override { return m_Width; }
    float GetHeight() const override { return m_Height; }
    bool SetSize(float width, float height) override;

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;
    bool SetColor(const color& tint) override;

    void UpdateVertices();
    bool HasThreeParts() const { return m_ThreeParts; }
    // Parts in the order left, right, centre.
    const SRect& GetPartRect(int part) const { return m_PartRects[part]; }
    bool IsPartVisible(int part) const { return m_PartVisible[part]; }
    int GetVisiblePartCount() const;
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }

private:
    void UpdateResources();
    bool GatherParts();

    bool m_ThreeParts = false;
    std::string m_TextureName;
    float m_Width = 100.0f;
    float m_Height = 100.0f;
    uint32_t m_PictureWidth = 0;
    uint32_t m_PictureHeight = 0;
    float m_Window[4] = {0, 0, 1, 1};
    SRect m_PartRects[3];
    bool m_PartVisible[3] = {false, false, false};
    std::shared_ptr<CGfxImage> m_PartImages[3];
    CGfxBufferHandle m_Vertices;
};

}  // namespace zk
