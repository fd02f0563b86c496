#pragma once
// Type descriptors and interned function signatures. A signature is keyed by
// its argument count and the (modifier, type serial) pairs of its result and
// arguments; the registry keeps one object per distinct key, so signatures
// compare by identity.

#include <cstdint>
#include <memory>

namespace zk {

class CTypeInfo;
class Sha1;

// Modifier bits of a type descriptor.
enum ETypeModifier : int32_t {
    kTypeModConst = 0x02,
    kTypeModReference = 0x04,
    kTypeModPointer = 0x10,
    kTypeModSharedPtr = 0x20,
    kTypeModObjectReference = 0x80,  // reference_ptr
    kTypeModList = 0x100,
};

// One argument, result or field type: modifier bits and the underlying type.
struct STypeDescriptor {
    int32_t modifier = 0;
    std::weak_ptr<CTypeInfo> type;
};

struct SFunctionTypeEntry {
    int32_t modifier = 0;
    uint32_t typeKey = 0;  // the type's serial
    friend bool operator==(const SFunctionTypeEntry&, const SFunctionTypeEntry&) = default;
};

class CFunctionType {
public:
    static constexpr uint32_t kMaxArguments = 10;

    virtual ~CFunctionType() = default;
    // This signature supplies the arguments that other accepts: other takes
    // no more arguments, its arguments match this one's first ones, and this
    // one returns void or the same result.
    virtual bool IsCompatible(const std::shared_ptr<CFunctionType>& other) const;
    virtual bool IsEqual(const std::shared_ptr<CFunctionType>& other) const;
    // The count and the modifiers of result and arguments (not the types).
    virtual void AddToDigest(Sha1& digest) const;

    uint32_t GetArgumentCount() const { return m_Count; }
    const SFunctionTypeEntry& GetResult() const { return m_Result; }
    const SFunctionTypeEntry& GetArgument(uint32_t index) const { return m_Arguments[index]; }
    uint32_t GetHash() const { return m_Hash; }

    // Key equality as the registry's set uses it.
    bool HasSameKey(const CFunctionType& other) const;

    // The static void () signature; its result entry is set once "void" is
    // registered.
    static const std::shared_ptr<CFunctionType>& GetVoidSignature();
    static void SetVoidResult(const SFunctionTypeEntry& result);

private:
    friend class CRTTISystem;
    // FNV-1a over the 96-byte key {count, result, ten arguments, zero word}.
    void ComputeHash();

    uint32_t m_Count = 0;
    SFunctionTypeEntry m_Result;
    SFunctionTypeEntry m_Arguments[kMaxArguments];
    uint32_t m_Hash = 0;
};

}  // namespace zk
