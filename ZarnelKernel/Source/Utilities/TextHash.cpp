// Streaming text hash over the xxHash library.

#include "ZarnelKernel/Source/Utilities/TextHash.h"

#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

namespace ZK_NS {

namespace {

static_assert(sizeof(XXH32_state_t) <= 48, "TextHash state storage too small");
static_assert(alignof(XXH32_state_t) <= 8, "TextHash state storage under-aligned");

XXH32_state_t* State(unsigned char* storage) { return reinterpret_cast<XXH32_state_t*>(storage); }

}  // namespace

void TextHash::Reset() {
    m_Result = 0;
    XXH32_reset(State(m_State), kSeed);
}

void TextHash::Update(const void* data, size_t length) {
    if (length == 0) return;
    XXH32_update(State(m_State), data, length);
}

uint32_t TextHash::Finish() {
    m_Result = XXH32_digest(State(m_State));
    return m_Result;
}

}  // namespace ZK_NS
