#pragma once
// What the reflected field types call to move their values through the
// binary object stream: raw bytes, strings, identities, references and
// packed colours, each over the loader or the saver. Every one answers the
// number of bytes it moved (0 when it failed).

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

class CGameLoader;
class CGameSaver;
class base_reference_ptr;

uint32_t SerializeBytes(CGameLoader& stream, void* data, uint32_t size);
uint32_t SerializeBytes(CGameSaver& stream, const void* data, uint32_t size);
// data is a std::string; the size is not used (strings carry their length).
uint32_t SerializeString(CGameLoader& stream, void* data, uint32_t size);
uint32_t SerializeString(CGameSaver& stream, const void* data, uint32_t size);
// data is a MORL_GUID: its 16 identifier bytes move, the tag word is the
// loaded copy's own.
uint32_t SerializeGuidBytes(CGameLoader& stream, void* data, uint32_t size);
uint32_t SerializeGuidBytes(CGameSaver& stream, const void* data, uint32_t size);
// Drops the reference's cached object and reads its identity.
uint32_t LoadReferenceGuid(CGameLoader& stream, base_reference_ptr& reference);
// A colour as one 32-bit ARGB word, each channel in a byte.
uint32_t LoadColor(CGameLoader& stream, color& out);
uint32_t SaveColor(CGameSaver& stream, const color& value);

}  // namespace zk
