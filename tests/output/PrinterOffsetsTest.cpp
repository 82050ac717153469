// Printer offsets kept per printer name in the profile: stored in tenths of a millimetre within
// ±10 mm, read back as the placement printing applies, and nothing for an unknown printer or a
// damaged value.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "output/PrinterOffsets.h"
#include "platform/ProfileFile.h"

namespace {

TEST(PrinterOffsets, AreKeptPerPrinterAndRefusedOutOfRange)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    ASSERT_TRUE(profile.WriteInt("PRINT", "HOSEI", 7));
    PrinterOffsets offsets(profile);

    EXPECT_TRUE(offsets.SetOffset(QStringLiteral("Canon_TS8430"), {15, -20}));
    EXPECT_TRUE(offsets.SetOffset(QStringLiteral("EPSON-EP-883A"), {-100, 100}));
    EXPECT_FALSE(offsets.SetOffset(QStringLiteral("EPSON-EP-883A"), {101, 0}));
    EXPECT_FALSE(offsets.SetOffset(QStringLiteral("EPSON-EP-883A"), {0, -101}));
    EXPECT_FALSE(offsets.SetOffset(QString(), {1, 1}));

    // A fresh reader of the same file sees what was stored; the old key keeps its value.
    ProfileFile again(profile.Path());
    const PrinterOffsets stored(again);
    EXPECT_EQ(stored.OffsetFor(QStringLiteral("canon_ts8430")).dx, 15);
    EXPECT_EQ(stored.OffsetFor(QStringLiteral("Canon_TS8430")).dy, -20);
    EXPECT_EQ(stored.OffsetFor(QStringLiteral("EPSON-EP-883A")).dx, -100);
    EXPECT_EQ(stored.OffsetFor(QStringLiteral("Other")).dx, 0);
    EXPECT_EQ(again.GetInt("PRINT", "HOSEI", 0), 7);

    const PrintPlacement placement = stored.PlacementFor(QStringLiteral("Canon_TS8430"));
    EXPECT_DOUBLE_EQ(placement.dxMm, 1.5);
    EXPECT_DOUBLE_EQ(placement.dyMm, -2.0);
    EXPECT_FALSE(placement.centreOnHagaki);
    EXPECT_TRUE(offsets.SetCentreOnHagaki(true));
    EXPECT_TRUE(stored.PlacementFor(QStringLiteral("Other")).centreOnHagaki);

    // Values edited by hand into nonsense count as no offset.
    for (const char* value : {"15", "abc,3", "5,200", "1,2,3", ""}) {
        ASSERT_TRUE(again.WriteString("PRINTOFFSET", "Broken", value));
        EXPECT_EQ(stored.OffsetFor(QStringLiteral("Broken")).dx, 0) << value;
        EXPECT_EQ(stored.OffsetFor(QStringLiteral("Broken")).dy, 0) << value;
    }
}

TEST(PrinterOffsets, TheProgramsPrintCommandsUseTheProfileTheyAreGiven)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    ASSERT_TRUE(PrinterOffsets(profile).SetOffset(QStringLiteral("pdf"), {-5, 3}));
    EXPECT_DOUBLE_EQ(PrinterOffsets::AppPlacementFor(QStringLiteral("pdf")).dxMm, 0);
    PrinterOffsets::SetAppProfile(&profile);
    EXPECT_DOUBLE_EQ(PrinterOffsets::AppPlacementFor(QStringLiteral("pdf")).dxMm, -0.5);
    EXPECT_DOUBLE_EQ(PrinterOffsets::AppPlacementFor(QStringLiteral("pdf")).dyMm, 0.3);
    PrinterOffsets::SetAppProfile(nullptr);
}

}  // namespace
