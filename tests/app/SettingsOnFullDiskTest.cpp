// The settings file on a disk with no room left: starting and quitting the program, which write
// the window's placement and the settings, keep HAGIRO.INI byte for byte and leave nothing beside
// it.
#include "AppFixture.h"
#include "support/SmallDisk.h"

namespace {

class SettingsOnFullDisk : public AppFixture {};

TEST_F(SettingsOnFullDisk, StartingAndQuittingKeepTheSettingsFileWhole)
{
    SmallDisk disk(256);
    SKIP_UNLESS_MOUNTED(disk);
    profilePath = QString::fromStdString(disk.Path()) + QStringLiteral("/hagiro/HAGIRO.INI");
    // The sender's name and address, print settings, and a placement the program will want to
    // change on quitting.
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n[PRINT]\r\nMODE=1\r\nHOSEI=3\r\nFIT=0\r\n"
                 "[PSTYOU]\r\nPSTYUBAN=\x81\xa7 "
                 "123-4567\r\nPSTJUUSHO=\x93\x8c\x8b\x9e\x93\x73\r\nPSTYOUNAME=\x8e\x52\x93\x63\r\n"
                 "[PSTSIZE]\r\nWINDOWX=1\r\nWINDOWY=2\r\nWINDOWCX=333\r\nWINDOWCY=222\r\n");
    const QByteArray before = Profile();
    ASSERT_FALSE(before.isEmpty());
    disk.FillLeaving(0);

    Start();
    Frame().resize(900, 700);
    Exit();

    EXPECT_EQ(Profile(), before);
    EXPECT_EQ(QDir(QString::fromStdString(disk.Path()) + QStringLiteral("/hagiro"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("HAGIRO.INI")});
}

}  // namespace
