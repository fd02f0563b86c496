// "http:" and "local:" paths go to the registered storage of the virtual
// file system. The storage here is a small in-memory one of the test's own.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/File/Generic/VirtualFile.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

using namespace zk;

namespace {

class MemoryStorage : public VirtualFileSystem::IStorage, public VirtualFileSystem::IFileOpener {
public:
    class StoredFile final : public VirtualFileSystem::IFile {
    public:
        StoredFile(MemoryStorage& storage, std::string& bytes) : m_Storage(storage), m_Bytes(bytes) {
            ++m_Storage.openFiles;
        }
        void Release() override { delete this; }
        void Close() override {}
        bool SetSize(uint32_t size) override {
            m_Bytes.resize(size);
            return true;
        }
        uint32_t GetSize() override { return static_cast<uint32_t>(m_Bytes.size()); }
        bool IsEOF() override { return m_Position >= m_Bytes.size(); }
        bool Seek(int32_t offset, int origin) override {
            const int64_t base = origin == SeekCurrent ? m_Position : origin == SeekEnd ? m_Bytes.size() : 0;
            if (base + offset < 0 || base + offset > int64_t(m_Bytes.size())) return false;
            m_Position = static_cast<size_t>(base + offset);
            return true;
        }
        uint32_t Tell() override { return static_cast<uint32_t>(m_Position); }
        int GetChar() override {
            uint8_t byte;
            return Read(&byte, 1) ? byte : -1;
        }
        int PutChar(int byte) override {
            const char c = static_cast<char>(byte);
            return Write(&c, 1) ? byte & 0xFF : -1;
        }
        uint32_t Read(void* buffer, uint32_t count) override {
            const size_t n = std::min<size_t>(count, m_Bytes.size() - std::min(m_Position, m_Bytes.size()));
            std::memcpy(buffer, m_Bytes.data() + m_Position, n);
            m_Position += n;
            return static_cast<uint32_t>(n);
        }
        uint32_t Write(const void* buffer, uint32_t count) override {
            m_Bytes.replace(m_Position, std::min<size_t>(count, m_Bytes.size() - m_Position),
                            static_cast<const char*>(buffer), count);
            m_Position += count;
            return count;
        }

    private:
        ~StoredFile() override { --m_Storage.openFiles; }
        MemoryStorage& m_Storage;
        std::string& m_Bytes;
        size_t m_Position = 0;
    };

    VirtualFileSystem::IFile* OpenFile(const std::string& path, int mode) override {
        requests.emplace_back(path, mode);
        auto found = files.find(path);
        if (found == files.end()) {
            if (mode == FileModeRead || path.empty()) return nullptr;
            found = files.emplace(path, std::string()).first;
        }
        if (mode == FileModeWrite) found->second.clear();
        return new StoredFile(*this, found->second);
    }
    bool CreateDirectory(const std::string&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    bool Stat(const std::string&, VirtualFileSystem::StatInfo&) override { return false; }

    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, int>> requests;
    int openFiles = 0;
};

// Registers the storage for one test.
class VirtualFiles : public testing::Test {
protected:
    void SetUp() override { SetHttpStorage(&storage); }
    void TearDown() override { SetHttpStorage(nullptr); }
    MemoryStorage storage;
};

}  // namespace

TEST_F(VirtualFiles, HttpPathsReadAndWriteThroughTheStorage) {
    storage.files["levels/one.xml"] = std::string("<level/>\xFF", 9);
    auto stream = FileStream::OpenRead("http:levels/one.xml", FileLocationData, 0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(storage.openFiles, 1);
    EXPECT_EQ(stream->GetSize(), 9u);
    char text[8];
    EXPECT_EQ(stream->Read(text, 8), 8u);
    EXPECT_EQ(std::string(text, 8), "<level/>");
    EXPECT_EQ(stream->ReadByte(), 255);
    EXPECT_TRUE(stream->IsEOF());
    // Closing releases the storage's file.
    stream->Close();
    EXPECT_EQ(storage.openFiles, 0);

    auto out = FileStream::OpenWrite("http:saves/new.bin", 0, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Write("saved", 5), 5u);
    EXPECT_EQ(out->WriteByte('!'), '!');
    out.reset();
    EXPECT_EQ(storage.openFiles, 0);
    EXPECT_EQ(storage.files["saves/new.bin"], "saved!");

    EXPECT_TRUE(FileExists("http:levels/one.xml", 0));
    EXPECT_FALSE(FileExists("http:levels/two.xml", 0));
}

TEST_F(VirtualFiles, StoragePathsPerPrefix) {
    struct Case {
        std::string path;
        int mode;
        std::string storagePath;
    };
    const Case cases[] = {
        {"http:a/b.txt", FileModeRead, "a/b.txt"},
        {"http:a/b.txt", FileModeAppend, "a/b.txt"},
        // An absolute rest names nothing in the storage.
        {"http:/etc/passwd", FileModeRead, ""},
        {"http:http://host/x", FileModeRead, ""},
        {"local:c.txt", FileModeWrite, GetExecutableFolder() + "c.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        storage.requests.clear();
        File file;
        file.Open(c.path, c.mode, 0, 0);
        ASSERT_EQ(storage.requests.size(), 1u);
        EXPECT_EQ(storage.requests[0].first, c.storagePath);
        EXPECT_EQ(storage.requests[0].second, c.mode);
    }
    // Climbing out of the executable's folder is refused before the storage
    // is asked.
    storage.requests.clear();
    File refused;
    EXPECT_FALSE(refused.Open("local:../x", FileModeRead, 0, 0));
    EXPECT_TRUE(storage.requests.empty());
}

TEST(VirtualFilesWithoutStorage, HttpPathsFail) {
    SetHttpStorage(nullptr);
    EXPECT_EQ(FileStream::OpenRead("http:a.txt", 0, 0), nullptr);
    EXPECT_FALSE(FileExists("local:a.txt", 0));
    // The engine copy has no cloud files.
    EXPECT_EQ(FileStream::OpenWrite("cloud:save.dat", 0, 0), nullptr);
}
