#pragma once
// The whole input of one XML document in one block of memory. The parser
// terminates names, values and texts in place, so the block is writable and
// lives as long as the parser that owns it.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class HelperFileBuffer {
public:
    // Reads size bytes (0: the rest of the stream) from the reader, dropping
    // the previous buffer first. False for an empty reader, an empty stream
    // (silently), a failed allocation or a short read (logged).
    bool OpenFile(const std::shared_ptr<IStreamReader>& reader, uint32_t size);
    void Reset();

    // True when the text lies inside the block (it then belongs to the
    // buffer, not to whoever holds the pointer).
    bool Contains(const char* text) const;

    // The name of the stream that filled the buffer, for error messages.
    std::string m_Name;
    // The data is [m_Start, m_End). One zero byte always follows it at
    // m_End, so a token cut by the end of the input is still terminated
    // without losing its last character.
    char* m_Start = nullptr;
    char* m_End = nullptr;
    // The next byte to read.
    char* m_Cur = nullptr;

private:
    std::unique_ptr<char[]> m_Storage;
};

}  // namespace zk
