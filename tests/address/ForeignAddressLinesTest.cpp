// A card abroad line by line: the destination country's order of town, region and postal code,
// its own script from the largest part down, the country last in capitals, and the sender's
// Latin return address.
#include <gtest/gtest.h>

#include "address/ForeignAddressLines.h"
#include "address/Utf8.h"

namespace {

using Lines = std::vector<std::string>;

// Each recipient gets the title 様, and none of the expected lines shows it: on a card abroad the
// name stands without it.
AddressRecipient Abroad(std::string family, std::string given, std::string code, std::string address1,
                        std::string address2, std::string country)
{
    AddressRecipient recipient;
    recipient.person = {std::move(family), std::move(given), "様"};
    recipient.postalCode = std::move(code);
    recipient.address1 = std::move(address1);
    recipient.address2 = std::move(address2);
    recipient.country = std::move(country);
    return recipient;
}

// Converted to UTF-8 so that the lines compare with plain literals and a failure prints readable
// text.
Lines Utf8Lines(const std::vector<std::u32string>& lines)
{
    Lines out;
    for (const std::u32string& line : lines)
        out.push_back(EncodeUtf8(line));
    return out;
}

TEST(ForeignAddressLines, EachCountrysOrderOfTownRegionAndCode)
{
    struct Case {
        const char* what;
        AddressRecipient recipient;
        Lines want;
    };
    // With commas, address1 gives street, town and region, and address2 goes in after the street,
    // as Building 43 does; without one, the town can come from address2, as Berlin does. Several
    // spellings name one country: U.S.A., usa and アメリカ all end in USA. Text in 漢字 or 한글 turns the
    // order round: 建国路1号, 朝阳区, 北京市 becomes 北京市朝阳区 and then 建国路1号, with the code before and the
    // name after. Chinese parts are joined directly, Korean ones with a space. A code that the
    // address already holds is not added again.
    const Case cases[] = {
        {"US as imported: street, town, region in 住所1, the suite in 住所2",
         Abroad("Smith", "John", "94043", "1600 Amphitheatre Pkwy, Mountain View, CA", "Building 43", "United States"),
         {"John Smith", "1600 Amphitheatre Pkwy", "Building 43", "Mountain View, CA 94043", "USA"}},
        {"US: a state's name becomes the post's two letters",
         Abroad("Lee", "Ann", "10001", "350 Fifth Avenue, New York, New York", "", "U.S.A."),
         {"Ann Lee", "350 Fifth Avenue", "New York, NY 10001", "USA"}},
        {"CA: the province's two letters, two spaces before the code",
         Abroad("Roy", "Luc", "M5V 2T6", "290 Bremner Blvd, Toronto, Ontario", "", "Canada"),
         {"Luc Roy", "290 Bremner Blvd", "Toronto ON  M5V 2T6", "CANADA"}},
        {"US without a region",
         Abroad("Smith", "Jane", "62701", "12 Main St, Springfield", "", "usa"),
         {"Jane Smith", "12 Main St", "Springfield 62701", "USA"}},
        {"UK: the postcode on its own line",
         Abroad("Brown", "Alice", "SW1A 2AA", "10 Downing Street, London", "", "UK"),
         {"Alice Brown", "10 Downing Street", "London", "SW1A 2AA", "UNITED KINGDOM"}},
        {"DE typed: the town in 住所2, the code before it",
         Abroad("Müller", "Hans", "10117", "Unter den Linden 77", "Berlin", "Deutschland"),
         {"Hans Müller", "Unter den Linden 77", "10117 Berlin", "GERMANY"}},
        {"FR: the region is not written",
         Abroad("Dupont", "Marie", "75004", "12 Rue de Rivoli, Paris, Île-de-France", "", "France"),
         {"Marie Dupont", "12 Rue de Rivoli", "75004 Paris", "FRANCE"}},
        {"PT: a seven-digit code stays with the town, never in the boxes",
         Abroad("Silva", "Ana", "1100-053", "Rua Augusta 100", "Lisboa", "Portugal"),
         {"Ana Silva", "Rua Augusta 100", "1100-053 Lisboa", "PORTUGAL"}},
        {"CN in Latin",
         Abroad("Wang", "Xiaoming", "100020", "1 Jianguo Road, Chaoyang District, Beijing", "", "China"),
         {"Xiaoming Wang", "1 Jianguo Road", "Chaoyang District, Beijing 100020", "CHINA"}},
        {"CN in 漢字: from the largest part down, the name after the address",
         Abroad("王", "小明", "100020", "建国路1号, 朝阳区, 北京市", "", "中国"),
         {"100020", "北京市朝阳区", "建国路1号", "王 小明", "CHINA"}},
        {"KR in 한글",
         Abroad("김", "민수", "03154", "세종대로 209, 종로구, 서울특별시", "", "대한민국"),
         {"03154", "서울특별시 종로구", "세종대로 209", "김 민수", "KOREA"}},
        {"TW typed in one line, the code apart",
         Abroad("陳", "美玲", "100", "臺北市中正區重慶南路一段122號", "", "台湾"),
         {"100", "臺北市中正區重慶南路一段122號", "陳 美玲", "TAIWAN"}},
        {"an address that holds its code is kept as written",
         Abroad("Smith", "John", "94043", "1600 Amphitheatre Parkway", "Mountain View, CA 94043", "アメリカ"),
         {"John Smith", "1600 Amphitheatre Parkway", "Mountain View, CA 94043", "USA"}},
        {"a country not in the table: code, town, then region; its name in capitals",
         Abroad("Doe", "Sam", "AT-1", "1 Harbour Road, Port Town, North", "", "Atlantis"),
         {"Sam Doe", "1 Harbour Road", "AT-1 Port Town", "North", "ATLANTIS"}},
    };
    // An expectation and not an assertion, so one country's failure does not hide the others; the
    // text of what tells which case it was.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Lines(ForeignRecipientLines(c.recipient)), c.want) << c.what;
}

TEST(ForeignAddressLines, CompanyAndJointNamesComeBeforeTheStreet)
{
    AddressRecipient recipient =
        Abroad("Smith", "John", "94043", "1600 Amphitheatre Pkwy, Mountain View, CA", "", "US");
    // The joint name has no family name, and none is filled in: the line is Mary, not Mary Smith.
    // It follows the recipient directly, with the company after both.
    recipient.joint = {{"", "Mary", "様"}};
    recipient.company = "Example Inc.";
    EXPECT_EQ(
        Utf8Lines(ForeignRecipientLines(recipient)),
        (Lines{"John Smith", "Mary", "Example Inc.", "1600 Amphitheatre Pkwy", "Mountain View, CA 94043", "USA"}));
}

TEST(ForeignAddressLines, TheReturnAddressIsTheSendersLatinFormWithJapanLast)
{
    AddressSender sender;
    sender.postalCode = "1000001";
    sender.address1 = "東京都千代田区千代田1-1";
    sender.person = {"山田", "太郎", ""};
    // Without a Latin form the Japanese address is still returned, so the card does not go out
    // without a sender, and latin is false. The code stands on its own line, 1000001 written as
    // 100-0001.
    ReturnAddress from = ForeignReturnAddress(sender);
    EXPECT_FALSE(from.latin) << "nothing in Latin registered: the caller tells the user";
    EXPECT_EQ(Utf8Lines(from.lines), (Lines{"From: 山田 太郎", "東京都千代田区千代田1-1", "100-0001", "JAPAN"}));

    // With both Latin fields set, the code moves to the end of the address line, after a space,
    // instead of taking a line of its own.
    sender.latinName = "Taro Yamada";
    sender.latinAddress = "1-1 Chiyoda, Chiyoda-ku, Tokyo";
    from = ForeignReturnAddress(sender);
    EXPECT_TRUE(from.latin);
    EXPECT_EQ(Utf8Lines(from.lines), (Lines{"From: Taro Yamada", "1-1 Chiyoda, Chiyoda-ku, Tokyo 100-0001", "JAPAN"}));

    // The sender's field holds 1000001 and this text 100-0001, so the code has to be recognised in
    // its hyphenated form.
    sender.latinAddress = "1-1 Chiyoda, Chiyoda-ku, Tokyo 100-0001";
    EXPECT_EQ(Utf8Lines(ForeignReturnAddress(sender).lines),
              (Lines{"From: Taro Yamada", "1-1 Chiyoda, Chiyoda-ku, Tokyo 100-0001", "JAPAN"}))
        << "a code the user wrote is not written twice";
    // latinName is still set from above, so only the missing address can turn latin off again.
    sender.latinAddress.clear();
    EXPECT_FALSE(ForeignReturnAddress(sender).latin) << "a Latin name alone still leaves a Japanese address";
}

}  // namespace
