#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"

namespace ZK_NS {

bool BaseStreamWrapper::Initialize(const std::shared_ptr<IStream>& self, const std::shared_ptr<IStream>& inner,
                                   bool canRead, bool canWrite, bool canSeek) {
    if (!self || !inner) return false;
    m_inner = inner;
    m_canRead = canRead;
    m_canWrite = canWrite;
    m_canSeek = canSeek;
    return true;
}

uint8_t* BaseStreamWrapper::GetData() { return m_inner->GetData(); }
void BaseStreamWrapper::Close() { m_inner->Close(); }

uint32_t BaseStreamWrapper::Read(void* buffer, uint32_t count) { return m_canRead ? m_inner->Read(buffer, count) : 0; }

uint32_t BaseStreamWrapper::Write(const void* buffer, uint32_t count) {
    return m_canWrite ? m_inner->Write(buffer, count) : 0;
}

int BaseStreamWrapper::ReadByte() { return m_canRead ? m_inner->ReadByte() : -1; }
int BaseStreamWrapper::WriteByte(uint8_t byte) { return m_canWrite ? m_inner->WriteByte(byte) : 0; }

bool BaseStreamWrapper::Seek(int32_t offset, int origin) { return m_canSeek ? m_inner->Seek(offset, origin) : false; }

uint32_t BaseStreamWrapper::Tell() { return m_inner->Tell(); }
bool BaseStreamWrapper::CanRead() { return m_canRead && m_inner->CanRead(); }
bool BaseStreamWrapper::CanWrite() { return m_canWrite && m_inner->CanWrite(); }
bool BaseStreamWrapper::IsSeekable() { return m_canSeek && m_inner->IsSeekable(); }
bool BaseStreamWrapper::SetSize(uint32_t size) { return m_inner->SetSize(size); }
uint32_t BaseStreamWrapper::GetSize() { return m_inner->GetSize(); }
bool BaseStreamWrapper::IsDirect() { return m_inner->IsDirect(); }
bool BaseStreamWrapper::IsEOF() { return m_inner->IsEOF(); }
const char* BaseStreamWrapper::GetName() { return m_inner->GetName(); }

}  // namespace ZK_NS
