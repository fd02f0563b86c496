#pragma once
// The stb_image JPEG, PNG and BMP loaders over an ImageIo source, with the two
// facts the front end needs beyond them: which loader recognised the picture
// and the density of a PNG "pHYs" chunk.

#include "ZarnelKernel/Source/Utilities/Image/ImageIo.h"

namespace ZK_NS {
namespace Internal {

// Which loader recognised the picture.
enum StbFormatTag : int {
    StbFormatUnknown = 0,
    StbFormatJpeg = 1,
    StbFormatPng = 2,
    StbFormatBmp = 4,
};

struct StbPicture {
    int formatTag = StbFormatUnknown;
    int width = 0;
    int height = 0;
    int components = 0;  // of the picture itself
    unsigned pixelsPerUnitX = 0;
    unsigned pixelsPerUnitY = 0;
};

// Description only. The source is read from its start.
bool StbReadInfo(const ImageIo& source, StbPicture& picture);

// Decodes into newly allocated pixels with `components` bytes per pixel (0:
// the picture's own), or null. Release them with StbFreePixels.
unsigned char* StbDecode(const ImageIo& source, int components, StbPicture& picture);
void StbFreePixels(unsigned char* pixels);

}  // namespace Internal
}  // namespace ZK_NS
