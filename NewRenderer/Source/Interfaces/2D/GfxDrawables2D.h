#pragma once
// Interfaces of the flat drawables the facade's factories hand out. Each
// carries the operations of IGfxObject2D; the operations of its own are
// declared with its drawable class.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

namespace zk {

class IGfxText2D : public virtual IGfxObject2D {};
class IGfxWideImage2D : public virtual IGfxObject2D {};
class IGfxCustom2D : public virtual IGfxObject2D {};
class IGfxShaderCustom2D : public virtual IGfxObject2D {};
class IGfxAnimatedCustom2D : public virtual IGfxObject2D {};
class IGfxParticleEmitter2D : public virtual IGfxObject2D {};

}  // namespace zk
