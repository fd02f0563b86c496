#pragma once
// The private kernel copy's stores, behind plain functions: compiled against
// the zkprv copy and called from a translation unit that sees only zk.

#include <string>

namespace private_store {

// Registers a private-copy host (company "OrreryWorks", game "ZarnelTest",
// application "promo-client"), or none for an empty company.
void SetHost(bool registered);
// Opens and holds the private copy's default store and a store at the path;
// false when either fails.
bool OpenAndHold(const std::string& extraPath);
// The path of the private copy's default store.
std::string DefaultStorePath();
// Through the held default store.
void WriteInt(const char* section, const char* name, int value);
int ReadInt(const char* section, const char* name, int defaultValue);
// Lets go of every store this side holds.
void ReleaseAll();
// The private copy's count of initialised stores.
int StoreCount();
// Opens the path in the private copy, writes and reads a value, and lets go;
// true when the value came back.
bool RoundTrip(const std::string& path, int value);

}  // namespace private_store
