#pragma once
// A file kind over a stream: kinds whose service hands out streams (the
// cloud files of the private copy) take part in File and FileStream through
// it.

#include "ZarnelKernel/Source/File/Generic/File.h"

#include <memory>

namespace ZK_NS {
namespace Internal {

class StreamBackedFile final : public FileInterface {
public:
    // Empty for an empty stream.
    static std::shared_ptr<FileInterface> Create(const std::shared_ptr<IStream>& stream);

    explicit StreamBackedFile(std::shared_ptr<IStream> stream);
    ~StreamBackedFile() override;

    void Close() override;
    bool SetSize(uint32_t size) override;
    uint32_t GetSize() override;
    bool IsEOF() override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override;
    int GetChar() override;
    int PutChar(int byte) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    void Flush() override;

private:
    std::shared_ptr<IStream> m_Stream;
};

}  // namespace Internal
}  // namespace ZK_NS
