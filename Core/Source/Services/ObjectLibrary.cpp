#include "Core/Source/Services/ObjectLibrary.h"

#include <mutex>

namespace zk {
namespace {

// A library built into the program has no module of its own (handle 0).
struct SLibraryEntry {
    void* module = nullptr;
    std::shared_ptr<IObjectLibrary> library;
};

std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

std::vector<SLibraryEntry>& Libraries() {
    static std::vector<SLibraryEntry> libraries;
    return libraries;
}

}  // namespace

std::vector<std::shared_ptr<IObjectLibrary>> GetLoadedObjectLibraries() {
    std::lock_guard<std::mutex> lock(LibraryLock());
    std::vector<std::shared_ptr<IObjectLibrary>> libraries;
    for (const SLibraryEntry& entry : Libraries()) libraries.push_back(entry.library);
    return libraries;
}

void AddLoadedObjectLibrary(const std::shared_ptr<IObjectLibrary>& library) {
    std::lock_guard<std::mutex> lock(LibraryLock());
    Libraries().push_back({nullptr, library});
}

void UnloadObjectLibraries() {
    for (;;) {
        SLibraryEntry entry;
        {
            std::lock_guard<std::mutex> lock(LibraryLock());
            if (Libraries().empty()) return;
            entry = std::move(Libraries().back());
            Libraries().pop_back();
        }
        // Released outside the lock: a library's destructor may log or ask
        // for services. Built-in libraries have no module to free.
        entry.library.reset();
    }
}

}  // namespace zk
