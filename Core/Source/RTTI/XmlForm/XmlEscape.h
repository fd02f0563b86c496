#pragma once
// Escaping of property texts in the object XML form: the five markup
// characters become entities on writing and come back on reading.

#include <string>
#include <string_view>

namespace zk {

// " & < > ' become &quot; &amp; &lt; &gt; &apos;; every other byte is copied.
std::string XmlEscape(std::string_view text);
// The five entities become their characters again. An entity counts only
// when its ";" follows inside the text; any other "&" is copied unchanged.
std::string XmlUnescape(std::string_view text);

}  // namespace zk
