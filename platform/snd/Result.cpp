#include "platform/snd/Types.h"

namespace plat::snd {

const char* ResultName(Result result) {
    switch (result) {
        case Result::Ok:
            return "Ok";
        case Result::InvalidCall:
            return "InvalidCall";
        case Result::OutOfMemory:
            return "OutOfMemory";
        case Result::ControlUnavailable:
            return "ControlUnavailable";
        case Result::NoDriver:
            return "NoDriver";
    }
    return "Unknown";
}

}  // namespace plat::snd
