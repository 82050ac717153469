/*
 * Checks what addresses a postal code gives, first from the packaged dictionary and then with an
 * imported Japan Post file laid over it. OpenPostal creates or reopens the database in a test's
 * own folder and refreshes the packaged data, so a second call on the same folder also shows what
 * survives a restart. The import tests write small CSV files into that folder and read the result
 * back through Lookup. The last test needs no store and calls the parser directly on Shift-JIS
 * bytes.
 */
#include "address/PostalStore.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "model/ShiftJis.h"

namespace {

const std::filesystem::path kDictionary =
    std::filesystem::path(HAGIRO_TESTDATA_DIR) / "postal" / "SKK-JISYO.zipcode.excerpt";

// Japan Post's current file: one record a line, UTF-8, full-width readings.
const std::string kCurrentFile =
    "13101,\"100  "
    "\",\"1000001\",\"トウキョウト\",\"チヨダク\",\"チヨダ\",\"東京都\",\"千代田区\",\"千代田（新）\",0,0,0,0,0,0\r\n"
    "13101,\"100  "
    "\",\"1000003\",\"トウキョウト\",\"チヨダク\",\"ヒトツバシ\",\"東京都\",\"千代田区\",\"一ツ橋（１丁目）\",1,0,1,0,"
    "0,0\r\n"
    "01101,\"060  "
    "\",\"0600000\",\"ホッカイドウ\",\"サッポロシチュウオウク\",\"イカニケイサイガナイバアイ\",\"北海道\","
    "\"札幌市中央区\",\"以下に掲載がない場合\",0,0,0,0,0,0\r\n";

// Problems are reported as expectations rather than thrown, and the result may be null, so callers
// assert it before use.
std::unique_ptr<PostalStore> OpenPostal(const TempFolder& folder)
{
    StoreStatus status;
    auto store = PostalStore::Open(folder / "postal.sqlite3", status);
    EXPECT_TRUE(status.Ok()) << status.detail;
    ImportProblems problems;
    if (store) {
        EXPECT_TRUE(store->RefreshPackaged(kDictionary, problems).Ok());
    }
    EXPECT_TRUE(problems.empty());
    return store;
}

// Drops the status of the lookup, so an unknown code and a failed lookup both come back as an
// empty list. Tests that care about the error call the store itself.
std::vector<std::string> Lookup(PostalStore& store, std::string_view code)
{
    std::vector<std::string> addresses;
    store.Lookup(code, addresses);
    return addresses;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before an import opens the file. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PostalStore, PackagedDictionaryGivesTheTownsOfACode)
{
    TempFolder folder;
    auto store = OpenPostal(folder);
    ASSERT_TRUE(store);
    using List = std::vector<std::string>;
    EXPECT_EQ(Lookup(*store, "1000001"), List{"東京都千代田区千代田"});
    EXPECT_EQ(Lookup(*store, "〒100-0001"), List{"東京都千代田区千代田"}) << "typed with a mark and hyphen";
    // The code is typed in full-width digits.
    EXPECT_EQ(Lookup(*store, "４９８００００"), (List{"愛知県弥富市", "三重県桑名郡木曽岬町"})) << "two prefectures";
    EXPECT_EQ(Lookup(*store, "0010010"), List{"北海道札幌市北区北十条西"}) << "a repeated entry once";
    EXPECT_TRUE(Lookup(*store, "9999999").empty());
    std::vector<std::string> addresses;
    // Five digits are no complete code, and the store reports that as NotFound.
    EXPECT_EQ(store->Lookup("12345", addresses).error, StoreError::NotFound);
}

TEST(PostalStore, ImportedJapanPostFileTakesPrecedence)
{
    TempFolder folder;
    auto store = OpenPostal(folder);
    ASSERT_TRUE(store);
    WriteFile(folder / "utf_ken_all.csv", kCurrentFile);
    size_t count = 0;
    ImportProblems problems;
    ASSERT_TRUE(store->ImportJapanPost(folder / "utf_ken_all.csv", count, problems).Ok());
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(Lookup(*store, "1000001"), std::vector<std::string>{"東京都千代田区千代田"});
    // The note in brackets is dropped: 一ツ橋（１丁目） becomes 一ツ橋.
    EXPECT_EQ(Lookup(*store, "1000003"), std::vector<std::string>{"東京都千代田区一ツ橋"});
    // The town 以下に掲載がない場合 says only that the town is not listed, so the address ends with the
    // ward.
    EXPECT_EQ(Lookup(*store, "0600000"), std::vector<std::string>{"北海道札幌市中央区"});
    EXPECT_EQ(Lookup(*store, "9071800"), std::vector<std::string>{"沖縄県八重山郡与那国町"})
        << "the packaged data still answers codes the imported file lacks";

    // Overriding is visible where the two differ; and it survives reopening and a refresh.
    WriteFile(folder / "changed.csv", "1,2,\"1000001\",a,b,c,\"東京都\",\"千代田区\",\"新しい町\",0\n");
    ASSERT_TRUE(store->ImportJapanPost(folder / "changed.csv", count, problems).Ok());
    // The first store is closed before the same database is opened again.
    store.reset();
    store = OpenPostal(folder);
    EXPECT_EQ(Lookup(*store, "1000001"), std::vector<std::string>{"東京都千代田区新しい町"});
    EXPECT_TRUE(Lookup(*store, "1000003").empty()) << "a new import replaces the earlier one whole";

    WriteFile(folder / "empty.csv", "nothing,here\n");
    // A file without one usable record is refused before it can replace the earlier import.
    EXPECT_EQ(store->ImportJapanPost(folder / "empty.csv", count, problems).error, StoreError::NotFound);
    EXPECT_EQ(Lookup(*store, "1000001"), std::vector<std::string>{"東京都千代田区新しい町"}) << "kept";
}

TEST(PostalStore, OlderShiftJisFileJoinsTownNamesSplitOverLines)
{
    // The bracket opened in the first 0640941 record closes only in the second. The two must be
    // joined before the bracketed part can be cut, which is why three lines give two records.
    const std::string file = *Utf8ToShiftJis(
        "01101,\"064  "
        "\",\"0640941\",\"ﾎｯｶｲﾄﾞｳ\",\"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ\",\"ｱｻﾋｶﾞｵｶ\",\"北海道\",\"札幌市中央区\","
        "\"旭ケ丘（１～４丁目、５丁目１～５番、\",1,0,1,0,0,0\r\n"
        "01101,\"064  "
        "\",\"0640941\",\"ﾎｯｶｲﾄﾞｳ\",\"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ\",\"ｱｻﾋｶﾞｵｶ\",\"北海道\",\"札幌市中央区\",\"６丁目）\",1,0,1,0,0,"
        "0\r\n"
        "01101,\"064  "
        "\",\"0640942\",\"ﾎｯｶｲﾄﾞｳ\",\"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ\",\"ﾌｼﾐ\",\"北海道\",\"札幌市中央区\",\"伏見\",0,0,1,0,0,0\r\n");
    ImportProblems problems;
    const std::vector<PostalRecord> records = ParseJapanPostFile(file, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(records, (std::vector<PostalRecord>{{"0640941", "北海道札幌市中央区旭ケ丘"},
                                                  {"0640942", "北海道札幌市中央区伏見"}}));
}

}  // namespace
