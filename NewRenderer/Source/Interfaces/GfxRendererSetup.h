#pragma once
// Everything the renderer takes from the engine, handed over once when the
// engine root creates it: the host window, the engine's files, the renderer
// type and the back end to run it on. The renderer reaches back into the
// engine in no other way.

#include "NewRenderer/Source/Interfaces/GfxRendererTypes.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxRenderer;
class IHost;
class IStreamReader;

// The engine's files as the renderer reads them (textures, fonts, movies).
class IGfxFileSource {
public:
    virtual ~IGfxFileSource() = default;
    // A reader at the start of the named file, or empty when it cannot be
    // opened.
    virtual std::shared_ptr<IStreamReader> OpenFile(const std::string& name) = 0;
    virtual bool HasFile(const std::string& name) = 0;
    // Names of the files whose name matches the regular expression; false
    // when the source cannot list its files.
    virtual bool FindFiles(const std::string& pattern, std::vector<std::string>& names) {
        (void)pattern;
        names.clear();
        return false;
    }
};

// A font as the game's font definitions describe it, in the values the
// renderer reads (the engine root keeps the definitions).
struct SGfxFontDescription {
    std::string source;
    float size = 12.0f;
    float genSize = 12.0f;
    float outlineSize = 0.0f;
    int lineHeight = 0;
    int ascender = 0;
    int descender = 0;
    bool hasLineHeight = false;
    bool hasAscender = false;
    bool hasDescender = false;
    int baselineYOffset = 0;
    int characterWidthOffset = 0;
    color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    vec2 shadowOffset;
    bool hasShadow = false;
    bool mono = false;
    float gamma = 1.0f;
};

// The engine root's font definitions and the state fonts depend on.
class IGfxFontSource {
public:
    virtual ~IGfxFontSource() = default;
    // False when no definition has that name.
    virtual bool GetFontDescription(const std::string& name, SGfxFontDescription& out) = 0;
    // The name glyph data and baked files go by: the face, its generation
    // size and its outline.
    virtual std::string MakeFontKey(const SGfxFontDescription& description) = 0;
    // Adds the characters the game's texts need in this face.
    virtual void AddFontCharacters(const SGfxFontDescription& description, std::vector<uint32_t>& charset) = 0;
    // In the editor fonts are always generated from their TrueType files.
    virtual bool IsEditorMode() = 0;
};

// The engine's texture atlases as images look names up in them.
class IGfxAtlasSource {
public:
    virtual ~IGfxAtlasSource() = default;
    // The entry of the name as given: the atlas texture's name, the UV
    // rectangle (left, top, right, bottom), whether it is stored rotated,
    // its pixel size and its display size. False, outputs untouched, for a
    // name no atlas holds.
    virtual bool GetTextureInfo(const std::string& name, std::string& atlasName, float uv[4], bool& rotated,
                                uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& width, uint32_t& height) = 0;
};

// Sizes that outside files could make the renderer allocate, each checked
// before anything is allocated for it, with an error naming the file, what
// was too large and the limit. The engine root fills them from its options
// (named beside each field); the defaults fit a 4K screen.
struct SGfxInputLimits {
    // Movie frames in pixels: Theora frames, the WebM track's picture size
    // and every size a VP8 or VP9 frame codes (MAX_MOVIE_WIDTH,
    // MAX_MOVIE_HEIGHT).
    uint32_t movieWidth = 4096;
    uint32_t movieHeight = 4096;
    // The size a TrueType font is set at, in the points of a font script's
    // "size" and "gensize" (fonts are set at 96 dpi: 768 points are 1024
    // pixels to the em; MAX_FONT_SIZE).
    float fontSize = 768.0f;
    // The side of one glyph's bitmap in pixels, outline included
    // (MAX_GLYPH_SIZE); glyph sizes are kept in 16 bits.
    uint32_t glyphSide = 2048;
};

struct SRendererSetup {
    // The window handle and client size the back end starts with; may be
    // null (no window, size 0 x 0).
    IHost* host = nullptr;
    // Empty: no file opens and every file counts as present.
    std::shared_ptr<IGfxFileSource> files;
    // Empty: no image resolves through an atlas.
    std::shared_ptr<IGfxAtlasSource> atlas;
    // Empty: no font can be made by name.
    std::shared_ptr<IGfxFontSource> fonts;
    // What GetRendererType answers.
    int type = kRendererNull;
    // The back end to run; empty means the one the type's row names.
    std::string backEnd;
    SGfxInputLimits limits;
};

// How the engine root creates the renderer without linking it: the renderer
// module puts its creation function here when it is linked. The function
// answers a new, initialised renderer or empty on failure.
using RendererCreateFunction = std::shared_ptr<IGfxRenderer> (*)(const SRendererSetup& setup);

inline RendererCreateFunction& RendererCreateFunctionSlot() {
    static RendererCreateFunction function = nullptr;
    return function;
}

}  // namespace zk
