/*
 * Checks the settings and the registered sender across starts: what is read from the profile, what
 * the sender dialog accepts, and what is written back on exit. Texts travel from the dialog's
 * edits into g_SenderData, from there into the profile and, through AddressSenderOf, to the
 * address side. g_SenderData holds Shift-JIS bytes with a limit per field, while the dialog works
 * with QString, so many checks are about byte lengths and characters that do not fit. The profile
 * text is inspected after Exit where the test is about the saved settings.
 */
#include "AppFixture.h"

#include "app/CSenderDlg.h"
#include "model/ShiftJis.h"
#include "output/AddressSenderData.h"
#include "platform/AppGlobals.h"
#include "platform/CommandIds.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

class SettingsTest : public AppFixture {
protected:
    // Runs work on the sender dialog that 差出人の登録 opens.
    void WithSenderDialog(const std::function<void(CSenderDlg*)>& work)
    {
        // The first function works on the open dialog and the second one opens it. Every work
        // passed in ends by closing the dialog, through a button or through reject, so that the
        // command which opened it can finish.
        WithModal(
            [work](QWidget* modal) {
                auto* dialog = qobject_cast<CSenderDlg*>(modal);
                // A failed ASSERT leaves only this lambda, not the test that called it. That is
                // enough to keep work from being run with a null dialog.
                ASSERT_NE(dialog, nullptr);
                work(dialog);
            },
            [this] { Frame().SendCommand(ID_SENDER_REGISTER); });
    }
};

// Lets a test state its expectation in readable UTF-8 and compare it with the bytes the sender
// data holds. The conversion result is used without a check, so pass only text that Shift-JIS can
// express.
std::string Sjis(const char* utf8)
{
    return Utf8ToShiftJis(utf8).value();
}

TEST_F(SettingsTest, FirstStartAndExitWriteTheDefaults)
{
    Start();
    const QByteArray start = startDir.toUtf8();
    // The default placement depends on the screen the test runs on, so it is computed from the
    // available area with the program's own function instead of being written as fixed numbers.
    const QRect first = CMainFrame::FirstStartGeometry(Frame().screen()->availableGeometry());
    const QByteArray placement = QStringLiteral("WINDOWX=%1\r\nWINDOWY=%2\r\nWINDOWCX=%3\r\nWINDOWCY=%4\r\n")
                                     .arg(first.x())
                                     .arg(first.y())
                                     .arg(first.width())
                                     .arg(first.height())
                                     .toUtf8();
    // The whole file is compared, which shows that a first start stores only the folders and the
    // placement. The switches and print settings are added on exit, as the check after Exit shows.
    EXPECT_EQ(Profile(), "[PSTDIR]\r\nPFILE=" + start + "/base1.pst\r\nPSTG=" + start + "\r\nPSTT=" + start +
                             "\r\nPSTP=" + start + "\r\n[PSTSIZE]\r\n" + placement);
    EXPECT_EQ(Frame().pos(), first.topLeft());
    EXPECT_EQ(Frame().size(), first.size());
    // With nothing registered the fields hold sample texts, while bRegistered stays 0. That flag,
    // not an empty field, tells an unregistered sender from a real one.
    EXPECT_EQ(g_SenderData.bRegistered, 0);
    EXPECT_EQ(g_SenderData.szPostal, Sjis("〒 未登録 "));
    EXPECT_EQ(g_SenderData.szFamily[4], " ");
    EXPECT_EQ(g_SenderData.szPhone, Sjis("電話 取付け申請中 "));
    Exit();
    const QByteArray profile = Profile();
    EXPECT_TRUE(profile.contains("[INITDATA]\r\nGBR=1\r\nTBR=1\r\n[PRINT]\r\nMODE=0\r\nHOSEI=0\r\nFIT=1\r\n"))
        << profile.constData();
    // The samples must not reach the profile: at the next start, stored sender keys would count as
    // a registration.
    EXPECT_FALSE(profile.contains("PSTYOU"));
    // A new card names no file, so there is nothing to remember.
    EXPECT_FALSE(profile.contains("[Recent File List]"));
}

