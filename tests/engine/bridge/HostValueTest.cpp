#include "engine/bridge/HostValue.h"

#include <gtest/gtest.h>

namespace {

using engine::HostType;

TEST(HostSignatureTest, ParsesTheSignaturesTheAppUses) {
    struct Case {
        const char* signature;
        std::vector<HostType> parameters;
        HostType result;
    };
    const Case cases[] = {
        {"()Ljava/lang/String;", {}, HostType::String},
        {"()V", {}, HostType::Void},
        {"(Z)V", {HostType::Bool}, HostType::Void},
        {"(I)V", {HostType::Int}, HostType::Void},
        {"([Ljava/lang/String;)V", {HostType::StringArray}, HostType::Void},
        {"()[Ljava/lang/String;", {}, HostType::StringArray},
        {"(Ljava/lang/String;)I", {HostType::String}, HostType::Int},
        {"(Ljava/lang/String;Ljava/lang/String;Z)V",
         {HostType::String, HostType::String, HostType::Bool},
         HostType::Void},
        {"(JFD)Z", {HostType::Long, HostType::Float, HostType::Double}, HostType::Bool},
        {"(Lcom/sarvoni/HostActivity;)Ljava/lang/Object;", {HostType::Object}, HostType::Object},
        {"()[LKhatamEntity;", {}, HostType::ObjectArray},
        {"([LKhatamEntity;)V", {HostType::ObjectArray}, HostType::Void},
        {"(LKhatamEntity;[Ljava/lang/String;)V", {HostType::Object, HostType::StringArray}, HostType::Void},
        {"([LKhatamEntity;[Ljava/lang/String;)[LKhatamEntity;",
         {HostType::ObjectArray, HostType::StringArray},
         HostType::ObjectArray},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signature);
        const auto parsed = engine::parseHostSignature(c.signature);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->parameters, c.parameters);
        EXPECT_EQ(parsed->result, c.result);
    }
}

TEST(HostSignatureTest, RejectsMalformedAndUncarriedSignatures) {
    const char* bad[] = {
        "",
        "V",
        "()",
        "(",
        "(Z",
        "(Z)",
        "()VV",
        "(V)V",
        "(Q)V",
        "(B)V",
        "(C)V",
        "(S)V",
        "(L;)V",
        "(Ljava/lang/String)V",
        "([I)V",
        "([[Ljava/lang/String;)V",
        "([[LKhatamEntity;)V",
        "([L;)V",
        "([LKhatamEntity)V",
        "()Ljava/lang/String",
    };
    for (const char* signature : bad) {
        EXPECT_FALSE(engine::parseHostSignature(signature).has_value()) << signature;
    }
}

}  // namespace
