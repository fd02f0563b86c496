#pragma once
// The renderer types in one table: the text of the option "RendererType"
// that asks for a type, the number GetRendererType answers, the number the
// facade runs it as, and the name of the back end that runs it. The engine
// root reads the option through this table and the facade picks its back end
// through it; nothing else maps types.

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

}  // namespace zk
