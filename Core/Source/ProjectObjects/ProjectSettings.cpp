#include "Core/Source/ProjectObjects/ProjectSettings.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <iterator>

namespace zk {

std::string Credentials::ToString(int32_t type) {
    static const char* const kNames[] = {"None",  "GameCenter",      "Facebook", "GameCircle",
                                         "Steam", "GooglePlayGames", "XboxOne"};
    if (type >= 0 && type < static_cast<int32_t>(std::size(kNames))) return kNames[type];
    LogError(__FILE__, __LINE__, "zk::Credentials::ToString", 0, "Credentials::ToString: '%d' is not valid identifier.",
             static_cast<int>(type));
    return kNames[0];
}

}  // namespace zk
