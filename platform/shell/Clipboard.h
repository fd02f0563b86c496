#pragma once
// The system clipboard's text (UTF-8). Needs the video subsystem, which the
// first call starts.

#include <optional>
#include <string>

namespace plat::shell::Clipboard {

// None when the clipboard holds no text or cannot be read.
std::optional<std::string> GetText();
bool SetText(const std::string& text);

}  // namespace plat::shell::Clipboard
