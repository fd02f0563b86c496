#pragma once
// The walk graph's debug drawing: lines in absolute coordinates, only while
// bit 0 of the debug-helper flags is set and a renderer is there.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class IGfxRenderer;

class GraphDebugLines {
public:
    GraphDebugLines();
    ~GraphDebugLines();
    GraphDebugLines(const GraphDebugLines&) = delete;
    GraphDebugLines& operator=(const GraphDebugLines&) = delete;

    explicit operator bool() const { return m_Renderer != nullptr; }
    void Line(const vec2& from, const vec2& to, const color& lineColor);

private:
    std::shared_ptr<IGfxRenderer> m_Renderer;
};

// A colour given on the 0-255 scale, opaque when active and faint when not.
color GraphDebugColor(int r, int g, int b, bool active);

}  // namespace zk
