#include "host/delivery/TCommunicationCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "host/base/Exception.h"

namespace kk {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string Refusal(TStringView iKey, TStringView iValue) {
  try {
    return "taken: " + ToUtf8(TCommunicationCheck::Value(iKey, iValue));
  } catch (const EConvertError& e) {
    return ToUtf8(e.Message());
  }
}

TEST(TCommunicationCheck, TextsLoseTheBlanksAtTheirEndsAndSecretsKeepThem) {
  EXPECT_EQ(Refusal(u"SmtpUser", u" otto "), "taken: otto");
  EXPECT_EQ(Refusal(u"SmtpPassword", u" ge heim "), "taken:  ge heim ");
  EXPECT_EQ(Refusal(u"SmsToken", u" t"), "taken:  t");
  EXPECT_EQ(Refusal(u"CalendarPassword", u"p "), "taken: p ");
}

TEST(TCommunicationCheck, EveryKeyMayBeEmptied) {
  for (const TStringView key :
       {u"EMail", u"EMailFrom", u"SmtpUrl", u"SMS", u"SmsUrl", u"CalendarUrl", u"CalendarFolder"}) {
    EXPECT_EQ(Refusal(key, u" "), "taken: ") << ToUtf8(key);
  }
}

TEST(TCommunicationCheck, ANumberIsWhatTheGatewayTakes) {
  EXPECT_EQ(Refusal(u"SMS", u" +49 (0)151 / 123-45 "), "taken: +49 (0)151 / 123-45");
  for (const TStringView value : {u"abc", u"12", u"+49 151 Otto", u"123456789012345678"}) {
    EXPECT_EQ(Refusal(u"SMS", value), "SMS nimmt nur eine Rufnummer wie +4915112345678.");
  }
}

TEST(TCommunicationCheck, AFolderForAppointmentsIsKeptWithItsFullPath) {
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(Refusal(u"CalendarFolder", u" ./termine/../x y "), "taken: " + here + "/x y");
  EXPECT_EQ(Refusal(u"CalendarFolder", u"/termine"), "taken: /termine");
}

TEST(TCommunicationCheck, OneMailAddressIsTaken) {
  EXPECT_EQ(Refusal(u"EMail", u" a@b.example\n"), "taken: a@b.example");
  EXPECT_EQ(Refusal(u"EMailFrom", u"a.b+c@sub.b.example"), "taken: a.b+c@sub.b.example");
}

TEST(TCommunicationCheck, AnythingButOneMailAddressIsRefusedWithTheKeyAndTheReason) {
  for (const TStringView value : {u"a", u"a@", u"@b.example", u"a@b.example, c@d.example",
                                  u"Otto <a@b.example>", u"a@b@c.example", u"a b@c.example"}) {
    EXPECT_THAT(Refusal(u"EMail", value),
                AllOf(HasSubstr("EMail nimmt genau eine E-Mail-Adresse wie name@example.org: "),
                      HasSubstr(ToUtf8(value))));
  }
  EXPECT_THAT(Refusal(u"EMailFrom", u"a"), HasSubstr("EMailFrom nimmt"));
}

TEST(TCommunicationCheck, MailServersAreSmtpOrSmtps) {
  for (const TStringView value :
       {u"smtp://mail.example", u"smtps://mail.example:465", u"smtp://127.0.0.1:2525",
        u"smtp://[::1]:25", u"smtps://mail.example/"}) {
    EXPECT_EQ(Refusal(u"SmtpUrl", value), "taken: " + ToUtf8(value));
  }
  for (const TStringView value :
       {u"mail.example", u"http://mail.example", u"smtp:mail.example", u"smtp://",
        u"smtp://mail.example:99999", u"smtp://mail.example/weg", u"smtp://mail.example?a=b",
        u"smtp://otto:geheim@mail.example", u"smtpx://mail.example"}) {
    EXPECT_THAT(Refusal(u"SmtpUrl", value),
                AllOf(HasSubstr("SmtpUrl nimmt nur smtps://server:port oder smtp://server:port"),
                      Not(HasSubstr("geheim"))))
        << ToUtf8(value);
  }
}

TEST(TCommunicationCheck, ServicesOnTheWebAreHttpOrHttps) {
  for (const TStringView key : {u"SmsUrl", u"CalendarUrl"}) {
    EXPECT_EQ(Refusal(key, u" https://dienst.example/weg?a=b "),
              "taken: https://dienst.example/weg?a=b");
    EXPECT_EQ(Refusal(key, u"http://127.0.0.1:8080"), "taken: http://127.0.0.1:8080");
    for (const TStringView value :
         {u"dienst.example", u"ftp://dienst.example", u"file:///etc/passwd", u"https://",
          u"https://otto:geheim@dienst.example"}) {
      EXPECT_THAT(Refusal(key, value), AllOf(HasSubstr(ToUtf8(key) + " nimmt nur eine Adresse"),
                                             Not(HasSubstr("geheim"))))
          << ToUtf8(value);
    }
  }
}

}  // namespace
}  // namespace kk
