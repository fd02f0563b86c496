#pragma once
// The filters' reading of game.json switches: a key is read through the
// engine root's JSON store as text and counts as on for "1" or "true" in any
// ASCII case; a missing key (or one with an empty text) and every other
// text count as off.

#include <string>

namespace zk {

class CHierarchyObject;

// The switch under the key; off when the store or the key is missing.
bool ReadGameJsonSwitch(const CHierarchyObject& object, const std::string& key);

}  // namespace zk
