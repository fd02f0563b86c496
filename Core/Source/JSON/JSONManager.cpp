// The store keeps every value in a normalised form on insertion, so that the
// getters only choose between a text, a per-language object and an array.

#include "Core/Source/JSON/JSONManager.h"

#include "Core/Source/JSON/PicoJson.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <map>

namespace zk {

namespace {

const std::string kJSONManagerEmptyText;

// Every value becomes its text form; nested arrays and objects become
// "array" and "object". Keys are lower-cased; of two keys that differ only
// in case the later one in byte order wins.
picojson::value NormaliseObject(const picojson::object& source) {
    picojson::object result;
    for (const auto& [key, value] : source) result[ToLower(key)] = picojson::value(value.to_str());
    return picojson::value(result);
}

// picojson's parse context bounded by the input nesting limit. picojson's
// own counts arrays only (objects nest without end and run the stack out)
// and does not say why it stopped; this one counts both and remembers when
// the limit stopped it.
class CJsonNestingContext {
public:
    CJsonNestingContext(picojson::value* out, size_t levelsLeft, bool& tooDeep)
        : m_Out(out), m_LevelsLeft(levelsLeft), m_TooDeep(tooDeep) {}
    CJsonNestingContext(const CJsonNestingContext&) = delete;
    CJsonNestingContext& operator=(const CJsonNestingContext&) = delete;

    bool set_null() {
        *m_Out = picojson::value();
        return true;
    }
    bool set_bool(bool b) {
        *m_Out = picojson::value(b);
        return true;
    }
#ifdef PICOJSON_USE_INT64
    bool set_int64(int64_t i) {
        *m_Out = picojson::value(i);
        return true;
    }
#endif
    bool set_number(double f) {
        *m_Out = picojson::value(f);
        return true;
    }
    template <typename Iter>
    bool parse_string(picojson::input<Iter>& in) {
        *m_Out = picojson::value(picojson::string_type, false);
        return picojson::_parse_string(m_Out->get<std::string>(), in);
    }
    bool parse_array_start() { return Enter(picojson::value(picojson::array_type, false)); }
    template <typename Iter>
    bool parse_array_item(picojson::input<Iter>& in, size_t) {
        picojson::array& items = m_Out->get<picojson::array>();
        items.push_back(picojson::value());
        CJsonNestingContext inner(&items.back(), m_LevelsLeft, m_TooDeep);
        return picojson::_parse(inner, in);
    }
    bool parse_array_stop(size_t) { return Leave(); }
    bool parse_object_start() { return Enter(picojson::value(picojson::object_type, false)); }
    template <typename Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key) {
        CJsonNestingContext inner(&m_Out->get<picojson::object>()[key], m_LevelsLeft, m_TooDeep);
        return picojson::_parse(inner, in);
    }
    bool parse_object_stop() { return Leave(); }

private:
    bool Enter(picojson::value container) {
        if (m_LevelsLeft == 0) {
            m_TooDeep = true;
            return false;
        }
        --m_LevelsLeft;
        *m_Out = std::move(container);
        return true;
    }
    bool Leave() {
        ++m_LevelsLeft;
        return true;
    }

    picojson::value* m_Out;
    size_t m_LevelsLeft;
    bool& m_TooDeep;
};

picojson::value NormaliseTopLevel(const picojson::value& value) {
    if (value.is<picojson::array>()) {
        picojson::array items;
        for (const picojson::value& item : value.get<picojson::array>()) {
            if (item.is<picojson::object>())
                items.push_back(NormaliseObject(item.get<picojson::object>()));
            else
                items.push_back(picojson::value(item.to_str()));
        }
        return picojson::value(items);
    }
    if (value.is<picojson::object>()) return NormaliseObject(value.get<picojson::object>());
    return picojson::value(value.to_str());
}

}  // namespace

struct CJSONManager::Impl {
    std::map<std::string, picojson::value> values;
    std::string language;
    std::string languageKey;

    const std::string& CurrentLanguageKey() {
        std::string current = GetLanguage();
        if (current != language) {
            language = current;
            languageKey = ToLower(current);
        }
        return languageKey;
    }

