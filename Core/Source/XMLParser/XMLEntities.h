#pragma once
// Character references of XML texts: the writer escapes the five special
// characters, the reader decodes them and numeric references back, so any
// text survives a save and a load.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// Appends text with & < > " ' written as &amp; &lt; &gt; &quot; &apos;.
void AppendXMLEscaped(std::string& out, const char* text);
void AppendXMLEscaped(std::string& out, std::string_view text);

// Decodes &amp; &lt; &gt; &quot; &apos;, &#NNN; and &#xHHH; in place; a
// reference that is none of these (unknown name, no ';', a code point
// outside Unicode or a surrogate, zero) stays as written. The decoded text
// is never longer than the original; the bytes freed at its end are zeroed.
// Answers the new length. lineFeeds (optional) receives the positions of the
// line feeds that references produced.
size_t DecodeXMLReferences(char* text, size_t length, std::vector<const char*>* lineFeeds);

}  // namespace zk
