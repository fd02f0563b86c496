#pragma once
// The seam between the engine core and the renderer module. The core does not
// link the renderer: the renderer module registers its creation function at
// start-up, and the engine root creates the renderer through it. With no
// renderer module linked there is no renderer and GetRenderer answers empty.

#include <memory>
#include <string>

namespace zk {

class IGfxRenderer;
class IHost;
class IMorl;

// Creates and initialises the renderer facade; empty on failure. The flag is
// passed through and ignored by the renderer.
using RendererCreateFunction = std::shared_ptr<IGfxRenderer> (*)(IHost* host, IMorl* root, int type, bool flag);

void SetRendererFactory(RendererCreateFunction function);
RendererCreateFunction GetRendererFactory();

// The renderer type number for the option "RendererType": "Direct3D11" 7,
// "Direct3D10" 6, "Direct3D9" 0, "Direct3D8" 2, "OpenGL" 1, "OpenGLSL" 5,
// "Null" -1; any other text, or no option (null), 3.
int RendererTypeFromOption(const std::string* option);

// Start-up: reads the option from the option store, creates the renderer
// through the registered function and keeps it. False (logged) when no
// function is registered or creation failed; the engine then runs without a
// renderer.
bool CreateRenderer(IHost* host, IMorl* root);
// Shut-down: finalises the renderer and drops it.
void ReleaseRenderer();

}  // namespace zk
