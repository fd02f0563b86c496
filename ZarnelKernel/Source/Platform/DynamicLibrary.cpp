#include "ZarnelKernel/Source/Platform/DynamicLibrary.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <dlfcn.h>

namespace ZK_NS {

DynamicLibraryHandle LoadDynamicLibrary(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath[0] != '/') {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::LoadDynamicLibrary", 0,
                 "Refused to load \"%s\": libraries are loaded by absolute path only.", absolutePath.c_str());
        return nullptr;
    }
    return dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetDynamicLibraryFunction(DynamicLibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    return dlsym(library, name);
}

void FreeDynamicLibrary(DynamicLibraryHandle library) {
    if (library) dlclose(library);
}

}  // namespace ZK_NS
