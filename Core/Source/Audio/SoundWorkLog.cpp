#include "Core/Source/Audio/SoundWorkLog.h"

#include "Core/Source/Audio/SoundManager.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zk {

std::string SoundFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        std::vector<char> buffer(size_t(size) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), size_t(size));
    }
    va_end(args);
    return out;
}

void SoundWorkLog::Write(int16_t id, uint16_t depth, bool error, const void* owner, const std::string& message) {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return;
    const std::string line = SoundFormat("[%d,%d]%*c ", int(id), int(depth), int(depth) * 2, ' ') + message;
    if (manager->m_LogSoundWork) {
        const std::string text =
            owner ? SoundFormat("0x%08X - %s", unsigned(reinterpret_cast<uintptr_t>(owner)), line.c_str()) : line;
        if (error)
            LogError(__FILE__, __LINE__, "zk::SoundWork", 0, "%s", text.c_str());
        else
            LogMessage(__FILE__, __LINE__, "zk::SoundWork", 0, "%s", text.c_str());
    }
    manager->WriteDebugLine((error ? "E:" : "I:") + line);
}

void SoundWorkLog::Debug(const std::string& line) {
    if (std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance()) manager->WriteDebugLine(line);
}

}  // namespace zk
