#include "ZarnelKernel/Source/File/Generic/StreamBackedFile.h"

namespace ZK_NS {
namespace Internal {

std::shared_ptr<FileInterface> StreamBackedFile::Create(const std::shared_ptr<IStream>& stream) {
    if (!stream) return nullptr;
    return std::make_shared<StreamBackedFile>(stream);
}

StreamBackedFile::StreamBackedFile(std::shared_ptr<IStream> stream) : m_Stream(std::move(stream)) {}

StreamBackedFile::~StreamBackedFile() { Close(); }

// Closing hands the data to the stream's owner (a cloud file is stored then).
void StreamBackedFile::Close() {
    if (m_Stream) {
        m_Stream->Close();
        m_Stream.reset();
    }
}

bool StreamBackedFile::SetSize(uint32_t size) { return m_Stream && m_Stream->SetSize(size); }
uint32_t StreamBackedFile::GetSize() { return m_Stream ? m_Stream->GetSize() : 0; }
bool StreamBackedFile::IsEOF() { return m_Stream && m_Stream->IsEOF(); }
bool StreamBackedFile::Seek(int32_t offset, int origin) { return m_Stream && m_Stream->Seek(offset, origin); }
uint32_t StreamBackedFile::Tell() { return m_Stream ? m_Stream->Tell() : 0; }

int StreamBackedFile::GetChar() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int StreamBackedFile::PutChar(int byte) {
    const uint8_t value = static_cast<uint8_t>(byte);
    return Write(&value, 1) == 1 ? value : -1;
}

uint32_t StreamBackedFile::Read(void* buffer, uint32_t count) { return m_Stream ? m_Stream->Read(buffer, count) : 0; }

uint32_t StreamBackedFile::Write(const void* buffer, uint32_t count) {
    return m_Stream ? m_Stream->Write(buffer, count) : 0;
}

void StreamBackedFile::Flush() {}

}  // namespace Internal
}  // namespace ZK_NS
