#include "Core/Source/XMLParser/HelperFileReader.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <functional>
#include <new>

namespace zk {

namespace {
const char kHelperFileReaderSource[] = "Core/Source/XMLParser/HelperFileReader";
}  // namespace

void HelperFileBuffer::Reset() {
    m_Storage.reset();
    m_Name.clear();
    m_Start = m_End = m_Cur = nullptr;
}

bool HelperFileBuffer::Contains(const char* text) const {
    // std::less gives a total order even for pointers into other blocks.
    return text && m_Start && !std::less<const char*>()(text, m_Start) && !std::less<const char*>()(m_End, text);
}

bool HelperFileBuffer::OpenFile(const std::shared_ptr<IStreamReader>& reader, uint32_t size) {
    Reset();
    if (!reader) return false;
    const std::shared_ptr<IStream> stream = reader->GetStream();
    if (!stream) return false;
    if (size == 0) {
        const uint32_t total = stream->GetSize();
        const uint32_t position = stream->Tell();
        size = total > position ? total - position : 0;
        if (size == 0) return false;
    }

    // One byte more than the data for the terminating zero.
    std::unique_ptr<char[]> storage(new (std::nothrow) char[static_cast<size_t>(size) + 1]);
    if (!storage) {
        LogError(kHelperFileReaderSource, __LINE__, "zk::HelperFileBuffer::OpenFile", 0,
                 "Can't allocate %i bytes, fail", static_cast<int>(size));
        return false;
    }

    // Decoding streams may hand out less than asked for in one call.
    uint32_t got = 0;
    while (got < size) {
        const uint32_t piece = reader->Read(storage.get() + got, size - got);
        if (piece == 0) break;
        got += piece;
    }
    if (got != size) {
        LogError(kHelperFileReaderSource, __LINE__, "zk::HelperFileBuffer::OpenFile", 0,
                 "Size of read buffer not match. Stream read %i bytes, should be %i", static_cast<int>(got),
                 static_cast<int>(size));
        return false;
    }

    storage[size] = 0;
    m_Storage = std::move(storage);
    m_Start = m_Cur = m_Storage.get();
    m_End = m_Start + size;
    const char* name = stream->GetName();
    m_Name = name ? name : "";
    return true;
}

}  // namespace zk
