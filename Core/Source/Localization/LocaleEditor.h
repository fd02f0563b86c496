#pragma once
// Dictionary files are spreadsheets saved as XML (SpreadsheetML, in the form
// of either of two office suites): each row holds a key in its first cell
// and the text in its second. The editor reads such files into key-to-text
// maps, writes maps back as workbooks ("dumps") and edits the locale
// system's dictionary. Every locale system owns one editor.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <map>
#include <memory>
#include <string>

namespace zk {

class CLocaleSystem;
class CXMLSaxReader;

using LocaleTextMap = std::map<std::string, std::string>;

class ILocaleEditor {
public:
    virtual ~ILocaleEditor() = default;
    // The path of the first dictionary file that ever loaded.
    virtual const std::string& GetDictionaryPath() = 0;
    virtual void ClearDictionary() = 0;
    // Run-time keys: a key a dictionary file defined is left alone.
    virtual void AddCustomKey(const std::string& key, const std::string& text) = 0;
    virtual void RemoveCustomKey(const std::string& key) = 0;
    virtual bool IsCustomKey(const std::string& key) = 0;
    // Creates or replaces the entry (a custom mark stays).
    virtual void SetKey(const std::string& key, const std::string& text) = 0;
    virtual bool Translate(const std::string& key, std::string& out) = 0;
    virtual std::string Translate(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void ReplaceDictionary(const LocaleTextMap& map) = 0;
    // Every key with its expanded text.
    virtual void GetExpandedTexts(LocaleTextMap& map) = 0;
    // Reads a dictionary file through the file system. On failure the map
    // may hold what was read before the fault.
    virtual bool LoadDictionaryFromXml(const std::string& path, LocaleTextMap& map) = 0;
    // Writes the map as a workbook to folder + name; false when the file
    // cannot be opened or the folder is refused.
    virtual bool WriteDictionaryDump(const std::string& name, const std::string& folder, const LocaleTextMap& map) = 0;
};

class CLocaleEditor : public ILocaleEditor {
public:
    enum class EWorkbookForm { Excel, OpenOffice };

    bool Initialize(const std::shared_ptr<CLocaleEditor>& self, const std::shared_ptr<CLocaleSystem>& system);

    const std::string& GetDictionaryPath() override;
    void ClearDictionary() override;
    void AddCustomKey(const std::string& key, const std::string& text) override;
    void RemoveCustomKey(const std::string& key) override;
    bool IsCustomKey(const std::string& key) override;
    void SetKey(const std::string& key, const std::string& text) override;
    bool Translate(const std::string& key, std::string& out) override;
    std::string Translate(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    void ReplaceDictionary(const LocaleTextMap& map) override;
    void GetExpandedTexts(LocaleTextMap& map) override;
    bool LoadDictionaryFromXml(const std::string& path, LocaleTextMap& map) override;
    bool WriteDictionaryDump(const std::string& name, const std::string& folder, const LocaleTextMap& map) override;

    // The same reading from an open reader; path names the file in messages.
    bool LoadDictionaryFromReader(const std::shared_ptr<IStreamReader>& reader, const std::string& path,
                                  LocaleTextMap& map);
    // One workbook form; answers whether workbook, worksheet and table were
    // whole.
    static bool ReadWorkbook(const std::shared_ptr<IStreamReader>& reader, LocaleTextMap& map, EWorkbookForm form);
    // Resolves the entities dictionary texts may hold.
    static void DecodeXmlText(const std::string& in, std::string& out);
    static std::string EncodeXmlText(const std::string& in);
    // The workbook text a dump holds.
    static std::string BuildDump(const LocaleTextMap& map);

private:
    std::weak_ptr<CLocaleEditor> m_Self;
    std::weak_ptr<CLocaleSystem> m_System;
};

// Makes the editor of a locale system; empty (logged) without a system.
std::shared_ptr<ILocaleEditor> CreateLocaleEditor(const std::shared_ptr<CLocaleSystem>& system);

}  // namespace zk
