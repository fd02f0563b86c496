#pragma once
// What the binary forms of an object share: which fields are saved, and the
// compact scratch stream values are serialised into before they are framed.

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CClassField;
class CRttiClass;
class IStream;
class IStreamReader;
class IStreamWriter;
struct SLoadContext;

// The class's binary fields that are always saved or differ from their
// defaults, in binary-field order.
void CollectFieldsToSave(const CRttiClass& object, std::vector<const CClassField*>& out);

// After a stored value was read: in a hierarchy load, references (single
// and list items) take the hierarchy's instance tag in place of the stored
// tag word, as text loads give them; then the identities the load replaced.
// A twin saved from one loaded copy thus links inside whichever copy loads
// it.
void AdoptLoadedReferences(CRttiClass& object, const CClassField& field, const SLoadContext& context);

// A reusable growable memory stream with a writer over it, emptied on
// Reset. One per thread and nesting level: saving a value never saves an
// object, but custom data may.
class CScratchWriter {
public:
    CScratchWriter();
    ~CScratchWriter();
    CScratchWriter(const CScratchWriter&) = delete;
    CScratchWriter& operator=(const CScratchWriter&) = delete;

    // Empties the stream for the next value.
    void Reset();
    IStreamWriter& Writer() { return *m_Writer; }
    const std::shared_ptr<IStreamWriter>& SharedWriter() { return m_Writer; }
    const uint8_t* Data() const;
    uint32_t Size() const;

private:
    std::shared_ptr<IStream> m_Stream;
    std::shared_ptr<IStreamWriter> m_Writer;
};

// Lends the calling thread's scratch writer of the current nesting level,
// emptied, for the lease's lifetime.
class CScratchLease {
public:
    CScratchLease();
    ~CScratchLease();
    CScratchLease(const CScratchLease&) = delete;
    CScratchLease& operator=(const CScratchLease&) = delete;
    CScratchWriter& operator*() { return *m_Scratch; }
    CScratchWriter* operator->() { return m_Scratch; }

private:
    CScratchWriter* m_Scratch;
};

// A reader over a private copy of bytes.
std::shared_ptr<IStreamReader> CreateBlobReader(const void* data, uint32_t size);

}  // namespace zk
