#include "ZarnelKernel/Source/IO/Stream.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace ZK_NS {

namespace {
constexpr uint32_t kCopyPiece = 4096;
}  // namespace

int BaseStream::ReadByte() {
    if (!CanRead()) return -1;
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int BaseStream::WriteByte(uint8_t byte) {
    if (!CanWrite()) return 0;
    return static_cast<int>(Write(&byte, 1));
}

bool BaseStream::IsEOF() { return Tell() >= GetSize(); }

bool BaseStream::CopyTo(const std::shared_ptr<IStream>& destination) {
    uint8_t buffer[kCopyPiece];
    while (!IsEOF()) {
        const uint32_t got = Read(buffer, kCopyPiece);
        if (got == 0) break;
        if (destination->Write(buffer, got) < got) {
            LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStream::CopyTo", 0, "Failed to write to %s stream.",
                     destination->GetName());
            return false;
        }
    }
    return true;
}

bool BaseStream::CopyFragmentTo(const std::shared_ptr<IStream>& destination, uint32_t length) {
    uint8_t buffer[kCopyPiece];
    while (length > 0) {
        const uint32_t got = Read(buffer, std::min(length, kCopyPiece));
        if (got == 0) {
            LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStream::CopyFragmentTo", 0, "Failed to read from %s stream.",
                     GetName());
            return false;
        }
        if (destination->Write(buffer, got) < got) {
            LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStream::CopyFragmentTo", 0, "Failed to write to %s stream.",
                     destination->GetName());
            return false;
        }
        length -= got;
    }
    return true;
}

}  // namespace ZK_NS