    // The value a key stands for now: an object gives its entry for the
    // current language, else its first entry; null when there is none.
    const picojson::value* Choose(const std::string& key) {
        auto found = values.find(key);
        if (found == values.end()) return nullptr;
        const picojson::value& value = found->second;
        if (!value.is<picojson::object>()) return &value;
        const picojson::object& entries = value.get<picojson::object>();
        if (entries.empty()) return nullptr;
        auto entry = entries.find(CurrentLanguageKey());
        return entry != entries.end() ? &entry->second : &entries.begin()->second;
    }

    bool Merge(const std::string& text, std::string& reason) {
        picojson::value root;
        std::string error;
        bool tooDeep = false;
        CJsonNestingContext context(&root, GetInputNestingLimit(), tooDeep);
        picojson::_parse(context, text.begin(), text.end(), &error);
        if (tooDeep) {
            reason = NestingTooDeepText("values");
            return false;
        }
        if (!error.empty()) {
            reason = error;
            return false;
        }
        if (!root.is<picojson::object>()) {
            reason = "Root element must be an object.";
            return false;
        }
        for (const auto& [key, value] : root.get<picojson::object>()) values[key] = NormaliseTopLevel(value);
        return true;
    }

    void InsertFile(const std::string& path) {
        std::shared_ptr<IStream> stream = FileStream::OpenRead(path, FileLocationExecutable, FileBufferingAuto);
        if (!stream) {
            LogError(__FILE__, __LINE__, "zk::CJSONManager::Impl::InsertFile", 0,
                     "JSONManager: Failed to open \"%s\" JSON file.", path.c_str());
            return;
        }
        std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, true);
        if (!reader) {
            LogError(__FILE__, __LINE__, "zk::CJSONManager::Impl::InsertFile", 0,
                     "JSONManager: Failed to creater reader for \"%s\" JSON file.", path.c_str());
            return;
        }
        std::string reason;
        if (!Merge(reader->ReadAll(), reason))
            LogError(__FILE__, __LINE__, "zk::CJSONManager::Impl::InsertFile", 0,
                     "JSONManager: Failed to parse \"%s\" JSON file with error: %s", path.c_str(), reason.c_str());
    }
};

CJSONManager::CJSONManager() : CJSONManager(std::string("game.json")) {}

CJSONManager::CJSONManager(const std::string& path) : m_Impl(std::make_unique<Impl>()) { m_Impl->InsertFile(path); }

CJSONManager::~CJSONManager() = default;

bool CJSONManager::GetValue(const std::string& key, std::string& out) {
    const picojson::value* value = m_Impl->Choose(key);
    if (!value) return false;
    out = value->to_str();
    return true;
}

const std::string& CJSONManager::GetString(const std::string& key) {
    const picojson::value* value = m_Impl->Choose(key);
    if (!value || !value->is<std::string>()) return kJSONManagerEmptyText;
    return value->get<std::string>();
}

int CJSONManager::GetArraySize(const std::string& key) {
    auto found = m_Impl->values.find(key);
    if (found == m_Impl->values.end() || !found->second.is<picojson::array>()) return 0;
    return static_cast<int>(found->second.get<picojson::array>().size());
}

const std::string& CJSONManager::GetArrayItem(const std::string& key, int index, const std::string& field) {
    auto found = m_Impl->values.find(key);
    if (found == m_Impl->values.end() || !found->second.is<picojson::array>() || index < 0)
        return kJSONManagerEmptyText;
    const picojson::array& items = found->second.get<picojson::array>();
    if (static_cast<size_t>(index) >= items.size() || !items[index].is<picojson::object>())
        return kJSONManagerEmptyText;
    const picojson::object& entries = items[index].get<picojson::object>();
    auto entry = entries.find(ToLower(field));
    if (entry == entries.end() || !entry->second.is<std::string>()) return kJSONManagerEmptyText;
    return entry->second.get<std::string>();
}

bool CJSONManager::IsArrayItemObject(const std::string& key, int index) {
    auto found = m_Impl->values.find(key);
    if (found == m_Impl->values.end() || !found->second.is<picojson::array>() || index < 0) return false;
    const picojson::array& items = found->second.get<picojson::array>();
    return static_cast<size_t>(index) < items.size() && items[index].is<picojson::object>();
}

void CJSONManager::InsertJsonData(const std::string& text) {
    std::string reason;
    if (!m_Impl->Merge(text, reason))
        LogError(__FILE__, __LINE__, "zk::CJSONManager::InsertJsonData", 0,
                 "JSONManager: Failed to parse JSON data with error: %s", reason.c_str());
}

}  // namespace zk
