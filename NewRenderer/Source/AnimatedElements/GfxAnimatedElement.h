#pragma once
// The moving picture behind a front-end image: a movie or a frame sequence.
// The base keeps playback state, frame bookkeeping, colour and view
// rectangle; the kinds fill in the hooks.

#include "NewRenderer/Source/Interfaces/GfxTimeSource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CGfxImage;
class IGfxRenderer;
class IRenderer;
class ITexture;

class CGfxAnimatedElement {
public:
    virtual ~CGfxAnimatedElement() = default;

    // A movie panel or stop-motion panel for the texture name, or empty. A
    // stop-motion panel shows the images of the renderer given (the one
    // that draws the caller), so without one none is made.
    static std::shared_ptr<CGfxAnimatedElement> TryCreate(const std::string& name, IGfxRenderer* renderer);
    static std::shared_ptr<CGfxAnimatedElement> TryCreateMovie(const std::string& name);
    static std::shared_ptr<CGfxAnimatedElement> TryCreateStopMotion(const std::string& name, IGfxRenderer* renderer);

    // The source whose time the element follows; only movies take one.
    virtual bool SetSyncSource(const std::shared_ptr<IGfxTimeSource>& source) {
        (void)source;
        return false;
    }
    virtual float ConvertFrameToTime(uint32_t frame) {
        (void)frame;
        return 0.0f;
    }
    virtual uint32_t ConvertTimeToFrame(float seconds) {
        (void)seconds;
        return 0;
    }
    virtual void SetDuration(float seconds);
    virtual std::shared_ptr<ITexture> GetFrameTexture() { return nullptr; }
    // The part of the frame texture that holds the picture (left, top,
    // right, bottom).
    virtual const float* GetFrameUVRect();
    // The image of the current frame of a frame sequence; movies have none.
    virtual std::shared_ptr<CGfxImage> GetCurrentImage() { return nullptr; }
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
    virtual bool OnUpdate(float seconds) {
        (void)seconds;
        return true;
    }
    virtual bool OnPreRender() { return true; }
    virtual bool OnRender(IRenderer* renderer) {
        (void)renderer;
        return true;
    }

    bool Play(bool looped);
    bool Stop();
    bool Pause();
    bool Resume();
    bool SetLooped(bool looped);
    bool SetCurrentFrame(uint32_t frame) { return OnSetCurrentFrame(frame); }
    bool SetColor(float r, float g, float b, float a);
    bool SetUVRect(float left, float top, float right, float bottom);
    bool LoadResources();
    bool UnloadResources();
    bool Update(float seconds);
    bool PreRender() { return OnPreRender(); }
    bool Render(IRenderer* renderer) { return OnRender(renderer); }

    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    bool IsLooped() const { return m_Looped; }
    bool HasLooped() const { return m_HasLooped; }
    bool HasFinished() const { return m_HasFinished; }
    bool HasFrameChanged() const { return m_FrameChanged; }
    bool AreResourcesLoaded() const { return m_ResourcesLoaded; }
    uint32_t GetCurrentFrame() const { return m_CurrentFrame; }
    uint32_t GetFrameCount() const { return m_FrameCount; }
    uint32_t GetPictureWidth() const { return m_PictureWidth; }
    uint32_t GetPictureHeight() const { return m_PictureHeight; }
    float GetDurationRatio() const { return m_DurationRatio; }
    const float* GetColor() const { return m_Color; }
    const float* GetViewRect() const { return m_ViewRect; }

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
    float m_ViewRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_DurationRatio = 1.0f;
};

}  // namespace zk
