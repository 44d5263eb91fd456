#include "host/common/THttpAddress.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace kk {
namespace {

bool IsLoopback(const std::string& iText) { return THttpAddress::Parse(iText)->IsLoopback(); }

TEST(THttpAddress, IsTakenApart) {
  const auto address = THttpAddress::Parse("https://Kalender.example:8443/a/b/?x=1");
  ASSERT_TRUE(address.has_value());
  EXPECT_EQ(address->Scheme, "https");
  EXPECT_EQ(address->Host, "Kalender.example");
  EXPECT_EQ(address->Path, "/a/b/");
  EXPECT_EQ(address->Query, "x=1");
  EXPECT_EQ(address->Text, "https://Kalender.example:8443/a/b/?x=1");
}

TEST(THttpAddress, HasOneNormalForm) {
  EXPECT_EQ(THttpAddress::Parse("HTTP://a.example")->Text, "http://a.example/");
  EXPECT_EQ(THttpAddress::Parse("http://a.example/b/../c/./d")->Text, "http://a.example/c/d");
  EXPECT_EQ(THttpAddress::Parse("http://a.example/Mein Kalender/ö")->Text,
            "http://a.example/Mein%20Kalender/%c3%b6");
}

TEST(THttpAddress, EverythingElseIsRefused) {
  const std::string tooLong = "http://a.example/" + std::string(2048, 'x');
  for (const std::string& text :
       {std::string(), std::string("a.example"), std::string("ftp://a.example/"),
        std::string("file:///etc/passwd"), std::string("http://"), std::string("http:///"),
        std::string("javascript:alert(1)"), std::string("http://a.example/\r\nX: y"),
        std::string("http://a.example/\0b", 19), std::string("http://user@a.example/"),
        std::string("http://user:geheim@a.example/"), std::string("http://:geheim@a.example/"),
        std::string("http://a.example/#b"), std::string("http://a.example:99999/"), tooLong}) {
    EXPECT_FALSE(THttpAddress::Parse(text).has_value()) << text;
  }
}

TEST(THttpAddress, ThisMachineIsKnownByItsAddressesAndNotByNamesThatLookAlike) {
  EXPECT_TRUE(IsLoopback("http://localhost:1/"));
  EXPECT_TRUE(IsLoopback("http://127.0.0.1/"));
  EXPECT_TRUE(IsLoopback("http://127.9.8.7/"));
  EXPECT_TRUE(IsLoopback("http://[::1]:5232/"));
  EXPECT_FALSE(IsLoopback("http://127.0.0.1.example/"));
  EXPECT_FALSE(IsLoopback("http://localhost.example/"));
  EXPECT_FALSE(IsLoopback("http://126.0.0.1/"));
  EXPECT_FALSE(IsLoopback("http://128.0.0.1/"));
  EXPECT_FALSE(IsLoopback("http://[::2]/"));
}

TEST(THttpAddress, SecretsGoOverHttpsOrStayOnThisMachine) {
  EXPECT_TRUE(THttpAddress::Parse("https://a.example/")->IsSafeForSecrets());
  EXPECT_TRUE(THttpAddress::Parse("http://127.0.0.1/")->IsSafeForSecrets());
  EXPECT_FALSE(THttpAddress::Parse("http://a.example/")->IsSafeForSecrets());
}

RC_GTEST_PROP(THttpAddress, NormalFormOfAnythingIsItsOwnNormalForm, (const std::string& iText)) {
  const auto address = THttpAddress::Parse("http://a.example/" + iText);
  if (!address) return;
  const auto again = THttpAddress::Parse(address->Text);
  RC_ASSERT(again.has_value());
  RC_ASSERT(again->Text == address->Text);
  RC_ASSERT(again->Host == "a.example");
}

TEST(THttpAddress, ThisMachineIsKnownInWhateverCase) {
  EXPECT_TRUE(THttpAddress::Parse("http://LocalHost/")->IsLoopback());
  EXPECT_FALSE(THttpAddress::Parse("http://localhost.example/")->IsLoopback());
}

}  // namespace
}  // namespace kk
