// The root's slots for the text and data services. Installing and reading
// happen on the main thread at start-up and shut-down, but background loads
// may read a slot meanwhile, so each access holds a lock.

#include "Core/Source/Morl.h"

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"

#include <mutex>

namespace zk {

namespace {

std::mutex g_slotsLock;

struct SServiceSlots {
    std::shared_ptr<IJSONManager> json;
    std::shared_ptr<ILocaleSystem> locale;
    std::shared_ptr<ICurveManager> curves;
    std::shared_ptr<IIOManager> io;
    std::string deviceDictionaries;
    SMultiLanguageDictionaries multiLanguage;
};

SServiceSlots& Slots() {
    static SServiceSlots slots;
    return slots;
}

template <typename T>
std::shared_ptr<T> Read(std::shared_ptr<T> SServiceSlots::*slot) {
    std::lock_guard<std::mutex> lock(g_slotsLock);
    return Slots().*slot;
}

template <typename T>
void Write(std::shared_ptr<T> SServiceSlots::*slot, const std::shared_ptr<T>& service) {
    std::shared_ptr<T> previous;
    {
        std::lock_guard<std::mutex> lock(g_slotsLock);
        previous = std::move(Slots().*slot);
        Slots().*slot = service;
    }
    // The old service is released outside the lock: its destructor may ask
    // for other services.
    previous.reset();
}

}  // namespace

std::shared_ptr<IJSONManager> GetJSONManager() { return Read(&SServiceSlots::json); }
std::shared_ptr<ILocaleSystem> GetLocaleSystem() { return Read(&SServiceSlots::locale); }
std::shared_ptr<ICurveManager> GetCurveManager() { return Read(&SServiceSlots::curves); }
std::shared_ptr<IIOManager> GetIOManager() { return Read(&SServiceSlots::io); }

void SetJSONManager(const std::shared_ptr<IJSONManager>& service) { Write(&SServiceSlots::json, service); }
void SetLocaleSystem(const std::shared_ptr<ILocaleSystem>& service) { Write(&SServiceSlots::locale, service); }
void SetCurveManager(const std::shared_ptr<ICurveManager>& service) { Write(&SServiceSlots::curves, service); }
void SetIOManager(const std::shared_ptr<IIOManager>& service) { Write(&SServiceSlots::io, service); }

std::shared_ptr<IMorlImageParser> CreateImageParser() { return std::make_shared<CMorlImageParser>(); }

std::string GetDeviceDictionaries() {
    std::lock_guard<std::mutex> lock(g_slotsLock);
    return Slots().deviceDictionaries;
}

void SetDeviceDictionaries(const std::string& list) {
    std::lock_guard<std::mutex> lock(g_slotsLock);
    Slots().deviceDictionaries = list;
}

SMultiLanguageDictionaries GetMultiLanguageDictionaries() {
    std::lock_guard<std::mutex> lock(g_slotsLock);
    return Slots().multiLanguage;
}

void SetMultiLanguageDictionaries(const SMultiLanguageDictionaries& setting) {
    std::lock_guard<std::mutex> lock(g_slotsLock);
    Slots().multiLanguage = setting;
}

std::string GetLanguage() {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    return fileSystem ? fileSystem->GetLanguage() : std::string();
}

}  // namespace zk
