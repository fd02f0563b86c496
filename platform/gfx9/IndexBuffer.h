#pragma once
// Index buffers live beside vertex buffers (both are Buffers).
#include "platform/gfx9/VertexBuffer.h"
