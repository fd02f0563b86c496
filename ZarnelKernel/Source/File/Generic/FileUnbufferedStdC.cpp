#include "ZarnelKernel/Source/File/Generic/FileUnbufferedStdC.h"
#include "ZarnelKernel/Source/File/Generic/SeekOrigin.h"

#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ZK_NS {

std::shared_ptr<FileInterface> FileUnbufferedStdC::Create(const std::string& path, int mode) {
    auto file = std::make_shared<FileUnbufferedStdC>();
    if (!file->Initialize(path, mode)) return nullptr;
    return file;
}

FileUnbufferedStdC::~FileUnbufferedStdC() { Close(); }

bool FileUnbufferedStdC::Initialize(const std::string& path, int mode) {
    int flags;
    switch (mode) {
        case FileModeRead:
            flags = O_RDONLY;
            break;
        case FileModeWrite:
            flags = O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case FileModeReadWrite:
            flags = O_RDWR | O_CREAT;
            break;
        case FileModeAppend:
            flags = O_WRONLY | O_APPEND;
            break;
        default:
            LogError(__FILE__, __LINE__, ZK_NS_STR "::FileUnbufferedStdC::Initialize", 0, "Unknown file open mode.");
            return false;
    }
    Close();
    const std::string real = Internal::FindPathIgnoringCase(Internal::ToRealPath(path));
    do {
        m_Fd = ::open(real.c_str(), flags | O_CLOEXEC, 0666);
    } while (m_Fd < 0 && errno == EINTR);
    return m_Fd >= 0;
}

void FileUnbufferedStdC::Close() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
}

bool FileUnbufferedStdC::SetSize(uint32_t) { return false; }

uint32_t FileUnbufferedStdC::GetSize() {
    if (m_Fd < 0) return 0;
    const off_t position = ::lseek(m_Fd, 0, SEEK_CUR);
    if (position < 0) return 0;
    const off_t end = ::lseek(m_Fd, 0, SEEK_END);
    ::lseek(m_Fd, position, SEEK_SET);
    return end <= 0 ? 0 : static_cast<uint32_t>(end);
}

bool FileUnbufferedStdC::IsEOF() {
    if (m_Fd < 0) return false;
    struct stat info;
    const off_t position = ::lseek(m_Fd, 0, SEEK_CUR);
    return position >= 0 && ::fstat(m_Fd, &info) == 0 && position >= info.st_size;
}

bool FileUnbufferedStdC::Seek(int32_t offset, int origin) {
    const int whence = ToWhence(origin);
    return m_Fd >= 0 && whence >= 0 && ::lseek(m_Fd, offset, whence) != -1;
}

uint32_t FileUnbufferedStdC::Tell() {
    if (m_Fd < 0) return 0;
    const off_t position = ::lseek(m_Fd, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<uint32_t>(position);
}

int FileUnbufferedStdC::GetChar() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int FileUnbufferedStdC::PutChar(int byte) {
    const uint8_t value = static_cast<uint8_t>(byte);
    return Write(&value, 1) == 1 ? value : -1;
}

uint32_t FileUnbufferedStdC::Read(void* buffer, uint32_t count) {
    if (m_Fd < 0) return 0;
    uint32_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_Fd, static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<uint32_t>(got);
    }
    return done;
}

uint32_t FileUnbufferedStdC::Write(const void* buffer, uint32_t count) {
    if (m_Fd < 0) return 0;
    uint32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_Fd, static_cast<const char*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<uint32_t>(put);
    }
    return done;
}

void FileUnbufferedStdC::Flush() {
    if (m_Fd >= 0) ::fsync(m_Fd);
}

}  // namespace ZK_NS
