// The HTML log file: a complete document after every entry. Each new row
// overwrites the closing tail of the previous entry and writes it again.
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ZK_NS {
namespace Internal {
namespace {

constexpr std::string_view kHtmlTail = "</table></body></html>";

// File, line and function columns start hidden; the button shows them.
constexpr std::string_view kHtmlHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
    "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
    "<html>\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<title>Log</title>\n"
    "<style type=\"text/css\">\n"
    "body { background-color: #161616; color: #FF8080; font-family: Consolas, \"Courier New\", monospace; }\n"
    ".button { background-color: #323232; color: #C0C0C0; cursor: pointer; font-size: 10pt; "
    "line-height: 10pt; border-bottom: 1px solid #C0C0C0; padding: 3px 3px 5px 3px; margin-bottom: 3px; }\n"
    ".kind-debug { color: #36FF36; }\n"
    ".kind-warning { color: #FFFF2D; }\n"
    ".kind-error { color: #FF4719; }\n"
    ".kind-info { color: #3399FF; }\n"
    ".kind-assert { color: #FF1921; }\n"
    ".message-debug { color: #80FF80; }\n"
    ".message-warning { color: #FFFF80; }\n"
    ".message-error { color: #FF704D; }\n"
    ".message-info { color: #8AC5FF; }\n"
    ".message-assert { color: #FF3D44; }\n"
    ".time { color: #80FF00; text-align: right; }\n"
    ".symbol { color: #C0C0C0; }\n"
    ".file { color: #80C0A0; }\n"
    ".function { color: #D0D030; }\n"
    ".line { color: #FFC070; text-align: right; }\n"
    ".level { color: #FFC070; text-align: right; }\n"
    "table, tr { border-top: none; outline: none; padding: 0; }\n"
    "td { border-collapse: separate; border-spacing: 0; border-top: none; font-size: 10pt; "
    "line-height: 10pt; outline: none; padding: 0; white-space: pre; }\n"
    "</style>\n"
    "<script type=\"text/javascript\">\n"
    "function toggle(self, selectorName) {\n"
    "  var elements = document.getElementsByClassName(selectorName);\n"
    "  for (var i = 0; i < elements.length; i++) {\n"
    "    var element = elements[i];\n"
    "    var display = element.style.display == \"none\" ? \"table-cell\" : \"none\";\n"
    "    element.style.display = display;\n"
    "    if (element.previousSibling) element.previousSibling.style.display = display;\n"
    "    if (element.nextSibling) element.nextSibling.style.display = display;\n"
    "  }\n"
    "}\n"
    "</script>\n"
    "</head>\n"
    "<body onload=\"toggle(this, 'file'); toggle(this, 'line'); toggle(this, 'function');\">\n"
    "<div class=\"button\" onclick=\"toggle(this, 'file'); toggle(this, 'line'); "
    "toggle(this, 'function');\">Toggle Details</div>\n"
    "<table>";

struct HtmlKind {
    const char* kindClass;
    const char* letter;
    const char* messageClass;
};

// The letters of kinds 3 and 4 differ from the text line on purpose.
constexpr HtmlKind kHtmlKinds[] = {
    {"kind-error", "E", "message-error"}, {"kind-warning", "W", "message-warning"}, {"kind-info", "I", "message-info"},
    {"kind-debug", "#", "message-debug"}, {"kind-assert", "I", "message-assert"},
};
constexpr HtmlKind kOtherHtmlKind = {"symbol", " ", "symbol"};

void AppendCell(std::string& html, const char* cellClass, std::string_view content) {
    html += "<td class=\"";
    html += cellClass;
    html += "\">";
    html += content;
    html += "</td>";
}

__attribute__((format(printf, 2, 3))) std::string_view Number(char (&buffer)[16], const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return std::string_view(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace

void LoggerImpl::WriteHtmlFile(const char* shortFile, int line, const char* function, int kind, int level,
                               const char* message) {
    if (m_HtmlFile) {
        std::fseek(m_HtmlFile, -static_cast<long>(kHtmlTail.size()), SEEK_END);
    } else {
        if (m_HtmlState != FileState::NotTried) return;
        m_HtmlState = FileState::GivenUp;
        FILE* file = OpenNewFile(true);
        if (!file) return;
        m_HtmlFile = file;
        m_HtmlState = FileState::Open;
        std::fwrite(kHtmlHead.data(), 1, kHtmlHead.size(), m_HtmlFile);
        std::fflush(m_HtmlFile);
    }

    const HtmlKind& htmlKind = kind >= 0 && kind <= 4 ? kHtmlKinds[kind] : kOtherHtmlKind;
    char number[16];
    std::string& html = m_Html;
    html.clear();
    html += "<tr>";
    AppendCell(html, "symbol", "[");
    AppendCell(html, "file", EscapeHtml(shortFile));
    AppendCell(html, "symbol", "][");
    AppendCell(html, "line", Number(number, "%d", line));
    AppendCell(html, "symbol", "][");
    AppendCell(html, "function", EscapeHtml(function));
    AppendCell(html, "symbol", "]");
    AppendCell(html, "symbol", "[");
    std::string time;
    time += Number(number, "%d", static_cast<int>(m_Time.minutes));
    time += "<span class=\"symbol\">:</span>";
    time += Number(number, "%02d", static_cast<int>(m_Time.seconds));
    time += "<span class=\"symbol\">.</span>";
    time += Number(number, "%02d", static_cast<int>(m_Time.hundredths));
    AppendCell(html, "time", time);
    AppendCell(html, "symbol", "]:");
    AppendCell(html, htmlKind.kindClass, htmlKind.letter);
    AppendCell(html, "symbol", ":");
    AppendCell(html, "level", Number(number, "%d", level));
    AppendCell(html, "symbol", ":");
    // Only text that is not UTF-8 came from the Windows code page of the data.
    const std::string_view text(message);
    AppendCell(html, htmlKind.messageClass,
               EscapeHtml(IsValidUtf8(text) ? std::string(text) : Windows1250ToUtf8(text)));
    html += "</tr>";
    html += kHtmlTail;

    std::fwrite(html.data(), 1, html.size(), m_HtmlFile);
    std::fflush(m_HtmlFile);
}

}  // namespace Internal
}  // namespace ZK_NS
