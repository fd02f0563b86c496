#include "NewRenderer/Source/Interfaces/Facade/GfxConsoleCommands.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace zk {
namespace {

constexpr uint32_t kCommandFrameChartFlag = 2;

// Words at every space after the leading ones: two spaces give an empty word,
// a trailing space an empty last word.
std::vector<std::string> SplitCommand(const std::string& command) {
    size_t start = 0;
    while (start < command.size() && command[start] == ' ') ++start;
    std::vector<std::string> words;
    if (start == command.size()) return words;
    std::string word;
    for (size_t i = start; i < command.size(); ++i) {
        if (command[i] == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(char(std::tolower(static_cast<unsigned char>(command[i]))));
        }
    }
    words.push_back(word);
    return words;
}

// The back end a "switch" word names; false for any other word.
bool BackEndType(const std::string& word, int& type) {
    static const std::pair<const char*, int> kWords[] = {
        {"gl", kRendererOpenGl},      {"dx9", kRendererDirectX9}, {"dx10", kRendererDirectX10},
        {"dx11", kRendererDirectX11}, {"null", kRendererNull},    {"glsl", kRendererOpenGlShader},
    };
    for (const auto& [name, value] : kWords)
        if (word == name) {
            type = value;
            return true;
        }
    return false;
}

// The leading decimal number of the word (sign, digits, fraction, exponent);
// 0 when it starts with none. Hexadecimal and "inf" are not numbers here.
float LeadingDecimal(const std::string& word) {
    size_t end = 0;
    const auto digits = [&] {
        const size_t start = end;
        while (end < word.size() && std::isdigit(static_cast<unsigned char>(word[end]))) ++end;
        return end > start;
    };
    if (end < word.size() && (word[end] == '+' || word[end] == '-')) ++end;
    bool any = digits();
    if (end < word.size() && word[end] == '.') {
        ++end;
        any = digits() || any;
    }
    if (!any) return 0.0f;
    if (end < word.size() && (word[end] == 'e' || word[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-')) ++exponent;
        if (exponent < word.size() && std::isdigit(static_cast<unsigned char>(word[exponent]))) {
            end = exponent;
            digits();
        }
    }
    // Only the scanned prefix is converted: "0x5" is 0 followed by letters.
    return std::strtof(word.substr(0, end).c_str(), nullptr);
}

void SetCommitMode(uint32_t clear, uint32_t set, const char* message) {
    ClearCommitFlags(clear);
    SetCommitFlags(set);
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::ExecuteCommand", 0, "%s", message);
}

}  // namespace

bool CGfxConsoleCommands::Execute(const std::string& command) {
    const std::vector<std::string> words = SplitCommand(command);
    if (words.empty()) return false;
    const std::string& verb = words[0];
    if (verb == "switch" && words.size() >= 2) {
        int type = 0;
        return BackEndType(words[1], type) && m_Renderer.SwitchRenderer(type);
    }
    if (verb == "fpschart") {
        m_Renderer.ToggleDebugFlags(kCommandFrameChartFlag);
        return false;
    }
    if (verb == "vsync" && m_Renderer.GetLowLevel()) {
        ToggleVSync();
        return false;
    }
    if (verb == "disable") {
        m_Renderer.DisableRenderer();
        return false;
    }
    if (verb == "enable") {
        m_Renderer.EnableRenderer();
        return false;
    }
    if (verb == "logtextures") {
        if (const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel()) lowLevel->LogTextures();
        return false;
    }
    if (verb == "gamma" && words.size() >= 2) {
        m_Renderer.GetSettings().SetGamma(std::clamp(LeadingDecimal(words[1]), 0.0f, 10.0f));
        return false;
    }
    if (verb == "force_vb_commit_1") SetCommitMode(0x2, 0x1, "Forced VB commit to 'true'");
    if (verb == "force_vb_commit_0") SetCommitMode(0x1, 0x2, "Forced VB commit to 'false'");
    if (verb == "force_ib_commit_1") SetCommitMode(0x8, 0x4, "Forced IB commit to 'true'");
    if (verb == "force_ib_commit_0") SetCommitMode(0x4, 0x8, "Forced IB commit to 'false'");
    return false;
}

// The device's own switch, not the facade's setting.
void CGfxConsoleCommands::ToggleVSync() {
    IRenderer& lowLevel = *m_Renderer.GetLowLevel();
    const bool was = lowLevel.IsVSyncEnabled();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::ExecuteCommand", "Switching vsync from %s to %s",
                was ? "enabled" : "disabled", was ? "disabled" : "enabled");
    lowLevel.SetVSync(!was);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::ExecuteCommand", "Switch %s",
                lowLevel.IsVSyncEnabled() != was ? "succesfull" : "failed");
}

}  // namespace zk
