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
    bool IsCaptured() const { return !m_CaptureToken.expired(); }
    bool IsHolder() const { return m_Holder; }
    bool IsFilled() const { return m_Filled; }
    void SetSelf(const std::shared_ptr<CGfxResource>& self) { m_Self = self; }
    // An empty resource whose content is supplied later.
    void MakeHolder() {
        m_Holder = true;
        m_Filled = false;
    }

protected:
    // A capture: a pointer to this resource that shares the current
    // capture's count; a new capture (and OnCapture) when there is none.
    std::shared_ptr<CGfxResource> CaptureResource();

    std::weak_ptr<CGfxResource> m_CaptureToken;
    std::weak_ptr<CGfxResource> m_Self;
    bool m_Holder = false;
    bool m_Filled = true;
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
    uint32_t GetWidth() override { return m_Width; }
    uint32_t GetHeight() override { return m_Height; }
    uint32_t GetPixelWidth() override { return m_PixelWidth; }
    uint32_t GetPixelHeight() override { return m_PixelHeight; }
    vec2 MapUV(const vec2& uv) override;
    bool IsRotated() override { return m_Rotated; }
    bool IsLoaded() override { return m_Texture != nullptr; }

    // Resolves the name: atlas entry, or the file's probed size (with the
    // alpha companion looked for). False after logging why.
    bool Init(const std::string& name);
    // The texture, or the facade's missing texture when there is none.
    std::shared_ptr<ITexture> GetTexture();
    std::shared_ptr<ITexture> GetAlphaTexture() { return m_AlphaTexture; }
    bool SetTexture(IGfxRenderTexture& renderTexture);
    bool SetTexture(const std::shared_ptr<ITexture>& texture, uint32_t width, uint32_t height);
    bool ClearTexture();
    std::shared_ptr<CGfxImage> CaptureShared();

    const std::string& GetName() const { return m_Name; }
    bool IsFromAtlas() const { return m_FromAtlas; }
    bool HasAlphaCompanion() const { return m_HasAlphaCompanion; }
    bool IsDirect() const { return m_Direct; }
    const float* GetUVRect() const { return m_Uv; }

private:
    bool ProbeFile(const std::string& name);
    void SetUVFromTexture();

    bool m_Direct = false;
    bool m_FromAtlas = false;
    bool m_Rotated = false;
    bool m_HasAlphaCompanion = false;
    float m_Uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    uint32_t m_PixelWidth = 0;
    uint32_t m_PixelHeight = 0;
    std::string m_Name;
    std::shared_ptr<ITexture> m_Texture;
    std::shared_ptr<ITexture> m_AlphaTexture;
};

}  // namespace zk
