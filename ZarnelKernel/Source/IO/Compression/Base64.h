#pragma once
// Base64 decoding (private copy only): the standard alphabet with "=" as
// padding. The promotion library decodes its stored texts with it.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZK_NS {

#if ZK_PRIVATE_COPY

// The decoded bytes; an empty buffer with an error line for a character
// outside the alphabet (white space included), a text whose length is not a
// multiple of four, or padding anywhere but the end. An empty text decodes to
// nothing.
std::vector<uint8_t> Base64Decode(std::string_view text);

// Base64Decode of a zero-terminated text, as a byte string.
std::string Base64DecodeToString(const char* text);

#endif

}  // namespace ZK_NS
