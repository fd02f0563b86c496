#pragma once
// Hooks between the core and the renderer library, which the core does not
// link: the program that links both installs them once, before the root
// starts.

namespace GameApp {

void InstallRendererHooks();

}  // namespace GameApp
