#pragma once
// The game-wide settings store filled from "game.json": URLs, switches, lists
// and texts that may differ per language. Game data refer to its keys with
// the prefix "json:". Values keep one of three kinds once stored: a text, an
// object of lower-case keys with text values (one text per language code, as
// a rule), or an array of texts and such objects.

#include <memory>
#include <string>

namespace zk {

class IJSONManager {
public:
    virtual ~IJSONManager() = default;
    // False when the key is missing (or names an empty object). An object
    // answers its entry for the current language, else its first entry in
    // key order; out receives the chosen value's text form.
    virtual bool GetValue(const std::string& key, std::string& out) = 0;
    // The same choice as a text; empty when missing or not a text. The
    // reference stays valid until the store changes.
    virtual const std::string& GetString(const std::string& key) = 0;
    // Elements of an array value, else 0.
    virtual int GetArraySize(const std::string& key) = 0;
    // The text under the lower-cased field of the object at index of an
    // array value; empty in every other case.
    virtual const std::string& GetArrayItem(const std::string& key, int index, const std::string& field) = 0;
    // Whether the element at index of an array value is an object (false
    // for a missing key, a value that is no array and an index outside it).
    virtual bool IsArrayItemObject(const std::string& key, int index) = 0;
    // Merges a JSON text: its top-level keys replace the stored ones whole.
    // A malformed text changes nothing (logged).
    virtual void InsertJsonData(const std::string& text) = 0;
};

class CJSONManager : public IJSONManager {
public:
    // Reads "game.json" from the executable's folder.
    CJSONManager();
    // Reads the given file instead (a path as the kernel's file layer takes it).
    explicit CJSONManager(const std::string& path);
    ~CJSONManager() override;
    CJSONManager(const CJSONManager&) = delete;
    CJSONManager& operator=(const CJSONManager&) = delete;

    bool GetValue(const std::string& key, std::string& out) override;
    const std::string& GetString(const std::string& key) override;
    int GetArraySize(const std::string& key) override;
    const std::string& GetArrayItem(const std::string& key, int index, const std::string& field) override;
    bool IsArrayItemObject(const std::string& key, int index) override;
    void InsertJsonData(const std::string& text) override;

    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace zk
