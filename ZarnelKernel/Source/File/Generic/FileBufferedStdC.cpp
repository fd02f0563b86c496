#include "ZarnelKernel/Source/File/Generic/FileBufferedStdC.h"
#include "ZarnelKernel/Source/File/Generic/SeekOrigin.h"

#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <sys/stat.h>

#include <cerrno>

namespace ZK_NS {

namespace {
bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::shared_ptr<FileInterface> FileBufferedStdC::Create(const std::string& path, int mode) {
    auto file = std::make_shared<FileBufferedStdC>();
    if (!file->Initialize(path, mode)) return nullptr;
    return file;
}

FileBufferedStdC::~FileBufferedStdC() { Close(); }

bool FileBufferedStdC::Initialize(const std::string& path, int mode) {
    if (mode < FileModeRead || mode > FileModeAppend) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::FileBufferedStdC::Initialize", 0, "Unknown file open mode.");
        return false;
    }
    Close();
    const std::string real = Internal::FindPathIgnoringCase(Internal::ToRealPath(path));
    // "e": the descriptor does not leak into started processes.
    switch (mode) {
        case FileModeRead:
            if (!IsRegularFile(real)) return false;
            m_File = std::fopen(real.c_str(), "rbe");
            break;
        case FileModeWrite:
            m_File = std::fopen(real.c_str(), "wbe");
            break;
        case FileModeReadWrite:
            // Reading and writing keeps what the file holds; only a missing file
            // is created.
            m_File = std::fopen(real.c_str(), "r+be");
            if (!m_File && errno == ENOENT) m_File = std::fopen(real.c_str(), "w+be");
            if (m_File) std::fseek(m_File, 0, SEEK_SET);
            break;
        case FileModeAppend:
            m_File = std::fopen(real.c_str(), "abe");
            break;
    }
    return m_File != nullptr;
}

void FileBufferedStdC::Close() {
    if (m_File) {
        std::fclose(m_File);
        m_File = nullptr;
    }
}

bool FileBufferedStdC::SetSize(uint32_t) { return false; }

uint32_t FileBufferedStdC::GetSize() {
    if (!m_File) return 0;
    const long position = std::ftell(m_File);
    if (position < 0 || std::fseek(m_File, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(m_File);
    std::fseek(m_File, position, SEEK_SET);
    return size < 0 ? 0 : static_cast<uint32_t>(size);
}

bool FileBufferedStdC::IsEOF() { return m_File && std::feof(m_File) != 0; }

bool FileBufferedStdC::Seek(int32_t offset, int origin) {
    const int whence = ToWhence(origin);
    return m_File && whence >= 0 && std::fseek(m_File, offset, whence) == 0;
}

uint32_t FileBufferedStdC::Tell() {
    if (!m_File) return 0;
    const long position = std::ftell(m_File);
    return position < 0 ? 0 : static_cast<uint32_t>(position);
}

int FileBufferedStdC::GetChar() { return m_File ? std::fgetc(m_File) : -1; }

int FileBufferedStdC::PutChar(int byte) { return m_File ? std::fputc(byte, m_File) : -1; }

uint32_t FileBufferedStdC::Read(void* buffer, uint32_t count) {
    return m_File ? static_cast<uint32_t>(std::fread(buffer, 1, count, m_File)) : 0;
}

uint32_t FileBufferedStdC::Write(const void* buffer, uint32_t count) {
    return m_File ? static_cast<uint32_t>(std::fwrite(buffer, 1, count, m_File)) : 0;
}

void FileBufferedStdC::Flush() {
    if (m_File) std::fflush(m_File);
}

}  // namespace ZK_NS
