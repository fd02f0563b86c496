#pragma once
// Result codes of the gfx9 layer: zero and positive values are successes,
// negative values are failures.

#include <cstdint>

namespace plat::gfx9 {

enum class Result : std::int32_t {
    Ok = 0,
    False = 1,
    DeviceLost = -1,
    DeviceNotReset = -2,
    NotAvailable = -3,
    OutOfVideoMemory = -4,
    InvalidCall = -5,
};

constexpr bool Succeeded(Result r) { return static_cast<std::int32_t>(r) >= 0; }
constexpr bool Failed(Result r) { return static_cast<std::int32_t>(r) < 0; }

// "OK", "FALSE", "DEVICELOST", "DEVICENOTRESET", "NOTAVAILABLE",
// "OUTOFVIDEOMEMORY", "INVALIDCALL"; "UNKNOWN" for any other value.
const char* ResultName(Result r);

}  // namespace plat::gfx9
