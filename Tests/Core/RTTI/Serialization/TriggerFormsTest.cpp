// Connected triggers through both binary forms of an object.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"
#include "Tests/Core/RTTI/Serialization/SerialClasses.h"
#include "Tests/Core/RTTI/Serialization/SerialTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace sertest {
namespace {

std::shared_ptr<CSerialSender> MakeSender() {
    std::shared_ptr<CRttiClass> object;
    CSerialSender::GetStaticTypeInfo()->CreateInstance(object, zk::NewGuid(), "");
    return std::static_pointer_cast<CSerialSender>(object);
}

void Connect(CSerialSender& sender, const char* trigger, const char* method, const MORL_GUID& target) {
    FunctionBase* connection = sender.GetOrCreateTrigger(trigger)->CreateConnection();
    if (method) {
        ASSERT_TRUE(CSerialSender::GetStaticTypeInfo()->GetFunctionMap().at(method)->Bind(connection, target));
    }
}

// Trigger name -> "method@target" of each connection in order ("-" unbound).
std::map<std::string, std::vector<std::string>> Connections(const CRttiClass& object) {
    std::map<std::string, std::vector<std::string>> out;
    if (!object.GetTriggers()) return out;
    for (TriggerInstancePtr t = object.GetTriggers()->GetHead(); t; t = t->m_Next) {
        std::vector<std::string>& list = out[t->GetName()];
        for (uint32_t i = 0; i < t->GetConnectionCount(); ++i) {
            FunctionBase* c = t->GetConnection(i);
            list.push_back(c->GetFunctionDef() ? c->GetFunctionName() + "@" + zk::GuidToString(c->GetTargetGuid())
                                               : "-");
        }
    }
    return out;
}

TEST(TriggerForms, ConnectionsRoundTripBothForms) {
    const MORL_GUID a = zk::NewGuid();
    const MORL_GUID b = zk::NewGuid();
    auto sender = MakeSender();
    Connect(*sender, "OnOpen", "Open", a);
    Connect(*sender, "OnOpen", nullptr, a);
    Connect(*sender, "OnOpen", "Close", b);
    Connect(*sender, "OnClose", "Close", a);
    sender->GetOrCreateTrigger("OnClose");
    const auto expected = Connections(*sender);
    ASSERT_EQ(expected.at("OnOpen").size(), 3u);

    std::shared_ptr<zk::IStream> chunks = objfile::SaveToMemory({sender});
    objfile::SLoadResult result = objfile::LoadFromBytes(chunks->GetData(), chunks->GetSize());
    ASSERT_EQ(result.objects.size(), 1u);
    EXPECT_EQ(Connections(*result.objects[0]), expected);

    SBuffer buffer;
    uint32_t count = 0;
    sender->Save(*buffer.writer, count);
    auto loaded = MakeSender();
    auto reader = ReaderOver(buffer.Contents());
    ASSERT_TRUE(loaded->Load(*reader, SLoadContext(), count));
    EXPECT_EQ(Connections(*loaded), expected);
}

// A connection to a static function has no class to name its method by:
// its reference names nothing, with an error line, and it loads unbound.
TEST(TriggerForms, StaticFunctionConnectionLoadsUnbound) {
    auto sender = MakeSender();
    Connect(*sender, "OnOpen", "Reset", zk::NewGuid());
    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::IStream> chunks = objfile::SaveToMemory({sender});
    ASSERT_TRUE(chunks);
    const uint32_t serial = CSerialSender::GetStaticTypeInfo()->GetFunctionMap().at("Reset")->GetSerial();
    EXPECT_TRUE(
        log.Has('e', "Can't record function definition " + std::to_string(serial) + " in the stream's name tables"));
    objfile::SLoadResult result = objfile::LoadFromBytes(chunks->GetData(), chunks->GetSize());
    ASSERT_EQ(result.objects.size(), 1u);
    EXPECT_EQ(Connections(*result.objects[0]).at("OnOpen"), (std::vector<std::string>{"-"}));
}

}  // namespace
}  // namespace sertest
