#pragma once
// The renderer types in one table: the text of the option "RendererType"
// that asks for a type, the number GetRendererType answers, the number the
// facade runs it as, and the name of the back end that runs it. The engine
// root reads the option through this table and the facade picks its back end
// through it; nothing else maps types.

#include <cstdint>
#include <string>

namespace zk {

// Renderer type numbers.
enum : int {
    kRendererDirectX9 = 0,
    kRendererOpenGl = 1,
    kRendererDirectX8 = 2,
    kRendererDefault = 3,  // no option, or a text no row names
    kRendererOpenGlShader = 5,
    kRendererDirectX10 = 6,
    kRendererDirectX11 = 7,
    kRendererNull = -1,
};

// Back-end names (the rows of the low-level renderer factory).
inline constexpr const char* kBackEndNullName = "null";
inline constexpr const char* kBackEndDeviceName = "device";

struct SRendererTypeRow {
    const char* option;   // text of the option "RendererType"
    int type;             // what GetRendererType answers
    int runsAs;           // the number the facade normalises it to
    const char* backEnd;  // the back end that runs it
};

// The OpenGL types have no back end of their own and run on the null one.
inline constexpr SRendererTypeRow kRendererTypeRows[] = {
    {"Direct3D11", kRendererDirectX11, kRendererDirectX11, kBackEndDeviceName},
    {"Direct3D10", kRendererDirectX10, kRendererDirectX10, kBackEndDeviceName},
    {"Direct3D9", kRendererDirectX9, kRendererDirectX9, kBackEndDeviceName},
    {"Direct3D8", kRendererDirectX8, kRendererDirectX9, kBackEndDeviceName},
    {"OpenGL", kRendererOpenGl, kRendererOpenGl, kBackEndNullName},
    {"OpenGLSL", kRendererOpenGlShader, kRendererOpenGlShader, kBackEndNullName},
    {"Null", kRendererNull, kRendererNull, kBackEndNullName},
};

// Numbers that no row names (the default 3 among them) run as Direct3D 9.
inline constexpr SRendererTypeRow kRendererTypeFallbackRow = {"", kRendererDefault, kRendererDirectX9,
                                                              kBackEndDeviceName};

// The row of that type number; the fallback row for any other number.
inline const SRendererTypeRow& FindRendererTypeRow(int type) {
    for (const SRendererTypeRow& row : kRendererTypeRows)
        if (row.type == type) return row;
    return kRendererTypeFallbackRow;
}

// The row whose option text matches exactly (case counts); the fallback row
// for any other text and for no option (null).
inline const SRendererTypeRow& FindRendererTypeRow(const std::string* option) {
    if (option)
        for (const SRendererTypeRow& row : kRendererTypeRows)
            if (*option == row.option) return row;
    return kRendererTypeFallbackRow;
}

// One entry of the project's text icon list.
struct SFontIconInfo {
    uint32_t codePoint = 0;
    std::string imageName;
    float descentRatio = 0.0f;
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t leftMargin = 0;
    int32_t topMargin = 0;
    int32_t rightMargin = 0;
    int32_t bottomMargin = 0;
    // Bit 0: the icon is drawn untinted; bit 1: fit the icon to the line.
    uint32_t flags = 0;
};

}  // namespace zk
