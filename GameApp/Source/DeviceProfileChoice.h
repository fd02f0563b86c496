#pragma once
// The built-in device profile the host configures the engine for, chosen by
// the primary screen's height in pixels.

namespace GameApp {

// "windows_1080p" from 1080 lines, "windows_900p" from 900, else "windows".
const char* ChooseDeviceProfile(int screenHeight);

}  // namespace GameApp
