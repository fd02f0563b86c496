#pragma once
// Streams over files opened by engine path (location prefix included; see
// File::Open).

#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>
#include <string>

namespace ZK_NS {

class FileStream {
public:
    // Empty when the file cannot be opened. The stream's name is the path as
    // given. CanRead holds for modes 0 and 2, CanWrite for modes 1, 2 and 3.
    static std::shared_ptr<IStream> Create(const std::string& path, int mode, int defaultLocation, int buffering);
    static std::shared_ptr<IStream> OpenRead(const std::string& path, int defaultLocation, int buffering);
    static std::shared_ptr<IStream> OpenWrite(const std::string& path, int defaultLocation, int buffering);
};

}  // namespace ZK_NS
