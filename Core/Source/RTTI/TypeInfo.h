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
        return other && other->m_Index - other->m_DescendantCount <= m_Index && m_Index <= other->m_Index;
    }
    bool IsSameType(const CTypeInfo* other) const { return other == this; }
    // Derivation steps from other down to this type; -1 when unrelated.
    int32_t GetDistance(const CTypeInfo* other) const;

    virtual void SetInitialized();
    // Basic types accept; a class runs its set-base routine.
    virtual bool OnRegister();
    virtual bool Initialize(void* scratch, size_t scratchSize);
    virtual void Clear();

    const std::string& GetName() const { return m_Name; }
    int32_t GetKind() const { return m_Kind; }
    bool IsClass() const { return m_Kind == kTypeKindClass; }
    int32_t GetTypeCode() const { return m_TypeCode; }
    int32_t GetEditorKind() const { return m_EditorKind; }
    uint16_t GetSize() const { return m_Size; }
    uint32_t GetSerial() const { return m_Serial; }
    // The last serial handed out; chunk-stream savers size their tables by it.
    static uint32_t GetSerialCounter();
    int32_t GetIndex() const { return m_Index; }
    int32_t GetDepth() const { return m_Depth; }
    int32_t GetChildCount() const { return m_ChildCount; }
    int32_t GetDescendantCount() const { return m_DescendantCount; }
    bool IsInitialized() const { return m_Initialized != 0; }
    bool IsRegistered() const { return m_Registered != 0; }
    bool IsQueued() const { return m_Queued != 0; }
    std::shared_ptr<CTypeInfo> GetSelfType() const { return m_Self.lock(); }
    // The base class, or empty (basic types and classes without a base).
    std::shared_ptr<CClassTypeInfo> GetBaseClass() const { return m_Base.lock(); }

    // Walk of the static registration queue, newest first.
    static CTypeInfo* GetQueueHead();
    CTypeInfo* GetNextQueued() const { return m_QueueNext; }

protected:
    CTypeInfo(const char* name, int32_t kind, int32_t typeCode, uint16_t size);
    // Called by the owning factories right after the shared pointer exists.
    void SetSelf(const std::shared_ptr<CTypeInfo>& self) { m_Self = self; }

    std::weak_ptr<CClassTypeInfo> m_Base;

private:
    friend class CRTTISystem;
    friend class CClassTypeInfo;

    void Enqueue();
    void Dequeue();

    std::weak_ptr<CTypeInfo> m_Self;
    int32_t m_EditorKind = 0;
    std::string m_Name;
    int32_t m_Kind;
    int32_t m_TypeCode;
    CTypeInfo* m_QueueNext = nullptr;
    CTypeInfo* m_QueuePrev = nullptr;
    // Class tree links; a class's children run newest registration first.
    CTypeInfo* m_NextSibling = nullptr;
    CTypeInfo* m_PrevSibling = nullptr;
    CTypeInfo* m_FirstChild = nullptr;
    int32_t m_ChildCount = -1;
    int32_t m_DescendantCount = -1;
    int32_t m_Index = -1;
    int32_t m_Depth = 0;
    uint32_t m_Serial;
    uint16_t m_Size;
    uint8_t m_Initialized = 0;
    uint8_t m_Registered = 0;
    uint8_t m_Queued = 0;
};

}  // namespace zk
