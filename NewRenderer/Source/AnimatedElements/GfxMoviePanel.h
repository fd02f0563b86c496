#pragma once
// A movie shown as a textured quad: the decoder advances with the frame
// clock (or follows a time source) and its pictures are copied into one
// texture sized to the decoder's buffer.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>

namespace zk {

class CMovieDecoder;

class CGfxMoviePanel : public CGfxAnimatedElement {
public:
    explicit CGfxMoviePanel(std::shared_ptr<CMovieDecoder> decoder);
    ~CGfxMoviePanel() override;

    void SetSyncSource(const std::shared_ptr<IGfxTimeSource>& source) override { m_syncSource = source; }
    float ConvertFrameToTime(uint32_t frame) override;
    uint32_t ConvertTimeToFrame(float seconds) override;
    std::shared_ptr<ITexture> GetFrameTexture() override { return m_texture; }
    const float* GetFrameUVRect() override { return m_frameRect; }
    bool Create(const std::string& name) override;
    bool OnStop() override;
    bool OnSetCurrentFrame(uint32_t frame) override;
    bool OnSetColor() override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void OnReleaseTexture() override;
    void OnRecreateTexture() override;
    bool OnUpdate(float seconds) override;
    bool OnPreRender() override;
    bool OnRender(IRenderer* renderer) override;

    // The movie clock held 0.1 s behind the source's time.
    static float AdvanceSyncClock(float clock, float dt, float sourceTime);

    const std::shared_ptr<CMovieDecoder>& GetDecoder() const { return m_decoder; }
    float GetSyncClock() const { return m_syncClock; }
    uint32_t GetTextureWidth() const { return m_textureWidth; }
    uint32_t GetTextureHeight() const { return m_textureHeight; }
    // The quad's largest texture coordinates (picture over texture size).
    float GetMaxU() const { return m_maxU; }
    float GetMaxV() const { return m_maxV; }

private:
    bool CreateTextureAndVertices();
    void RefreshCurrentFrame();
    void UpdateVB();

    std::shared_ptr<CMovieDecoder> m_decoder;
    bool m_verticesDirty = true;
    bool m_framePending = true;
    CGfxBufferHandle m_vertices;
    std::shared_ptr<ITexture> m_texture;
    std::shared_ptr<IGfxTimeSource> m_syncSource;
    float m_syncClock = 0.0f;
    uint32_t m_textureHeight = 0;
    uint32_t m_textureWidth = 0;
    bool m_firstFrameFetched = false;
    bool m_uploadedOnce = false;
    bool m_decoderReady = false;
    int32_t m_lastUploadedFrame = -1;
    float m_maxU = 1.0f;
    float m_maxV = 1.0f;
    float m_frameRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace zk
