#pragma once
// Shared resources and the image resource. Resources live in their manager
// for the whole run; drawables hold captures. The first capture loads the
// device data (an image's textures), dropping the last capture unloads it.
// A capture owns a strong reference to its resource, so a late release can
// never reach a resource that is gone.

#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"

#include <memory>
#include <string>

namespace zk {

class ITexture;
class IGfxRenderTexture;

class CGfxResource : public IGfxResource {
public:
    ~CGfxResource() override = default;

    // Drop the device data (base: OnRelease).
    virtual void Release() { OnRelease(); }
    // (Re)load the device data (base: OnCapture).
    virtual void Capture() { OnCapture(); }
    virtual void OnCapture() {}
    virtual void OnRelease() {}
    virtual void OnRefresh() {}

    // Set by the facade when it shuts down: releases of captures then do
    // nothing. Never cleared.
    static void SetShutdown(bool shutdown);
    static bool IsShutdown();

    // Whether anybody holds a capture.
    bool IsCaptured() const { return !m_captureToken.expired(); }
    bool IsHolder() const { return m_holder; }
    bool IsFilled() const { return m_filled; }
    void SetSelf(const std::shared_ptr<CGfxResource>& self) { m_self = self; }
    // An empty resource whose content is supplied later.
    void MakeHolder() {
        m_holder = true;
        m_filled = false;
    }

protected:
    // A capture: a pointer to this resource that shares the current
    // capture's count; a new capture (and OnCapture) when there is none.
    std::shared_ptr<CGfxResource> CaptureResource();

    std::weak_ptr<CGfxResource> m_captureToken;
    std::weak_ptr<CGfxResource> m_self;
    bool m_holder = false;
    bool m_filled = true;
};

class CGfxImage : public CGfxResource, public IGfxImage {
public:
    // Names of the atlas entries' and companions' files: "_alpha" before the
    // last '.', or appended without one.
    static std::string AlphaCompanionName(const std::string& name);

    // A new image with its self reference, supplied that texture directly;
    // empty when the texture is empty.
    static std::shared_ptr<CGfxImage> WrapTexture(const std::shared_ptr<ITexture>& texture, uint32_t width,
                                                  uint32_t height);

    CGfxImage();
    ~CGfxImage() override;

    void Release() override;
    void OnCapture() override;
    void OnRelease() override;

    // Picture UV (u, v, 1) as a row vector to texture UV.
    matrix3 GetUVMatrix();
    uint32_t GetWidth() override { return m_width; }
    uint32_t GetHeight() override { return m_height; }
    uint32_t GetPixelWidth() override { return m_pixelWidth; }
    uint32_t GetPixelHeight() override { return m_pixelHeight; }
    vec2 MapUV(const vec2& uv) override;
    bool IsRotated() override { return m_rotated; }
    bool IsLoaded() override { return m_texture != nullptr; }

    // Resolves the name: atlas entry, or the file's probed size (with the
    // alpha companion looked for). False after logging why.
    bool Init(const std::string& name);
    // The texture, or the facade's missing texture when there is none.
    std::shared_ptr<ITexture> GetTexture();
    std::shared_ptr<ITexture> GetAlphaTexture() { return m_alphaTexture; }
    bool SetTexture(IGfxRenderTexture& renderTexture);
    bool SetTexture(const std::shared_ptr<ITexture>& texture, uint32_t width, uint32_t height);
    bool ClearTexture();
    std::shared_ptr<CGfxImage> CaptureShared();

    const std::string& GetName() const { return m_name; }
    bool IsFromAtlas() const { return m_fromAtlas; }
    bool HasAlphaCompanion() const { return m_hasAlphaCompanion; }
    bool IsDirect() const { return m_direct; }
    const float* GetUVRect() const { return m_uv; }

private:
    bool ProbeFile(const std::string& name);
    void SetUVFromTexture();

    bool m_direct = false;
    bool m_fromAtlas = false;
    bool m_rotated = false;
    bool m_hasAlphaCompanion = false;
    float m_uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_pixelWidth = 0;
    uint32_t m_pixelHeight = 0;
    std::string m_name;
    std::shared_ptr<ITexture> m_texture;
    std::shared_ptr<ITexture> m_alphaTexture;
};

}  // namespace zk
