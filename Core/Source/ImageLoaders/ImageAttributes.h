#pragma once
// Attribute readers of the animated-image descriptions: a value counts as
// present only when the whole text parses (integers in decimal or "0x"
// hexadecimal, floats in decimal, bools as true/false/1/0).

#include "Core/Source/XMLParser/XMLNode.h"

#include <cstdint>

namespace zk::ImageAttributes {

bool ReadInt(const IXMLNode& node, const char* name, int32_t& out);
// Values outside 16 bits count as missing.
bool ReadShort(const IXMLNode& node, const char* name, int16_t& out);
bool ReadFloat(const IXMLNode& node, const char* name, float& out);
bool ReadBool(const IXMLNode& node, const char* name, bool& out);
// Byte-wise comparison ignoring ASCII case.
bool NameIs(const IXMLNode& node, const char* name);

}  // namespace zk::ImageAttributes
