// Escaping of property texts: the five markup characters, and entity
// decoding that never reads past the text or swallows a character.

#include "Core/Source/RTTI/XmlForm/XmlEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(XmlEscape, MarkupCharactersBecomeEntitiesAndComeBack) {
    const EscapeCase cases[] = {
        {"a<b&c'd", "a&lt;b&amp;c&apos;d"},
        {"say \"hi\" > 2", "say &quot;hi&quot; &gt; 2"},
        {"", ""},
        {"plain text", "plain text"},
        {"&amp;", "&amp;amp;"},
        {std::string("\xC3\xA9t\xC3\xA9", 6), std::string("\xC3\xA9t\xC3\xA9", 6)},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(zk::XmlEscape(c.text), c.escaped) << c.text;
        EXPECT_EQ(zk::XmlUnescape(c.escaped), c.text) << c.escaped;
    }
}

struct UnescapeCase {
    std::string input;
    std::string expected;
};

TEST(XmlEscape, EntityWithoutItsSemicolonIsCopied) {
    const UnescapeCase cases[] = {
        // Cut off at the end of the text: nothing is read past it.
        {"&lt", "&lt"},
        {"x&gt", "x&gt"},
        {"&", "&"},
        {"&quo", "&quo"},
        // No ";": the byte after the name is kept.
        {"&ampx", "&ampx"},
        {"&lt b", "&lt b"},
        {"&aposs", "&aposs"},
        // Unknown names and bare ampersands.
        {"&nbsp;", "&nbsp;"},
        {"a & b", "a & b"},
        {"&&lt;", "&<"},
        {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
    };
    for (const UnescapeCase& c : cases) EXPECT_EQ(zk::XmlUnescape(c.input), c.expected) << c.input;
}

}  // namespace
