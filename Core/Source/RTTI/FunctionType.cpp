#include "Core/Source/RTTI/FunctionType.h"

namespace zk {
namespace {

void HashWord(uint32_t& hash, uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        hash ^= (word >> (8 * i)) & 0xFFu;
        hash *= 16777619u;
    }
}

// The static void () signature lives for the whole process; its owner never
// deletes it.
struct NullFunctionTypeDeleter {
    void operator()(CFunctionType*) const {}
};

CFunctionType g_voidSignatureObject;

}  // namespace

void CFunctionType::ComputeHash() {
    uint32_t hash = 0x811C9DC5u;
    HashWord(hash, m_Count);
    HashWord(hash, static_cast<uint32_t>(m_Result.modifier));
    HashWord(hash, m_Result.typeKey);
    for (const SFunctionTypeEntry& argument : m_Arguments) {
        HashWord(hash, static_cast<uint32_t>(argument.modifier));
        HashWord(hash, argument.typeKey);
    }
    HashWord(hash, 0);  // the hash word itself, still zero
    m_Hash = hash;
}

bool CFunctionType::HasSameKey(const CFunctionType& other) const {
    if (m_Hash != other.m_Hash || m_Count != other.m_Count || !(m_Result == other.m_Result)) return false;
    for (uint32_t i = 0; i < m_Count; ++i)
        if (!(m_Arguments[i] == other.m_Arguments[i])) return false;
    return true;
}

// Two signatures whose hashes collide but whose argument counts differ are
// different types, so the counts are compared along with the entries.
bool CFunctionType::IsEqual(const std::shared_ptr<CFunctionType>& other) const {
    return other && (other.get() == this || HasSameKey(*other));
}

bool CFunctionType::IsCompatible(const std::shared_ptr<CFunctionType>& other) const {
    if (!other || other->m_Count > m_Count) return false;
    const SFunctionTypeEntry& voidResult = GetVoidSignature()->m_Result;
    if (!(m_Result == voidResult) && !(m_Result == other->m_Result)) return false;
    for (uint32_t i = 0; i < other->m_Count; ++i)
        if (!(other->m_Arguments[i] == m_Arguments[i])) return false;
    return true;
}

const std::shared_ptr<CFunctionType>& CFunctionType::GetVoidSignature() {
    static const std::shared_ptr<CFunctionType> signature(&g_voidSignatureObject, NullFunctionTypeDeleter());
    return signature;
}

void CFunctionType::SetVoidResult(const SFunctionTypeEntry& result) {
    g_voidSignatureObject.m_Result = result;
    g_voidSignatureObject.ComputeHash();
}

}  // namespace zk
