#pragma once
// The engine's locale system replaced by a fresh one that read a dictionary
// of the game folder, for as long as the object lives; the system before
// comes back when it goes.

#include <memory>
#include <string>

namespace zk {
class ILocaleSystem;
}  // namespace zk

namespace projecttest {

class DictionaryLocale {
public:
    DictionaryLocale() = default;
    ~DictionaryLocale();
    DictionaryLocale(const DictionaryLocale&) = delete;
    DictionaryLocale& operator=(const DictionaryLocale&) = delete;

    // A fresh locale system reads the dictionary file (a path of the game's
    // file system) and becomes the engine's.
    void Load(const std::string& file = "text.xml");

private:
    bool m_Replaced = false;
    std::shared_ptr<zk::ILocaleSystem> m_Previous;
};

}  // namespace projecttest
