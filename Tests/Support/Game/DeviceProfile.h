#pragma once
// Chooses a built-in device profile as the engine root does at start-up
// (kept apart: the profile's display-mode record and the renderer's share a
// name).

namespace projecttest {

// False when no built-in profile has the name.
bool UseDeviceProfile(const char* name);
void ClearDeviceProfile();

}  // namespace projecttest
