#pragma once
// A font's description as a font definitions file ("fontscript") states it,
// read from one "font" element by the engine root's font reader.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace zk {

class IXMLNode;

struct SFontDescription {
    std::string source;
    float size = 12.0f;
    float genSize = 12.0f;
    // Whether "gensize" was given (and not 0); otherwise it is size times the
    // gen-size factor.
    bool genSizeGiven = false;
    float outlineSize = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float baselineYOffset = 0.0f;
    float characterWidthOffset = 0.0f;
    float lineHeight = 0.0f;
    color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    vec2 shadowOffset;
    bool dynamic = false;
    bool mono = false;
    float gamma = 1.0f;
    // Which overrides the font script gave (the root's font reader sets
    // them): the metrics are used only when present, the shadow only when
    // its offset is not (0, 0).
    bool hasLineHeight = false;
    bool hasAscender = false;
    bool hasDescender = false;
    bool hasShadow = false;
    // The code points glyphs must exist for.
    std::unordered_set<uint32_t> characters;
};

// Reads the element's attributes: "size" is 12 when 0 or missing; "gensize"
// when 0 or missing becomes size times genSizeFactor and counts as not given.
void ReadFontDefinition(const IXMLNode& font, float genSizeFactor, SFontDescription& out);

}  // namespace zk
