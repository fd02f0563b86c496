#pragma once
// What the engine sees of a font: its size and metrics in display pixels,
// its shadow, whether it can show a text, and text measurement.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class IGfxFont {
public:
    virtual ~IGfxFont() = default;
    virtual float GetSize() const = 0;
    virtual float GetGenerationSize() const = 0;
    // Ascender minus the baseline offset.
    virtual int GetAscent() const = 0;
    // Baseline offset plus descender.
    virtual int GetDescent() const = 0;
    virtual int GetBaselineOffset() const = 0;
    virtual int GetCharacterWidthOffset() const = 0;
    virtual int GetLineHeight() const = 0;
    // Ascender minus descender.
    virtual int GetHeight() const = 0;
    virtual int GetMaxTop() const = 0;
    virtual int GetMinBottom() const = 0;
    virtual int GetMaxHeight() const = 0;
    virtual bool HasShadow() const = 0;
    virtual vec2 GetShadowOffset() const = 0;
    virtual color GetShadowColor() const = 0;
    virtual const std::string& GetName() const = 0;
    // Every character of the UTF-8 text has a glyph (an empty text: true).
    virtual bool HasCharacters(const std::string& text) = 0;
    // Adds the characters of the text the font lacks; true when it added any.
    virtual bool CollectMissingCharacters(const std::string& text, std::vector<uint32_t>& charset) = 0;
    virtual bool CreateMissingCharacters(const std::vector<uint32_t>& charset) = 0;
    // The font has the character or its TrueType file could render it.
    virtual bool CanProvideCharacter(uint32_t codePoint) = 0;
    // Pen position and width of each of the first count characters (either
    // output may be null).
    virtual void GetCharacterPositions(const std::string& text, int count, float* positions, float* widths) = 0;
    // The same values at every byte each character occupies.
    virtual void GetCharacterPositionsByByte(const std::string& text, int byteCount, float* positions,
                                             float* widths) = 0;
    virtual float MeasureText(const std::string& text, float& top, float& bottom) = 0;
    virtual float MeasureText(int count, const std::string& text, float& top, float& bottom) = 0;
    virtual void Reload() = 0;
};

}  // namespace zk
