// The renderer's log: every renderer message carries the "Renderer: " prefix
// and goes to the kernel logger at the kind its renderer level maps to.

#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdarg>
#include <string>

namespace zk {

void RendererLog(int level, const char* file, int line, const char* function, const char* format, ...) {
    if (level < 0 || level > 4) return;
    va_list arguments;
    va_start(arguments, format);
    const std::string message = StringFormatV(format, arguments);
    va_end(arguments);

    switch (level) {
        case 0:
            LogTrace(file, line, function, 0, "Renderer: %s", message.c_str());
            break;
        case 1:
            LogMessage(file, line, function, 0, "Renderer: %s", message.c_str());
            break;
        case 2:
            LogWarning(file, line, function, 0, "Renderer: %s", message.c_str());
            break;
        default:
            LogError(file, line, function, 0, "Renderer: %s", message.c_str());
            break;
    }
}

void IRenderer::SetGlErrorHandlingLevel(int) {
    LogWarning(__FILE__, __LINE__, "IRenderer::SetGlErrorHandlingLevel", 0,
               "Zarnel is compiled without OpenGl - setting error handling level will have no effect");
}

}  // namespace zk
