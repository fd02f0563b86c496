// The user's language from the session's locale variables.

#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#include <gtest/gtest.h>

using ZarnelTest::ScopedEnvironment;

TEST(PreferredLanguages, FromTheLocaleVariablesInTheirOrderOfPrecedence) {
    struct Case {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* messages;  // LC_MESSAGES
        const char* lang;      // LANG
        const char* code;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"}, {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "ja", "ja"},          {"fr_FR:de_DE", "it_IT.UTF-8", "es_ES", "de_DE.UTF-8", "fr"},
        {":it_IT:fr", nullptr, nullptr, "de_DE", "it"},   {"", "es_ES.UTF-8", "de_DE", "en_US", "es"},
        {nullptr, "", "nl_NL.UTF-8", "en_US", "nl"},      {nullptr, nullptr, "", "sv_SE.UTF-8", "sv"},
        {nullptr, nullptr, "pt_PT.UTF-8", "en_US", "pp"}, {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "zt"}, {nullptr, nullptr, nullptr, "zh_CN.GB18030", "zh"},
        {nullptr, nullptr, nullptr, "sr_RS@latin", "sr"}, {nullptr, nullptr, nullptr, "DE_de", "de"},
        {nullptr, nullptr, nullptr, "C", "en"},           {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},       {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},       {"", "", "", "", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << (c.language ? c.language : "(unset)")
                                        << " LC_ALL=" << (c.all ? c.all : "(unset)")
                                        << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
                                        << " LANG=" << (c.lang ? c.lang : "(unset)"));
        ScopedEnvironment language("LANGUAGE", c.language);
        ScopedEnvironment all("LC_ALL", c.all);
        ScopedEnvironment messages("LC_MESSAGES", c.messages);
        ScopedEnvironment lang("LANG", c.lang);
        // Whatever the list held before is replaced by the one code.
        std::vector<std::string> list = {"xx", "yy"};
        zk::GetPreferredLanguages(list);
        EXPECT_EQ(list, std::vector<std::string>{c.code});
    }
}
