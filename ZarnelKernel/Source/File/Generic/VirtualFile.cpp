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
    : m_file(file, [](VirtualFileSystem::IFile* f) { f->Release(); }) {}

void VirtualFile::Close() { m_file.reset(); }
bool VirtualFile::SetSize(uint32_t size) { return m_file && m_file->SetSize(size); }
uint32_t VirtualFile::GetSize() { return m_file ? m_file->GetSize() : 0; }
bool VirtualFile::IsEOF() { return m_file && m_file->IsEOF(); }
bool VirtualFile::Seek(int32_t offset, int origin) { return m_file && m_file->Seek(offset, origin); }
uint32_t VirtualFile::Tell() { return m_file ? m_file->Tell() : 0; }
int VirtualFile::GetChar() { return m_file ? m_file->GetChar() : -1; }
int VirtualFile::PutChar(int byte) { return m_file ? m_file->PutChar(byte) : -1; }
uint32_t VirtualFile::Read(void* buffer, uint32_t count) { return m_file ? m_file->Read(buffer, count) : 0; }
uint32_t VirtualFile::Write(const void* buffer, uint32_t count) { return m_file ? m_file->Write(buffer, count) : 0; }
void VirtualFile::Flush() {}

}  // namespace ZK_NS
