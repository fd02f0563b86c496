// Prints the private copy's unique identifiers, as a game run without a
// host would get them: "<application id> <device id>".
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#include <cstdio>

int main() {
    const std::string application = zkprv::GetUniqueApplicationId();
    const std::string device = zkprv::GetUniqueDeviceId();
    std::printf("%s %s\n", application.c_str(), device.c_str());
    return application.empty() || device.empty() ? 1 : 0;
}