TEST_F(SettingsTest, OnlyThePostalCodeStoredRegistersLeavesTheRestEmptyAndWritesAllKeys)
{
    WriteProfile("[PSTYOU]\r\nPSTYUBAN=\x81\xa7 100-0001\r\n[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // A single stored key is enough to count as registered. The other fields then become empty
    // instead of keeping their sample texts, which would otherwise pass for the user's data.
    EXPECT_EQ(g_SenderData.bRegistered, 1);
    EXPECT_EQ(g_SenderData.szPostal, "\x81\xa7 100-0001");
    // No sample name stands in for what the user did not register.
    EXPECT_EQ(g_SenderData.szName, "");
    EXPECT_EQ(g_SenderData.szFamily[2], "");
    EXPECT_EQ(g_SenderData.szFamily[5], "");
    Exit();
    const QByteArray profile = Profile();
    // The = belongs to the search text: without it PSTJUUSHO would also match PSTJUUSHO2. The line
    // ends after names 5 and 6 show that these keys are written although their values are empty.
    const char* keys[] = {"PSTYUBAN=",   "PSTJUUSHO=",     "PSTYOUNAME=",     "PSTKAZOKU1=",     "PSTKAZOKU2=",
                          "PSTKAZOKU3=", "PSTKAZOKU4=",    "PSTKAZOKU5=\r\n", "PSTKAZOKU6=\r\n", "PSTTEL=",
                          "PSTJUUSHO2=", "PSTROMAJINAME=", "PSTROMAJIJUUSHO="};
    // Each key must stand after the one before it. A missing key gives -1, which is never greater
    // than last, so it fails too, even for the first key because last starts at -1.
    qsizetype last = -1;
    for (const char* key : keys) {
        const qsizetype at = profile.indexOf(key);
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_TRUE(profile.contains("PSTTEL=\r\n"));
}

TEST_F(SettingsTest, LongProfileValuesAreCutWithoutSplittingACharacter)
{
    // 20 two-byte characters are 40 bytes; the name holds 31.
    std::string name;
    for (int i = 0; i < 20; ++i)
        name += "\x88\xa0";  // 亜
    WriteProfile(QByteArray("[PSTYOU]\r\nPSTYOUNAME=") + name.c_str() + "\r\n[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // 30 bytes are 15 whole characters. The 31st byte would be the first half of the 16th
    // character, so it is dropped although there is room for it.
    EXPECT_EQ(g_SenderData.szName, name.substr(0, 30));
}

// One text to type and the number of the edit that takes it, as used by CSenderDlg::Edit. The
// numbers do not run parallel to the fields of the sender data: 1004 is family name 4 but 1008 is
// family name 6.
struct DialogInput {
    int control;
    QString text;
};

TEST_F(SettingsTest, SenderDialogOkStoresTextsCutToTheirLimitsAndCancelKeepsThem)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // A full copy, so that the check after Cancel covers every compared field of the sender and
    // not just the address that was edited.
    const SenderData before = g_SenderData;
    WithSenderDialog([](CSenderDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("あなたの住所、氏名の登録"));
        // The sample texts do not appear in the dialog. An unregistered sender sees just the
        // postal mark and an empty address, so pressing OK cannot register a sample by accident.
        EXPECT_EQ(dialog->Edit(1000)->text(), QStringLiteral("〒"));
        EXPECT_TRUE(dialog->Edit(1001)->text().isEmpty());
        dialog->Edit(1001)->setText(QStringLiteral("changed"));
        dialog->findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->click();
    });
    EXPECT_EQ(g_SenderData, before);

    const DialogInput inputs[] = {
        {1000, QStringLiteral("〒123-4567")},
        {1001, QString(60, QChar(0x3042))},  // あ x 60: 120 bytes, 49 kept
        {1002, QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ 1234567890123456789012")},  // half-width: one byte each
        {1003, QStringLiteral("a%1").arg(QString(20, QChar(0x82B1)))},  // a + 花 x 20: 41 bytes, 29 kept
        {1004, QStringLiteral("four")},
        {1008, QStringLiteral("six")},
        {1009, QStringLiteral("03-1234-5678")},
    };
    WithSenderDialog([&inputs](CSenderDlg* dialog) {
        for (const DialogInput& input : inputs)
            dialog->Edit(input.control)->setText(input.text);
        dialog->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_EQ(g_SenderData.bRegistered, 1);
    EXPECT_EQ(g_SenderData.szPostal, Sjis("〒123-4567"));
    // 49 characters of two bytes give 98. A 50th would need 100 bytes, more than the field takes.
    EXPECT_EQ(g_SenderData.szAddress.size(), 98u);
    EXPECT_EQ(g_SenderData.szName.size(), 29u);
    // The half-width name with its two spaces takes 9 bytes, as the voicing mark counts as a
    // character of its own. Of the 22 digits, 20 fit into the 29 bytes and the last two are cut.
    EXPECT_EQ(g_SenderData.szName, Sjis("ﾔﾏﾀﾞ ﾀﾛｳ 12345678901234567890"));
    // One byte for the a and 28 for 14 characters fill the 29 bytes exactly, so here nothing has
    // to be given up for a split character.
    EXPECT_EQ(g_SenderData.szFamily[0], "a" + std::string(ShiftJisPrefix(Sjis("花花花花花花花花花花花花花花"), 28)));
    EXPECT_EQ(g_SenderData.szFamily[3], "four");  // control 1004 is family name 4
    EXPECT_EQ(g_SenderData.szFamily[5], "six");  // control 1008 is family name 6
    // Fields left blank in the dialog are stored as empty texts once the sender is registered; the
    // sample names do not return.
    EXPECT_EQ(g_SenderData.szFamily[1], "");
    EXPECT_EQ(g_SenderData.szPhone, "03-1234-5678");

    // Reopened, the dialog shows the registered texts.
    WithSenderDialog([](CSenderDlg* dialog) {
        EXPECT_EQ(dialog->Edit(1004)->text(), QStringLiteral("four"));
        dialog->reject();
    });
    Exit();
    EXPECT_TRUE(Profile().contains("PSTKAZOKU4=four\r\nPSTKAZOKU5=\r\nPSTKAZOKU6=six\r\n"));
}

TEST_F(SettingsTest, SenderDialogRefusesCharactersShiftJisCannotHold)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    WithSenderDialog([](CSenderDlg* dialog) {
        dialog->Edit(1002)->setText(QStringLiteral("😀"));
        dialog->accept();
        // Refused input keeps the dialog open so that the text can be corrected. The test then has
        // to reject it itself, and nothing may have been registered on the way.
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].request.text.contains(QStringLiteral("氏名")));
    EXPECT_EQ(g_SenderData.bRegistered, 0);
}

// 住所2 (the building line) has its row right under 住所 in the sender dialog, is kept in the
// profile, shown again, and reaches the sender the address side prints.
TEST_F(SettingsTest, SenderDialogsBuildingRowIsKeptAndReachesTheAddressSide)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    WithSenderDialog([](CSenderDlg* dialog) {
        auto* grid = dialog->findChild<QGridLayout*>();
        ASSERT_NE(grid, nullptr);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // Only the row counts here. The second call overwrites column and the spans, which is why
        // the address row gets a variable of its own.
        grid->getItemPosition(grid->indexOf(dialog->Edit(1010)), &row, &column, &rowSpan, &columnSpan);
        int addressRow = -1;
        grid->getItemPosition(grid->indexOf(dialog->Edit(1001)), &addressRow, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, addressRow + 1) << "the building line follows the address";
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("住所2（建物名）"));
        dialog->Edit(1001)->setText(QStringLiteral("大阪府大阪市北区梅田3-1-1"));
        dialog->Edit(1010)->setText(QStringLiteral("梅田ハイツ201号室"));
        dialog->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_EQ(g_SenderData.szAddress2, Sjis("梅田ハイツ201号室"));
    // The address side works with UTF-8, so its building line is compared with a plain literal,
    // while the same text in g_SenderData is compared in Shift-JIS.
    const std::optional<AddressSender> sender = AddressSenderOf(g_SenderData);
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->address2, "梅田ハイツ201号室");

    WithSenderDialog([](CSenderDlg* dialog) {
        EXPECT_EQ(dialog->Edit(1010)->text(), QStringLiteral("梅田ハイツ201号室"));
        dialog->reject();
    });
    Exit();
    EXPECT_TRUE(Profile().contains("PSTJUUSHO2=" + QByteArray::fromStdString(Sjis("梅田ハイツ201号室")) + "\r\n"))
        << Profile().constData();
}

// The return address of a card abroad: the Latin name and address are taken in half-width
// letters (full-width ones folded), refused in kana or kanji, kept in the profile and given to
// the address side.
TEST_F(SettingsTest, SenderDialogsLatinFormIsKeptAndReachesTheAddressSide)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    WithSenderDialog([](CSenderDlg* dialog) {
        dialog->Edit(1011)->setText(QStringLiteral("やまだ"));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible()) << "kana is no Latin form";
        // Typed into the same dialog, which stayed open after the refusal. The wide space between
        // the names has to be folded as well, so that the result is plain "Taro Yamada".
        dialog->Edit(1011)->setText(QStringLiteral("Ｔａｒｏ　Ｙａｍａｄａ"));
        dialog->Edit(1012)->setText(QStringLiteral("1-2-3 Chiyoda, Chiyoda-ku, Tokyo"));
        dialog->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    // The one box comes from the kana attempt. Full-width letters are converted silently, so they
    // must not add a second one.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].request.text.contains(QStringLiteral("ローマ字の氏名")));
    EXPECT_EQ(g_SenderData.szLatinName, "Taro Yamada");
    const std::optional<AddressSender> sender = AddressSenderOf(g_SenderData);
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->latinName, "Taro Yamada");
    EXPECT_EQ(sender->latinAddress, "1-2-3 Chiyoda, Chiyoda-ku, Tokyo");
    Exit();
    EXPECT_TRUE(Profile().contains("PSTROMAJINAME=Taro Yamada\r\nPSTROMAJIJUUSHO=1-2-3 Chiyoda, Chiyoda-ku, Tokyo\r\n"))
        << Profile().constData();
    Start();
    EXPECT_EQ(g_SenderData.szLatinAddress, "1-2-3 Chiyoda, Chiyoda-ku, Tokyo") << "read back at the next start";
}

}  // namespace
