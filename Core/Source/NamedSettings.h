#pragma once
// The engine root's named flags (duplicates kept) and named values, which
// nothing in the engine reads. The root delegates them to it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zk {

class CNamedSettings {
public:
    void AddFlag(const char* text) { m_Flags.emplace_back(text ? text : ""); }
    bool HasFlag(const std::string& text) const;
    // An empty name or the value 0 stores nothing.
    void SetValue(const std::string& name, int32_t value);
    // 0 when none is stored.
    int32_t GetValue(const std::string& name) const;

private:
    std::vector<std::string> m_Flags;
    std::map<std::string, int32_t> m_Values;
};

}  // namespace zk
