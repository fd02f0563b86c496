#pragma once
// picojson for the engine: its type checks end the process instead of
// throwing (the engine is built without exception handling paths, and every
// access here is checked first).

#include <cstdlib>

#ifndef PICOJSON_ASSERT
#define PICOJSON_ASSERT(e)      \
    do {                        \
        if (!(e)) std::abort(); \
    } while (0)
#endif

#include <picojson.h>
