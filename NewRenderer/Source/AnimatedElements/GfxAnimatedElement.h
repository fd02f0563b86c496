#pragma once
// The moving picture behind a front-end image: playback state, frame
// bookkeeping, a colour and a view rectangle, and the hooks each kind of
// element fills in (the stop-motion panel here).

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IRenderer;
class ITexture;

class CGfxAnimatedElement {
public:
    virtual ~CGfxAnimatedElement() = default;

    virtual float ConvertFrameToTime(uint32_t) const { return 0.0f; }
    virtual uint32_t ConvertTimeToFrame(float) const { return 0; }
    // Stretches the natural length to the seconds (both at least 0.0001).
    virtual void SetDuration(float seconds);
    virtual std::shared_ptr<ITexture> GetFrameTexture() { return nullptr; }
    virtual void GetFrameUVRect(float uv[4]);
    virtual void OnCreated() {}
    virtual bool Create(const std::string& name) = 0;
    virtual bool OnPlay() { return true; }
    virtual bool OnStop() { return true; }
    virtual bool OnPause() { return true; }
    virtual bool OnResume() { return true; }
    virtual bool OnSetCurrentFrame(uint32_t frame) {
        m_CurrentFrame = frame;
        return true;
    }
    virtual bool OnSetUVRect() { return true; }
    virtual bool OnSetColor() { return true; }
    virtual bool OnLoadResources() { return true; }
    virtual bool OnUnloadResources() { return true; }
    virtual void OnReleaseTexture() {}
    virtual void OnRecreateTexture() {}
    virtual bool OnUpdate(float) { return true; }
    virtual bool OnPreRender() { return true; }
    virtual bool OnRender(IRenderer&) { return true; }

    bool Play(bool looped);
    bool Stop();
    bool Pause();
    bool Resume();
    bool SetLooped(bool looped) {
        m_Looped = looped;
        return true;
    }
    bool SetCurrentFrame(uint32_t frame) { return OnSetCurrentFrame(frame); }
    bool SetColor(float r, float g, float b, float a);
    bool SetUVRect(float left, float top, float right, float bottom);
    bool LoadResources();
    bool UnloadResources();
    bool Update(float seconds);
    bool PreRender() { return OnPreRender(); }
    bool Render(IRenderer& renderer) { return OnRender(renderer); }

    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    bool IsLooped() const { return m_Looped; }
    bool HasLooped() const { return m_HasLooped; }
    bool HasFinished() const { return m_HasFinished; }
    bool HasFrameChanged() const { return m_FrameChanged; }
    uint32_t GetCurrentFrame() const { return m_CurrentFrame; }
    uint32_t GetFrameCount() const { return m_FrameCount; }
    uint32_t GetPictureWidth() const { return m_PictureWidth; }
    uint32_t GetPictureHeight() const { return m_PictureHeight; }
    float GetDurationRatio() const { return m_DurationRatio; }

protected:
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Looped = false;
    bool m_HasLooped = false;
    bool m_HasFinished = false;
    bool m_FrameChanged = false;
    bool m_ResourcesLoaded = false;
    uint32_t m_FrameCount = 0;
    uint32_t m_CurrentFrame = 0;
    uint32_t m_PictureWidth = 0;
    uint32_t m_PictureHeight = 0;
    float m_ViewRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};  // left, top, right, bottom
    float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_DurationRatio = 1.0f;
};

}  // namespace zk
