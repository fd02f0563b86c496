#pragma once
// Platform operations that reach into the kernel's other services: deleting a
// file wherever it lives, the user's language, opening a web or mail link,
// and (private copy) the persistent identifiers, the network test and the
// link opener that asks the host first.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>
#include <vector>

namespace ZK_NS {

// Deletes the file an engine path names. "http:" paths go to the registered
// storage (false without one). Other paths are resolved beside the
// executable or in the data folder ("program_data:"); paths with any other
// location prefix name no disk file and give false. The private copy first
// deletes the Steam cloud file of a "cloud:" path when the Steam bridge runs.
bool DeleteFile(const std::string& path);

// Replaces the list with the user's interface language as one engine code
// ("en", "de", "pp", "zt" ...). The private copy prefers the game's
// languages on Steam, the user's current one first, when Steam runs.
void GetPreferredLanguages(std::vector<std::string>& list);

// Opens an http, https or mailto link with the desktop's opener; any other
// link is refused and logged. On success the host's window is minimised so
// the browser or mail program comes to the front. The private copy opens web
// pages in the Steam overlay when it runs (the window then stays).
bool OpenUrl(const std::string& url);

#if ZK_PRIVATE_COPY
// Identifiers that stay the same for as long as the default key-value store
// lives: the host's own when it has one, else 32 upper-case hexadecimal
// digits made once and kept in the store. Empty when neither can give one.
std::string GetUniqueApplicationId();
std::string GetUniqueDeviceId();

// The network status service's answer; without one the host's own test;
// true when there is neither.
bool IsNetworkAvailable();

// Offers the link to the host's opener first and falls back to OpenUrl.
bool OpenUrlExternal(const std::string& url, bool flag);
#endif

}  // namespace ZK_NS
