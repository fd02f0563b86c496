#pragma once
// Log lines of the gfx9 layer go to the kernel logger, prefixed "gfx9: ".

#include "ZarnelKernel/Source/Utilities/Logger.h"

#define GFX9_LOG_ERROR(...) ZK_LOG_ERROR(0, "gfx9: " __VA_ARGS__)
#define GFX9_LOG_WARNING(...) ZK_LOG_WARNING(0, "gfx9: " __VA_ARGS__)
#define GFX9_LOG_MESSAGE(...) ZK_LOG_MESSAGE(0, "gfx9: " __VA_ARGS__)
