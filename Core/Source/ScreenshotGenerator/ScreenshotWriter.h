#pragma once
// Writes what the renderer's main window shows as a PNG picture.

#include <string>

namespace zk {

// folder + "/screenshot_" + index in three digits + ".png"; the folder is
// made when missing. The path written, or empty on failure (logged).
std::string WriteScreenshot(const std::string& folder, int index);

}  // namespace zk
