#pragma once
// PNG pictures decoded as they are read: chunks from the source, the image
// data inflated a row at a time, each row unfiltered and converted straight
// into the caller's output, which is asked once for the whole picture.
// Besides the output a decode holds two rows and the inflater's window, so
// a picture at the size limit takes little more than its decoded size. The
// pixels, the component counts and what is refused are those of the
// stb_image loader (its checks of the chunks, colour types and filters; the
// data's checksums are not read), except that the deflate data is read by
// zlib.

#include "ZarnelKernel/Source/Utilities/Image/ImageIo.h"

namespace ZK_NS {
namespace Internal {

struct PngPicture {
    int width = 0;
    int height = 0;
    // Of the picture itself, as stb_image gives them: a palette's 3 or 4,
    // otherwise the channels plus one for a transparency key.
    int components = 0;
    unsigned pixelsPerUnitX = 0;  // the "pHYs" chunk before the image data
    unsigned pixelsPerUnitY = 0;
};

// Decodes the PNG at the source's start into `components` bytes per pixel
// (0: its own count), appended to the output in one piece. False when the
// source is no PNG this reads, its data is damaged or short, or the output
// has no room; the output then holds no finished picture.
bool DecodePng(const ImageIo& source, const ImageIo& output, int components, PngPicture& picture);

}  // namespace Internal
}  // namespace ZK_NS
