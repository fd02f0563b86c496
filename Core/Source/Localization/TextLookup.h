#pragma once
// Display texts by key: "json:" keys from the JSON store, every other key
// from the locale dictionaries. Without the service needed the key itself
// is the text and the answer false.

#include <cstddef>
#include <string>

namespace zk {

bool LookupTextN(const char* key, size_t length, std::string& out);
bool LookupText(const char* key, std::string& out);
bool LookupTextForKey(const std::string& key, std::string& out);

}  // namespace zk
