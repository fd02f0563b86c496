#pragma once
// A movie shown as a textured quad: the decoder advances with the frame
// clock (or follows a time source) and its pictures are copied into one
// texture sized to the decoder's buffer. A movie that plays while its
// resources are released (its widget hidden) holds like a paused one: no
// decoding, no end; loaded again it goes on from where it stood.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>

namespace zk {

class CMovieDecoder;

class CGfxMoviePanel : public CGfxAnimatedElement {
public:
    explicit CGfxMoviePanel(std::shared_ptr<CMovieDecoder> decoder);
    ~CGfxMoviePanel() override;

    bool SetSyncSource(const std::shared_ptr<IGfxTimeSource>& source) override {
        m_SyncSource = source;
        return true;
    }
    float ConvertFrameToTime(uint32_t frame) override;
    uint32_t ConvertTimeToFrame(float seconds) override;
    std::shared_ptr<ITexture> GetFrameTexture() override { return m_Texture; }
    const float* GetFrameUVRect() override { return m_FrameRect; }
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

    const std::shared_ptr<CMovieDecoder>& GetDecoder() const { return m_Decoder; }
    const std::shared_ptr<IGfxTimeSource>& GetSyncSource() const { return m_SyncSource; }
    float GetSyncClock() const { return m_SyncClock; }
    uint32_t GetTextureWidth() const { return m_TextureWidth; }
    uint32_t GetTextureHeight() const { return m_TextureHeight; }
    // The quad's largest texture coordinates (picture over texture size).
    float GetMaxU() const { return m_MaxU; }
    float GetMaxV() const { return m_MaxV; }

private:
    bool CreateTextureAndVertices();
    void RefreshCurrentFrame();
    void UpdateVB();

    std::shared_ptr<CMovieDecoder> m_Decoder;
    std::string m_Name;
    bool m_LoadFailed = false;
    bool m_VerticesDirty = true;
    bool m_FramePending = true;
    CGfxBufferHandle m_Vertices;
    std::shared_ptr<ITexture> m_Texture;
    std::shared_ptr<IGfxTimeSource> m_SyncSource;
    float m_SyncClock = 0.0f;
    // The decoder's time when its resources went (moved by a stop or a new
    // frame meanwhile); restored when they return.
    float m_HeldTime = 0.0f;
    bool m_TimeHeld = false;
    uint32_t m_TextureHeight = 0;
    uint32_t m_TextureWidth = 0;
    bool m_FirstFrameFetched = false;
    bool m_UploadedOnce = false;
    bool m_DecoderReady = false;
    int32_t m_LastUploadedFrame = -1;
    float m_MaxU = 1.0f;
    float m_MaxV = 1.0f;
    float m_FrameRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace zk
