#pragma once
// The developer console's renderer commands: one line of words, compared
// case-insensitively; the answer is the switch's result for "switch" and
// false for everything else.

#include <string>

namespace zk {

class CGfxRenderer;

class CGfxConsoleCommands {
public:
    explicit CGfxConsoleCommands(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    bool Execute(const std::string& command);

private:
    void ToggleVSync();

    CGfxRenderer& m_Renderer;
};

}  // namespace zk
