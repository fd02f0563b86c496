#pragma once
// Binary value forms of field members, shared by every field family: fixed
// widths as their little-endian bytes, texts with a compact length, colours
// as one 0xAARRGGBB word, identities and references as the 20-byte record;
// quaternions move nothing. Savers return the bytes written; loaders add the
// bytes read to their count and answer true when the value was complete (it
// is written only then).

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

class IStreamReader;
class IStreamWriter;
class base_reference_ptr;

uint32_t SaveBinaryValue(IStreamWriter& writer, bool value);
uint32_t SaveBinaryValue(IStreamWriter& writer, char value);
uint32_t SaveBinaryValue(IStreamWriter& writer, uint8_t value);
uint32_t SaveBinaryValue(IStreamWriter& writer, int16_t value);
uint32_t SaveBinaryValue(IStreamWriter& writer, uint16_t value);
uint32_t SaveBinaryValue(IStreamWriter& writer, int32_t value);
uint32_t SaveBinaryValue(IStreamWriter& writer, uint32_t value);
uint32_t SaveBinaryValue(IStreamWriter& writer, float value);
uint32_t SaveBinaryValue(IStreamWriter& writer, double value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const std::string& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec2& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec2i& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const vec3& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const color& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const quaternion& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const MORL_GUID& value);
uint32_t SaveBinaryValue(IStreamWriter& writer, const base_reference_ptr& value);

bool LoadBinaryValue(IStreamReader& reader, bool& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, char& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, uint8_t& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, int16_t& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, uint16_t& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, int32_t& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, uint32_t& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, float& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, double& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, std::string& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, vec2& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, vec2i& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, vec3& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, color& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, quaternion& value, uint32_t& bytes);
bool LoadBinaryValue(IStreamReader& reader, MORL_GUID& value, uint32_t& bytes);
// Restores the whole record and empties the cache.
bool LoadBinaryValue(IStreamReader& reader, base_reference_ptr& value, uint32_t& bytes);

}  // namespace zk
