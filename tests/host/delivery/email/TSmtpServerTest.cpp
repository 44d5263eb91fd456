#include "host/delivery/email/TSmtpServer.h"

#include "TMailWorld.h"

namespace kk {
namespace {

using TSmtpServerTest = TMailWorld;

TString FailureOf(TSmtpOutcome iOutcome) {
  TSmtpServer server;
  TSmtpResult failure;
  EXPECT_FALSE(TSmtpServer::FromSettings(server, failure));
  EXPECT_EQ(failure.Outcome, iOutcome);
  return failure.Reason;
}

TSmtpServer Server() {
  TSmtpServer server;
  TSmtpResult failure;
  EXPECT_TRUE(TSmtpServer::FromSettings(server, failure)) << ToUtf8(failure.Reason);
  return server;
}

TEST_F(TSmtpServerTest, IsReadAtEachTime) {
  Set(u"SmtpUrl", " smtps://mail.example.org ");
  EXPECT_EQ(Server().Url, "smtps://mail.example.org");
  SetLogin("erika", "ge heim");
  EXPECT_EQ(Server().User, "erika");
  EXPECT_EQ(Server().Password, "ge heim");
}

TEST_F(TSmtpServerTest, WithoutAnAddressThereIsNone) {
  EXPECT_EQ(FailureOf(TSmtpOutcome::soForGood),
            u"Es ist kein Postausgang eingerichtet: Die Einstellung SmtpUrl ist leer");
  Set(u"SmtpUrl", "  ");
  EXPECT_EQ(FailureOf(TSmtpOutcome::soForGood),
            u"Es ist kein Postausgang eingerichtet: Die Einstellung SmtpUrl ist leer");
}

TEST_F(TSmtpServerTest, OnlySmtpIsSpoken) {
  for (const char* url :
       {"mail.example.org", "http://mail.example.org", "file:///etc/passwd",
        "imaps://mail.example.org", "ftp://x", "smtp:", "smtp://", "://", "x y", "smtp://a b"}) {
    Set(u"SmtpUrl", url);
    EXPECT_EQ(FailureOf(TSmtpOutcome::soForGood),
              u"Die Adresse des Postausgangs ist ungültig. Sie lautet smtps://server:port oder "
              u"smtp://server:port")
        << url;
  }
}

TEST_F(TSmtpServerTest, AUserInTheAddressIsRefusedAndNotRepeated) {
  for (const char* url : {"smtp://erika:geheim@mail.example.org", "smtp://erika@mail.example.org",
                          "smtp://;AUTH=PLAIN@mail.example.org"}) {
    Set(u"SmtpUrl", url);
    EXPECT_EQ(FailureOf(TSmtpOutcome::soForGood),
              u"Benutzer und Kennwort gehören nicht in die Adresse des Postausgangs, sondern in "
              u"die Einstellungen SmtpUser und SmtpPassword")
        << url;
  }
}

TEST_F(TSmtpServerTest, AMissingPasswordMayComeBack) {
  Set(u"SmtpUrl", "smtp://mail.example.org");
  SetLogin("erika", "");
  EXPECT_EQ(FailureOf(TSmtpOutcome::soForNow),
            u"Das Kennwort für den Postausgang ist nicht hinterlegt oder zurzeit nicht zugänglich");
  SetLogin("", "geheim");
  EXPECT_EQ(FailureOf(TSmtpOutcome::soForGood),
            u"Für den Postausgang ist ein Kennwort hinterlegt, aber kein Benutzer");
}

TEST_F(TSmtpServerTest, OnlyThisMachineWithoutALogInNeedsNoEncryption) {
  for (const char* host : {"localhost", "LOCALHOST:25", "127.0.0.1:25", "127.8.8.8", "[::1]:25"}) {
    Set(u"SmtpUrl", std::string("smtp://") + host);
    EXPECT_FALSE(Server().NeedsTls()) << host;
  }
  for (const char* host : {"mail.example.org", "localhost.example.org", "127.0.0.1.example.org",
                           "128.0.0.1", "[::2]", "10.0.0.1", "[2001:db8::1]"}) {
    Set(u"SmtpUrl", std::string("smtp://") + host);
    EXPECT_TRUE(Server().NeedsTls()) << host;
  }
  Set(u"SmtpUrl", "smtp://localhost");
  SetLogin("erika", "geheim");
  EXPECT_TRUE(Server().NeedsTls());
}

}  // namespace
}  // namespace kk
