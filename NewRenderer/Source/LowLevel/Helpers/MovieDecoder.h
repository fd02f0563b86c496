#pragma once
// Movie decoders: the interface the movie panel drives, and the helpers both
// decoders share (alpha companion names, writing a YUV picture into a
// texture).

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class ITexture;
class IRenderer;

class IMovieDecoder {
public:
    virtual ~IMovieDecoder() = default;
    virtual bool DoLoad() = 0;
    virtual bool Unload() = 0;
    virtual bool GetSize(uint32_t& width, uint32_t& height) = 0;
};

class CMovieDecoder : public IMovieDecoder {
public:
    virtual bool IsReady() { return true; }
    virtual bool DoCreate(const std::string& name) = 0;
    // Advances to a time (seconds; relative unless absolute). True while the
    // movie goes on, false at its end or on failure.
    virtual bool Update(float time, bool absolute, bool restart) = 0;
    // Writes the current picture into a texture of format 0 or 11.
    virtual bool Render(const std::shared_ptr<ITexture>& texture) = 0;
    virtual bool Rewind() = 0;
    virtual bool GetTextureSize(uint32_t& width, uint32_t& height) = 0;
    virtual bool GetFrameCount(uint32_t& count) = 0;
    virtual float GetTime() = 0;
    virtual bool RenderDirect(IRenderer* renderer) {
        (void)renderer;
        return false;
    }
};

std::shared_ptr<CMovieDecoder> CreateOggDecoder();
std::shared_ptr<CMovieDecoder> CreateWebmDecoder();

// "_alpha" before the last '.', or appended when the name has none.
std::string MovieAlphaCompanionName(const std::string& name);

// One 8-bit plane: its first sample, row step and size.
struct SMoviePlane {
    const uint8_t* data = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
};

// A decoded picture: Y and the two chroma planes, each chroma sample
// covering (1 << xShift) x (1 << yShift) luma samples.
struct SMoviePicture {
    SMoviePlane y, u, v;
    int xShift = 1;
    int yShift = 1;
};

// Copies the picture into locked texel memory of a texture of the given
// size and format (0: converted to B,G,R,A or R,G,B,A bytes; 11: Y, U, V, A
// bytes). The copied block is the picture clamped to its planes and to the
// texture; one extra column and row repeat the edge when the texture is
// larger. With an alpha plane, its samples pass through the 256-entry table
// into the alpha bytes; otherwise alpha is 255.
void WriteMoviePicture(uint8_t* texels, int pitch, int textureWidth, int textureHeight, int format, bool argb,
                       const SMoviePicture& picture, const SMoviePlane* alpha, const uint8_t* alphaTable);

}  // namespace zk
