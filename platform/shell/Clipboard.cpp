#include "platform/shell/Clipboard.h"

#include "platform/shell/ShellInternal.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace plat::shell::Clipboard {

std::optional<std::string> GetText() {
    if (!internal::EnsureVideo() || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string result(text);
    SDL_free(text);
    return result;
}

bool SetText(const std::string& text) {
    if (!internal::EnsureVideo()) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        zk::LogWarning(__FILE__, __LINE__, "plat::shell::Clipboard::SetText", 0, "The clipboard refused the text: %s",
                       SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace plat::shell::Clipboard
