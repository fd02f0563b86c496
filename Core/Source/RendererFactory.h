#pragma once
// The seam between the engine core and the renderer module. The core does not
// link the renderer: the renderer module registers its creation function at
// start-up, and the engine root creates the renderer through it, handing over
// the one setup record the renderer works from. With no renderer module
// linked there is no renderer and GetRenderer answers empty.

#include "Core/Source/Services/RootLink.h"
#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {

class IConfig;
class IFileSystem;
class IHost;
class IMorl;

void SetRendererFactory(RendererCreateFunction function);
RendererCreateFunction GetRendererFactory();

// The renderer type number for the option "RendererType", through the
// renderer's type table: "Direct3D11" 7, "Direct3D10" 6, "Direct3D9" 0,
// "Direct3D8" 2, "OpenGL" 1, "OpenGLSL" 5, "Null" -1; any other text, or no
// option (null), 3.
int RendererTypeFromOption(const std::string* option);

// The engine file system as the renderer reads files: each call asks the
// source for the file system of the moment (empty: nothing opens, every file
// counts as present).
// The engine's atlas manager as images look names up in it: asked of the
// root afresh at every lookup, so that atlases loaded later are seen.
class CRendererAtlasSource : public IGfxAtlasSource {
public:
    explicit CRendererAtlasSource(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
    bool GetTextureInfo(const std::string& name, std::string& atlasName, float uv[4], bool& rotated,
                        uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& width, uint32_t& height) override;

private:
    TRootLink<IMorl> m_Root;
};

class CRendererFileSource : public IGfxFileSource {
public:
    using FileSystemSource = std::function<std::shared_ptr<IFileSystem>()>;
    explicit CRendererFileSource(FileSystemSource source);

    std::shared_ptr<IStreamReader> OpenFile(const std::string& name) override;
    bool HasFile(const std::string& name) override;
    bool FindFiles(const std::string& pattern, std::vector<std::string>& names) override;

private:
    FileSystemSource m_Source;
};

// The engine root's font definitions as the renderer makes fonts from them:
// asked of the root the renderer was made for at every call (once that
// root is gone: no fonts).
class CRendererFontSource : public IGfxFontSource {
public:
    explicit CRendererFontSource(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
    bool GetFontDescription(const std::string& name, SGfxFontDescription& out) override;
    std::string MakeFontKey(const SGfxFontDescription& description) override;
    void AddFontCharacters(const SGfxFontDescription& description, std::vector<uint32_t>& charset) override;
    bool IsEditorMode() override;

private:
    TRootLink<IMorl> m_Root;
};

// The renderer's input limits as the options set them: MAX_MOVIE_WIDTH,
// MAX_MOVIE_HEIGHT, MAX_FONT_SIZE and MAX_GLYPH_SIZE each replace their
// default when they hold a positive number; another value keeps the default
// (with a warning when asked). Without options: the defaults.
SGfxInputLimits InputLimitsFromOptions(IConfig* config, bool warn = true);

// Start-up: reads the option from the option store, fills the setup record
// (the host, the root's file system, atlases and fonts when there is a
// root, the type and its back end, the input limits), creates the renderer through the registered function and keeps
// it. False (logged) when no function is registered or creation failed; the
// engine then runs without a renderer.
bool CreateRenderer(IHost* host, IMorl* root);
// Shut-down: finalises the renderer and drops it.
void ReleaseRenderer();

}  // namespace zk
