#include "GameApp/Source/DeviceProfileChoice.h"

namespace GameApp {

const char* ChooseDeviceProfile(int screenHeight) {
    if (screenHeight >= 1080) return "windows_1080p";
    if (screenHeight >= 900) return "windows_900p";
    return "windows";
}

}  // namespace GameApp
