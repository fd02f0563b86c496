#pragma once
// A modal message box with an OK button, shown by the kernel's message box:
// only in an interactive session. Headless (ZARNEL_HEADLESS set, no display,
// or the offscreen or dummy video driver) it is logged and returns at once,
// so nothing ever waits for a click there.

#include <string>

namespace plat::shell {

enum class MessageBoxIcon { Error, Information };

void ShowMessageBox(MessageBoxIcon icon, const std::string& caption, const std::string& text);

}  // namespace plat::shell
