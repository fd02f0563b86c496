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
    HashWord(hash, m_count);
    HashWord(hash, static_cast<uint32_t>(m_result.modifier));
    HashWord(hash, m_result.typeKey);
    for (const SFunctionTypeEntry& argument : m_arguments) {
        HashWord(hash, static_cast<uint32_t>(argument.modifier));
        HashWord(hash, argument.typeKey);
    }
    HashWord(hash, 0);  // the hash word itself, still zero
    m_hash = hash;
}

bool CFunctionType::HasSameKey(const CFunctionType& other) const {
    if (m_hash != other.m_hash || m_count != other.m_count || !(m_result == other.m_result)) return false;
    for (uint32_t i = 0; i < m_count; ++i)
        if (!(m_arguments[i] == other.m_arguments[i])) return false;
    return true;
}

// Two signatures whose hashes collide but whose argument counts differ are
// different types, so the counts are compared along with the entries.
bool CFunctionType::IsEqual(const std::shared_ptr<CFunctionType>& other) const {
    return other && (other.get() == this || HasSameKey(*other));
}

bool CFunctionType::IsCompatible(const std::shared_ptr<CFunctionType>& other) const {
    if (!other || other->m_count > m_count) return false;
    const SFunctionTypeEntry& voidResult = GetVoidSignature()->m_result;
    if (!(m_result == voidResult) && !(m_result == other->m_result)) return false;
    for (uint32_t i = 0; i < other->m_count; ++i)
        if (!(other->m_arguments[i] == m_arguments[i])) return false;
    return true;
}

const std::shared_ptr<CFunctionType>& CFunctionType::GetVoidSignature() {
    static const std::shared_ptr<CFunctionType> signature(&g_voidSignatureObject, NullFunctionTypeDeleter());
    return signature;
}

void CFunctionType::SetVoidResult(const SFunctionTypeEntry& result) {
    g_voidSignatureObject.m_result = result;
    g_voidSignatureObject.ComputeHash();
}

}  // namespace zk
