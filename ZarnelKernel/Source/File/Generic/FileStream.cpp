#include "ZarnelKernel/Source/File/Generic/FileStream.h"

namespace ZK_NS {
namespace {

class FileStreamImpl final : public BaseStream {
public:
    FileStreamImpl(std::string name, File file) : m_Name(std::move(name)), m_File(std::move(file)) {}

    uint8_t* GetData() override { return nullptr; }
    void Close() override { m_File.Close(); }
    uint32_t Read(void* buffer, uint32_t count) override { return m_File.Read(buffer, count); }
    uint32_t Write(const void* buffer, uint32_t count) override { return m_File.Write(buffer, count); }
    int ReadByte() override { return m_File.GetChar(); }
    int WriteByte(uint8_t byte) override { return m_File.PutChar(byte); }
    bool Seek(int32_t offset, int origin) override { return m_File.Seek(offset, origin); }
    uint32_t Tell() override { return m_File.Tell(); }
    bool CanRead() override { return m_File.mode == FileModeRead || m_File.mode == FileModeReadWrite; }
    bool CanWrite() override { return m_File.mode != FileModeRead; }
    bool IsSeekable() override { return true; }
    bool SetSize(uint32_t size) override { return m_File.SetSize(size); }
    uint32_t GetSize() override { return m_File.GetSize(); }
    bool IsDirect() override { return true; }
    const char* GetName() override { return m_Name.c_str(); }

private:
    std::string m_Name;
    File m_File;
};

}  // namespace

std::shared_ptr<IStream> FileStream::Create(const std::string& path, int mode, int defaultLocation, int buffering) {
    File file;
    if (!file.Open(path, mode, defaultLocation, buffering)) return nullptr;
    return std::make_shared<FileStreamImpl>(path, std::move(file));
}

std::shared_ptr<IStream> FileStream::OpenRead(const std::string& path, int defaultLocation, int buffering) {
    return Create(path, FileModeRead, defaultLocation, buffering);
}

std::shared_ptr<IStream> FileStream::OpenWrite(const std::string& path, int defaultLocation, int buffering) {
    return Create(path, FileModeWrite, defaultLocation, buffering);
}

#if !ZK_PRIVATE_COPY
// The reader and writer shortcuts close the file with the reader or writer.
std::shared_ptr<IStreamReader> StreamReader::CreateForFile(const std::string& path, int mode, int defaultLocation,
                                                           int buffering) {
    return Create(FileStream::Create(path, mode, defaultLocation, buffering), true);
}

std::shared_ptr<IStreamWriter> StreamWriter::CreateForFile(const std::string& path, int mode, int defaultLocation,
                                                           int buffering) {
    return Create(FileStream::Create(path, mode, defaultLocation, buffering), true);
}
#endif

}  // namespace ZK_NS
