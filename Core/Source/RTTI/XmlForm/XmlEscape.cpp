#include "Core/Source/RTTI/XmlForm/XmlEscape.h"

#include "Core/Source/XMLParser/XMLEntities.h"

namespace zk {
namespace {

struct Entity {
    std::string_view name;  // without "&" and ";"
    char character;
};

constexpr Entity kEntities[] = {
    {"quot", '"'}, {"apos", '\''}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'},
};

}  // namespace

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendXMLEscaped(out, text);
    return out;
}

std::string XmlUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            std::string_view rest = text.substr(i + 1);
            bool decoded = false;
            for (const Entity& entity : kEntities) {
                // The terminating ";" must be there: a cut-off entity or an
                // "&amp" without it is ordinary text.
                if (rest.size() > entity.name.size() && rest.substr(0, entity.name.size()) == entity.name &&
                    rest[entity.name.size()] == ';') {
                    out += entity.character;
                    i += entity.name.size() + 2;
                    decoded = true;
                    break;
                }
            }
            if (decoded) continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace zk
