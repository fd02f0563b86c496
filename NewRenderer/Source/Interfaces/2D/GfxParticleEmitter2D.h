#pragma once
// CGfxParticleEmitter2D: the particles handed over each frame, as quads in
// one pooled vertex range, drawn with one indexed call. Capacity moves in
// steps of 30 particle slots.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxImage;

class CGfxParticleEmitter2D : public CGfxObject2D, public virtual IGfxParticleEmitter2D {
public:
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
    static constexpr int kVertexType = 0x15;
    static int CapacityFor(size_t particles) { return int(particles / 30) * 30 + 30; }

    CGfxParticleEmitter2D() = default;
    ~CGfxParticleEmitter2D() override;

    const std::string* GetTextureName() const override { return &m_TextureName; }
    bool SetTextureName(const std::string& name) override;
    bool SetParticles(const std::vector<SGfxParticle>& particles) override;
    // The particles last handed over, as they were given.
    const std::vector<SGfxParticle>& GetParticles() const { return m_Particles; }
    bool SetColor(const color& tint) override;

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;

    bool UpdateVertices();
    bool UpdateIndices();
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_Indices; }

private:
    std::string m_TextureName;
    std::vector<SGfxParticle> m_Particles;
    std::shared_ptr<CGfxImage> m_Image;
    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
};

}  // namespace zk
