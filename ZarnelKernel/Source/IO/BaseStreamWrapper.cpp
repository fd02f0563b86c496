#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"

namespace ZK_NS {

bool BaseStreamWrapper::Initialize(const std::shared_ptr<IStream>& self, const std::shared_ptr<IStream>& inner,
                                   bool canRead, bool canWrite, bool canSeek) {
    if (!self || !inner) return false;
    m_Inner = inner;
    m_CanRead = canRead;
    m_CanWrite = canWrite;
    m_CanSeek = canSeek;
    return true;
}

uint8_t* BaseStreamWrapper::GetData() { return m_Inner->GetData(); }
void BaseStreamWrapper::Close() { m_Inner->Close(); }

uint32_t BaseStreamWrapper::Read(void* buffer, uint32_t count) { return m_CanRead ? m_Inner->Read(buffer, count) : 0; }

uint32_t BaseStreamWrapper::Write(const void* buffer, uint32_t count) {
    return m_CanWrite ? m_Inner->Write(buffer, count) : 0;
}

int BaseStreamWrapper::ReadByte() { return m_CanRead ? m_Inner->ReadByte() : -1; }
int BaseStreamWrapper::WriteByte(uint8_t byte) { return m_CanWrite ? m_Inner->WriteByte(byte) : 0; }

bool BaseStreamWrapper::Seek(int32_t offset, int origin) { return m_CanSeek ? m_Inner->Seek(offset, origin) : false; }

uint32_t BaseStreamWrapper::Tell() { return m_Inner->Tell(); }
bool BaseStreamWrapper::CanRead() { return m_CanRead && m_Inner->CanRead(); }
bool BaseStreamWrapper::CanWrite() { return m_CanWrite && m_Inner->CanWrite(); }
bool BaseStreamWrapper::IsSeekable() { return m_CanSeek && m_Inner->IsSeekable(); }
bool BaseStreamWrapper::SetSize(uint32_t size) { return m_Inner->SetSize(size); }
uint32_t BaseStreamWrapper::GetSize() { return m_Inner->GetSize(); }
bool BaseStreamWrapper::IsDirect() { return m_Inner->IsDirect(); }
bool BaseStreamWrapper::IsEOF() { return m_Inner->IsEOF(); }
const char* BaseStreamWrapper::GetName() { return m_Inner->GetName(); }

}  // namespace ZK_NS
