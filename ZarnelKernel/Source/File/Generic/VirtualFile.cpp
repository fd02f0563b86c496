#include "ZarnelKernel/Source/File/Generic/VirtualFile.h"

namespace ZK_NS {

std::shared_ptr<FileInterface> VirtualFile::Create(VirtualFileSystem::IFile* file) {
    if (!file) return nullptr;
    return std::make_shared<VirtualFile>(file);
}

std::shared_ptr<FileInterface> VirtualFile::Open(const std::string& path, int mode) {
    auto* opener = dynamic_cast<VirtualFileSystem::IFileOpener*>(GetHttpStorage());
    if (!opener) return nullptr;
    return Create(opener->OpenFile(path, mode));
}

VirtualFile::VirtualFile(VirtualFileSystem::IFile* file)
    : m_File(file, [](VirtualFileSystem::IFile* f) { f->Release(); }) {}

void VirtualFile::Close() { m_File.reset(); }
bool VirtualFile::SetSize(uint32_t size) { return m_File && m_File->SetSize(size); }
uint32_t VirtualFile::GetSize() { return m_File ? m_File->GetSize() : 0; }
bool VirtualFile::IsEOF() { return m_File && m_File->IsEOF(); }
bool VirtualFile::Seek(int32_t offset, int origin) { return m_File && m_File->Seek(offset, origin); }
uint32_t VirtualFile::Tell() { return m_File ? m_File->Tell() : 0; }
int VirtualFile::GetChar() { return m_File ? m_File->GetChar() : -1; }
int VirtualFile::PutChar(int byte) { return m_File ? m_File->PutChar(byte) : -1; }
uint32_t VirtualFile::Read(void* buffer, uint32_t count) { return m_File ? m_File->Read(buffer, count) : 0; }
uint32_t VirtualFile::Write(const void* buffer, uint32_t count) { return m_File ? m_File->Write(buffer, count) : 0; }
void VirtualFile::Flush() {}

}  // namespace ZK_NS
