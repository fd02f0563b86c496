#include "platform/gfx9/Result.h"

namespace plat::gfx9 {

const char* ResultName(Result r) {
    switch (r) {
        case Result::Ok:
            return "OK";
        case Result::False:
            return "FALSE";
        case Result::DeviceLost:
            return "DEVICELOST";
        case Result::DeviceNotReset:
            return "DEVICENOTRESET";
        case Result::NotAvailable:
            return "NOTAVAILABLE";
        case Result::OutOfVideoMemory:
            return "OUTOFVIDEOMEMORY";
        case Result::InvalidCall:
            return "INVALIDCALL";
    }
    return "UNKNOWN";
}

}  // namespace plat::gfx9
