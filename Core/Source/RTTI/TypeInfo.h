#pragma once
// Type information: one record per reflected type, basic or class. Records
// queue themselves at construction (static initialisation) and the registry
// registers, numbers and initialises them at engine start-up. The class tree
// is numbered in post-order, so "derives from" is two integer comparisons.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CClassTypeInfo;

// Value type codes, as fields and values report them.
enum EValueType : int32_t {
    kValueNone = 0,
    kValueVoid = 1,
    kValueBool = 2,
    kValueByte = 3,
    kValueChar = 4,
    kValueInt16 = 5,
    kValueUInt16 = 6,
    kValueInt32 = 7,
    kValueUInt32 = 8,
    kValueFloat = 9,
    kValueDouble = 10,
    kValueString = 11,
    kValueGuid = 12,
    kValueReference = 13,  // reported by object-reference fields; no registered type
    kValueVec2 = 14,
    kValueVec3 = 15,
    kValueColor = 16,
    kValueQuaternion = 17,
    kValueInt64 = 18,
    kValueUInt64 = 19,
    kValueMatrix3 = 21,
    kValueMatrix4 = 22,
    kValueVec2i = 23,
};

enum ETypeKind : int32_t {
    kTypeKindBasic = 0,
    kTypeKindClass = 3,
};

class CTypeInfo {
public:
    virtual ~CTypeInfo();
    CTypeInfo(const CTypeInfo&) = delete;
    CTypeInfo& operator=(const CTypeInfo&) = delete;

    // A basic type: queued at once, registered by the next registration pass.
    static std::shared_ptr<CTypeInfo> CreateBasic(const char* name, uint16_t size, int32_t editorKind,
                                                  int32_t typeCode);

    // This type is other or derives from it: the other type's subtree holds
    // the post-order numbers from its index minus its descendant count up to
    // its index.
    bool IsKindOf(const CTypeInfo* other) const {
        return other && other->m_index - other->m_descendantCount <= m_index && m_index <= other->m_index;
    }
    bool IsSameType(const CTypeInfo* other) const { return other == this; }
    // Derivation steps from other down to this type; -1 when unrelated.
    int32_t GetDistance(const CTypeInfo* other) const;

    virtual void SetInitialized();
    // Basic types accept; a class runs its set-base routine.
    virtual bool OnRegister();
    virtual bool Initialize(void* scratch, size_t scratchSize);
    virtual void Clear();

    const std::string& GetName() const { return m_name; }
    int32_t GetKind() const { return m_kind; }
    bool IsClass() const { return m_kind == kTypeKindClass; }
    int32_t GetTypeCode() const { return m_typeCode; }
    int32_t GetEditorKind() const { return m_editorKind; }
    uint16_t GetSize() const { return m_size; }
    uint32_t GetSerial() const { return m_serial; }
    // The last serial handed out; chunk-stream savers size their tables by it.
    static uint32_t GetSerialCounter();
    int32_t GetIndex() const { return m_index; }
    int32_t GetDepth() const { return m_depth; }
    int32_t GetChildCount() const { return m_childCount; }
    int32_t GetDescendantCount() const { return m_descendantCount; }
    bool IsInitialized() const { return m_initialized != 0; }
    bool IsRegistered() const { return m_registered != 0; }
    bool IsQueued() const { return m_queued != 0; }
    std::shared_ptr<CTypeInfo> GetSelfType() const { return m_self.lock(); }
    // The base class, or empty (basic types and classes without a base).
    std::shared_ptr<CClassTypeInfo> GetBaseClass() const { return m_base.lock(); }

    // Walk of the static registration queue, newest first.
    static CTypeInfo* GetQueueHead();
    CTypeInfo* GetNextQueued() const { return m_queueNext; }

protected:
    CTypeInfo(const char* name, int32_t kind, int32_t typeCode, uint16_t size);
    // Called by the owning factories right after the shared pointer exists.
    void SetSelf(const std::shared_ptr<CTypeInfo>& self) { m_self = self; }

    std::weak_ptr<CClassTypeInfo> m_base;

private:
    friend class CRTTISystem;
    friend class CClassTypeInfo;

    void Enqueue();
    void Dequeue();

    std::weak_ptr<CTypeInfo> m_self;
    int32_t m_editorKind = 0;
    std::string m_name;
    int32_t m_kind;
    int32_t m_typeCode;
    CTypeInfo* m_queueNext = nullptr;
    CTypeInfo* m_queuePrev = nullptr;
    // Class tree links; a class's children run newest registration first.
    CTypeInfo* m_nextSibling = nullptr;
    CTypeInfo* m_prevSibling = nullptr;
    CTypeInfo* m_firstChild = nullptr;
    int32_t m_childCount = -1;
    int32_t m_descendantCount = -1;
    int32_t m_index = -1;
    int32_t m_depth = 0;
    uint32_t m_serial;
    uint16_t m_size;
    uint8_t m_initialized = 0;
    uint8_t m_registered = 0;
    uint8_t m_queued = 0;
};

}  // namespace zk
