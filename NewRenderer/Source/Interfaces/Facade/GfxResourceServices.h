#pragma once
// The facade's resources: what the engine hands over at creation (files,
// atlases, font definitions), the renderer's file system, the image and font
// managers and the buffer pools made from them, and the services on top:
// images and fonts by name, images from pixels, texture sizes, the missing
// texture and target read-back.

#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxFileSystem;
class CGfxFontManager;
class CGfxImageManager;
class CGfxIndexBufferManager;
class CGfxRenderer;
class CGfxRenderTarget;
class CGfxVertexBufferManager;
class IGfxAtlasSource;
class IGfxFileSource;
class IGfxFontSource;
struct SRendererSetup;

class CGfxResourceServices {
public:
    explicit CGfxResourceServices(CGfxRenderer& renderer);
    ~CGfxResourceServices();
    CGfxResourceServices(const CGfxResourceServices&) = delete;
    CGfxResourceServices& operator=(const CGfxResourceServices&) = delete;

    // Makes the managers and pools and publishes them as the instances.
    void Create(const SRendererSetup& setup);
    // Finalize: the managers and pools go, in order, with their log lines.
    void Destroy();

    // Around a change of back end: device parts released, then reloaded
    // from the managers' records.
    void ReleaseForReset();
    void ReloadCaptured();
    // After the device lost its contents: captured fonts and images
    // refresh their textures.
    void RefreshCaptured();
    bool FreeUnusedBuffers(bool flush);

    std::shared_ptr<IGfxImage> GetImage(const std::string& name);
    std::shared_ptr<IGfxImage> CaptureImage(const std::string& name);
    std::shared_ptr<IGfxFont> GetFont(const std::string& name);
    std::shared_ptr<IGfxFont> CaptureFont(const std::string& name);
    bool RefreshFonts();
    std::shared_ptr<IGfxImage> CreateImageFromPixels(const std::string& name, const SPixelData& pixels);
    std::shared_ptr<IGfxImage> CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                   int32_t height);
    void UnbindTexture(const std::string& name);
    bool GetTextureSize(const std::string& name, int& width, int& height);
    bool CollectImageGarbage();
    void OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target);
    void OnRenderTextureUnloaded(const std::string& name);
    static bool ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag, std::vector<uint8_t>& output);
    static bool ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                                 std::vector<uint32_t>& pixels);

    // Made by the current back end on first need.
    std::shared_ptr<ITexture> GetMissingTexture();
    // The 32 x 32 ARGB pattern that stands in for missing images.
    static void BuildMissingTexturePixels(uint32_t* pixels);
    // Finalize and resets: the parts that belong to the device.
    void ReleaseMissingTexture() { m_MissingTexture.reset(); }
    void ReleaseSizeProbe();

    const std::shared_ptr<IGfxFileSource>& GetFiles() const { return m_Files; }
    const std::shared_ptr<IGfxAtlasSource>& GetAtlasSource() const { return m_Atlas; }
    const std::shared_ptr<IGfxFontSource>& GetFontSource() const { return m_FontSource; }
    const std::shared_ptr<CGfxImageManager>& GetImageManager() const { return m_ImageManager; }
    const std::shared_ptr<CGfxFontManager>& GetFontManager() const { return m_FontManager; }

private:
    CGfxRenderer& m_Renderer;
    std::shared_ptr<IGfxFileSource> m_Files;
    std::shared_ptr<IGfxAtlasSource> m_Atlas;
    std::shared_ptr<IGfxFontSource> m_FontSource;
    std::shared_ptr<CGfxFileSystem> m_FileSystem;
    std::shared_ptr<CGfxImageManager> m_ImageManager;
    std::shared_ptr<CGfxFontManager> m_FontManager;
    std::shared_ptr<CGfxVertexBufferManager> m_VertexBuffers;
    std::shared_ptr<CGfxIndexBufferManager> m_IndexBuffers;
    std::shared_ptr<ITexture> m_MissingTexture;
    // An image drawable that measures textures by name.
    std::shared_ptr<IGfxImage2D> m_SizeProbe;
};

}  // namespace zk
