#include <gtest/gtest.h>

#include "sources/page/TAvailability.h"
#include "sources/page/TCharsetDecoder.h"
#include "sources/page/TPageAddress.h"
#include "sources/page/TSchemaTime.h"

namespace kk {
namespace {

using namespace std::literals;

TEST(TAvailability, IsReadFromAllThatPagesWrite) {
  using enum TAvailability;
  EXPECT_EQ(AvailabilityFromText("http://schema.org/InStock"), avInStock);
  EXPECT_EQ(AvailabilityFromText("  https://schema.org/OutOfStock/ "), avOutOfStock);
  EXPECT_EQ(AvailabilityFromText("schema:PreOrder"), avPreOrder);
  EXPECT_EQ(AvailabilityFromText("in stock"), avInStock);
  EXPECT_EQ(AvailabilityFromText("in_stock"), avInStock);
  EXPECT_EQ(AvailabilityFromText("Out-of-Stock"), avOutOfStock);
  EXPECT_EQ(AvailabilityFromText("oos"), avOutOfStock);
  EXPECT_EQ(AvailabilityFromText("auf Lager"), avInStock);
  EXPECT_EQ(AvailabilityFromText("nicht verfügbar"), avOutOfStock);
  EXPECT_EQ(AvailabilityFromText("available for order"), avBackOrder);
  EXPECT_EQ(AvailabilityFromText("vielleicht"), avUnknown);
  EXPECT_EQ(AvailabilityFromText(""), avUnknown);
}

TEST(TAvailability, NameReadsBackAndEveryKindHasAGermanText) {
  for (int i = 1; i <= static_cast<int>(TAvailability::avDiscontinued); ++i) {
    const auto kind = static_cast<TAvailability>(i);
    EXPECT_EQ(AvailabilityFromText(AvailabilityName(kind)), kind);
    EXPECT_FALSE(AvailabilityDisplay(kind).empty());
  }
  EXPECT_EQ(AvailabilityName(TAvailability::avUnknown), "");
  EXPECT_EQ(AvailabilityDisplay(TAvailability::avUnknown), u"");
}

TEST(TAvailability, GoneIsWhatCannotBeBought) {
  EXPECT_TRUE(IsGone(TAvailability::avSoldOut));
  EXPECT_TRUE(IsGone(TAvailability::avOutOfStock));
  EXPECT_TRUE(IsGone(TAvailability::avDiscontinued));
  EXPECT_FALSE(IsGone(TAvailability::avUnknown));
  EXPECT_FALSE(IsGone(TAvailability::avPreOrder));
}

std::string Address(std::string_view iText) {
  const auto address = TPageAddress::Parse(iText);
  return address ? address->Text() : "none";
}

TEST(TPageAddress, IsNormalised) {
  EXPECT_EQ(Address("HTTPS://Shop.Example.COM:443/a/../P%c3%a4%7e?x=1#top"),
            "https://shop.example.com/P%C3%A4~?x=1");
  EXPECT_EQ(Address("http://example.com:80"), "http://example.com/");
  EXPECT_EQ(Address("http://example.com:8080/"), "http://example.com:8080/");
  EXPECT_EQ(Address("  https://example.com/p 1  "), "https://example.com/p%201");
  EXPECT_EQ(Address("https://example.com/straße"), "https://example.com/stra%C3%9Fe");
  EXPECT_EQ(Address("https://user:secret@example.com/"), "https://example.com/");
  EXPECT_EQ(Address("https://bücher.example/"), "https://xn--bcher-kva.example/");
}

TEST(TPageAddress, OnlyHttpAndHttpsAreAddresses) {
  EXPECT_EQ(Address("ftp://example.com/"), "none");
  EXPECT_EQ(Address("file:///etc/passwd"), "none");
  EXPECT_EQ(Address("javascript:alert(1)"), "none");
  EXPECT_EQ(Address("example.com"), "none");
  EXPECT_EQ(Address(""), "none");
  EXPECT_EQ(Address("http://"), "none");
  EXPECT_EQ(Address("https://\xE2\x80\xAE.example/"), "none");
  EXPECT_EQ(Address("https://example.com/" + std::string(TPageAddress::cMaxLength, 'a')), "none");
}

TEST(TPageAddress, SamePageIsSaidBySameKey) {
  const auto address = TPageAddress::Parse("https://example.com/p?id=1").value();
  EXPECT_EQ(address, TPageAddress::Parse("HTTPS://EXAMPLE.com:443/p?id=1#reviews"));
  EXPECT_EQ(address, TPageAddress::Parse("https://example.com/p?utm_source=x&id=1&gclid=abc"));
  EXPECT_FALSE(address == TPageAddress::Parse("https://example.com/p?id=2"));
  EXPECT_FALSE(address == TPageAddress::Parse("https://example.com/p"));
  EXPECT_EQ(TPageAddress::Parse("https://example.com/p?utm_medium=mail")->Key(),
            "https://example.com/p");
  EXPECT_EQ(TPageAddress::Parse("https://example.com/p?a=1&&b=2")->Key(),
            "https://example.com/p?a=1&b=2");
  EXPECT_EQ(address.KeyWithoutQuery(), "https://example.com/p");
}

TEST(TPageAddress, ResolvesReferencesOnItsPage) {
  const auto page = TPageAddress::Parse("https://example.com/a/b?x=1").value();
  EXPECT_EQ(page.Resolve("c.jpg")->Text(), "https://example.com/a/c.jpg");
  EXPECT_EQ(page.Resolve(" /c.jpg\n ")->Text(), "https://example.com/c.jpg");
  EXPECT_EQ(page.Resolve("//cdn.example.com/c.jpg")->Text(), "https://cdn.example.com/c.jpg");
  EXPECT_EQ(page.Resolve("http://other.example/")->Text(), "http://other.example/");
  EXPECT_EQ(page.Resolve("?x=2")->Text(), "https://example.com/a/b?x=2");
  EXPECT_EQ(page.Resolve("#top")->Text(), "https://example.com/a/b?x=1");
  EXPECT_EQ(page.Resolve("../c")->Text(), "https://example.com/c");
  EXPECT_FALSE(page.Resolve(""));
  EXPECT_FALSE(page.Resolve("data:image/png;base64,AAAA"));
  EXPECT_FALSE(page.Resolve("mailto:a@example.com"));
}

TDateTime At(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond, int iMs = 0) {
  return EncodeDateTime({iYear, iMonth, iDay, iHour, iMinute, iSecond, iMs});
}

TEST(EndTimeFromText, TimesWithAnOffsetBecomeLocal) {
  const TDateTime local = UtcMsToLocal(1607284800000);  // 2020-12-06T20:00:00Z
  EXPECT_EQ(EndTimeFromText("2020-12-06T20:00:00.000Z"), local);
  EXPECT_EQ(EndTimeFromText("2020-12-06T21:00:00+01:00"), local);
  EXPECT_EQ(EndTimeFromText("2020-12-06T21:00:00+0100"), local);
  EXPECT_EQ(EndTimeFromText("2020-12-06T15:00-05"), local);
  EXPECT_EQ(EndTimeFromText("20201206T200000Z"), local);
  EXPECT_EQ(EndTimeFromText(" 2020-12-06 20:00:00 Z\n"), local);
  EXPECT_EQ(EndTimeFromText("2020-12-06T20:00:00.25Z"), local.PlusMs(250));
}

TEST(EndTimeFromText, TimesWithoutAnOffsetAreLocal) {
  EXPECT_EQ(EndTimeFromText("2020-12-06T20:00:00"), At(2020, 12, 6, 20, 0, 0));
  EXPECT_EQ(EndTimeFromText("2020-12-06 20:00"), At(2020, 12, 6, 20, 0, 0));
  EXPECT_EQ(EndTimeFromText("2020-12-06T24:00"), At(2020, 12, 7, 0, 0, 0));
}

TEST(EndTimeFromText, DayAloneEndsWithItsLastSecond) {
  EXPECT_EQ(EndTimeFromText("2020-12-06"), At(2020, 12, 6, 23, 59, 59));
}

TEST(EndTimeFromText, OtherTextsAreNoTime) {
  for (const char* text :
       {"", "02/12/2021", "morgen", "2020-13-01", "2020-02-30", "9999-12-31", "0000-00-00",
        "2020-12-06Tabc", "2020-12-06T20:00:00+01:00x", "2020-12-06T25:00", "1969-12-31",
        "2020-12-06X10:00", "2020-12-06T20:00:,0Z", "2020-12-06T2.5"}) {
    EXPECT_TRUE(EndTimeFromText(text).IsZero()) << text;
  }
}

TEST(DecodePage, ByteOrderMarkCountsBeforeTheHeader) {
  EXPECT_EQ(DecodePage("\xEF\xBB\xBFgrün", "text/html; charset=iso-8859-1"), "grün");
  EXPECT_EQ(DecodePage("\xFF\xFEg\0r\0\xFC\0"sv, "text/html"), "grü");
  EXPECT_EQ(DecodePage("\xFE\xFF\0g\0r\0\xFC"sv, ""), "grü");
}

TEST(DecodePage, HeaderCountsBeforeTheMeta) {
  EXPECT_EQ(DecodePage("<meta charset=utf-8>\x80", "text/html; charset=\"windows-1252\""),
            "<meta charset=utf-8>€");
  EXPECT_EQ(DecodePage("gr\xC3\xBCn", "text/html;charset=UTF-8"), "grün");
}

TEST(DecodePage, MetaIsFoundInTheFirstKilobyte) {
  EXPECT_EQ(DecodePage("<meta charset='ISO-8859-15'>\xA4", "text/html"),
            "<meta charset='ISO-8859-15'>€");
  const std::string old =
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1251\">";
  EXPECT_EQ(DecodePage(old + "\xC0", ""), old + "А");
  EXPECT_EQ(DecodePage("<!-- <meta charset=koi8-r> --><meta charset=latin1>\xFC", ""),
            "<!-- <meta charset=koi8-r> --><meta charset=latin1>ü");
  const std::string late = std::string(1100, ' ') + "<meta charset=koi8-r>\xFC";
  EXPECT_TRUE(DecodePage(late, "").ends_with("ü"));
  EXPECT_EQ(DecodePage("<meta charset=utf-16>ü", ""), "<meta charset=utf-16>ü");
}

TEST(DecodePage, WithoutALabelUtf8IfItIsAndElseWindows1252) {
  EXPECT_EQ(DecodePage("gr\xC3\xBCn", ""), "grün");
  EXPECT_EQ(DecodePage("gr\xFCn \x80", ""), "grün €");
}

TEST(DecodePage, UnknownAndDangerousLabelsAreNone) {
  EXPECT_EQ(DecodePage("grün", "text/html; charset=quatsch"), "grün");
  EXPECT_EQ(EncodingOfLabel("utf-7"), "");
  EXPECT_EQ(EncodingOfLabel("ISO-2022-KR"), "");
  EXPECT_EQ(EncodingOfLabel(" ISO-8859-1 "), "windows-1252");
}

TEST(DecodePage, BytesWithoutMeaningAreReplaced) {
  EXPECT_EQ(DecodePage("a\xFF"
                       "b",
                       "text/html; charset=utf-8"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(DecodePage("\x82\xA0", "text/html; charset=Shift_JIS"), "あ");
}

TEST(DecodePage, EveryKnownLabelHasAConverter) {
  for (const char* label :
       {"iso-8859-2",   "iso-8859-3",   "iso-8859-4",   "iso-8859-5",   "iso-8859-6",
        "iso-8859-7",   "iso-8859-8",   "iso-8859-10",  "iso-8859-13",  "iso-8859-14",
        "ibm866",       "koi8-r",       "koi8-u",       "macintosh",    "windows-874",
        "windows-1250", "windows-1251", "windows-1253", "windows-1254", "windows-1255",
        "windows-1256", "windows-1257", "windows-1258", "gbk",          "gb18030",
        "big5",         "euc-jp",       "iso-2022-jp",  "euc-kr"}) {
    EXPECT_EQ(DecodePage("abc", "text/html; charset="s + label), "abc") << label;
    EXPECT_NE(EncodingOfLabel(label), "") << label;
  }
  // In these an o with diaeresis is the byte 0xF6; a converter that is missing would not know it.
  for (const char* label : {"iso-8859-2", "iso-8859-10", "iso-8859-14"}) {
    EXPECT_EQ(DecodePage("\xF6", "text/html; charset="s + label), "ö") << label;
  }
}

TEST(ContentTypeParameter, IsFoundQuotedOrNot) {
  EXPECT_EQ(ContentTypeParameter("text/html; charset=UTF-8", "charset"), "utf-8");
  EXPECT_EQ(ContentTypeParameter("text/html; q=1; charset = \"x\"", "charset"), "x");
  EXPECT_EQ(ContentTypeParameter("text/html; charset=\"x", "charset"), "");
  EXPECT_EQ(ContentTypeParameter("text/html", "charset"), "");
}

}  // namespace
}  // namespace kk
