#include "Audio/Source/Audio2/AudioSystem.h"

#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"

#include <cstdio>

namespace zk {

std::string cAudioSystem::WriteCrashReport(const FaultRecord& fault) {
    char name[64];
    int counter = 0;
    for (;; ++counter) {
        std::snprintf(name, sizeof(name), "./Out/AudioCrash%03d.txt", counter);
        FILE* existing = std::fopen(name, "r");
        if (!existing) break;
        std::fclose(existing);
    }
    CallStackContext context;
    context.frames = fault.frames;
    context.frameCount = fault.frameCount;
    context.firstIsFault = true;
    const std::string text = GetCallStackText(CallStackKindAll, 0, &context);
    // The debugger output of this platform.
    std::fputs(text.c_str(), stderr);
    if (FILE* report = std::fopen(name, "w")) {
        std::fputs("\n\n", report);
        std::fputs(text.c_str(), report);
        std::fclose(report);
    }
    return text;
}

}  // namespace zk
