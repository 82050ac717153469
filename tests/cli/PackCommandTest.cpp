// hagiro-cli pack and unpack: a card that carries its photos renders the same wherever it is
// copied, with its photo files gone; unpacking writes the very files back and the card names them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "model/CHagiroDoc.h"
#include "model/PackedPhotos.h"
#include "model/ShiftJis.h"

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PackCommand : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can rely on the photos
    // and card.pst being there.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("photos")));
        // A JPEG and a BMP with a gradient each, so that any difference in decoding shows.
        QImage photo(90, 60, QImage::Format_RGB32);
        // The largest values are 89 * 2 = 178 and 59 * 3 = 177, so no channel goes past 255.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 2, y * 3, 120));
        ASSERT_TRUE(photo.save(Path("photos/夏の海.jpg"), "JPEG", 80));
        second = Path("photos/b.bmp");
        // Mirrored left to right, so the two photos differ and mixing them up would change the
        // rendered card.
        ASSERT_TRUE(photo.mirrored(true, false).save(second, "BMP"));

        CHagiroDoc card;
        card.OnOpenDocument({}, CardOrientation::Vertical, SenderData{});
        AddPicture(card, 0, Path("photos/夏の海.jpg"), 20, 30);
        AddPicture(card, 1, second, 100, 200);
        card.m_wImgGray[1] = 1;
        // The same photo twice is carried once.
        AddPicture(card, 2, Path("photos/夏の海.jpg"), 150, 40);
        ASSERT_TRUE(card.WriteFile(Path("card.pst").toStdString()));
    }

    static void AddPicture(CHagiroDoc& card, size_t slot, const QString& file, int x, int y)
    {
        card.m_nImgState[slot] = IMG_PRESENT;
        // The card holds paths in Shift-JIS. The conversion result is dereferenced unchecked, so
        // file names used here must be expressible in that encoding.
        card.m_strImgPath[slot] = *Utf8ToShiftJis(file.toStdString());
        card.m_nImgX[slot] = x;
        card.m_nImgY[slot] = y;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    static CHagiroDoc Read(const QString& path)
    {
        CHagiroDoc card;
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value;
        // after a failure the caller still gets a card.
        EXPECT_TRUE(card.ReadFile(path.toStdString()));
        return card;
    }

    QImage Render(const QString& card, const QString& png)
    {
        const CliOutput run = RunCli({QStringLiteral("render"), card, png});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A lost photo is reported on standard error, so this catches a render that went through
        // without one of its pictures.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        // Converted to one fixed format so that two renders can be compared with ==.
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    // Deletes itself with the fixture, so there is no TearDown and each test starts from fresh
    // files.
    QTemporaryDir dir;
    QString second;
};

TEST_F(PackCommand, PackedCardCopiedElsewhereRendersTheSameWithItsPhotosGone)
{
    // Has to be rendered while the photo files still exist, as it is the yardstick for the packed
    // card.
    const QImage original = Render(Path("card.pst"), Path("original.png"));
    ASSERT_EQ(RunCli({QStringLiteral("pack"), Path("card.pst"), Path("packed.pst")}).exitCode, 0);

    const CHagiroDoc packed = Read(Path("packed.pst"));
    const std::vector<PackedPhoto> photos = PackedPhotosOf(packed.m_extensionBlocks);
    ASSERT_EQ(photos.size(), 2u);
    // Compares with the file's own bytes: a photo decoded and saved again as JPEG could look alike
    // and still fail here.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(photos[0].bytes.data()),
                         static_cast<qsizetype>(photos[0].bytes.size())),
              Bytes(Path("photos/夏の海.jpg")));

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.pst"));
    ASSERT_TRUE(QFile::copy(Path("packed.pst"), copy));
    // The card was packed with paths into this folder, so it must be gone before the render below
    // can prove that the carried photos are used.
    ASSERT_TRUE(QDir(Path("photos")).removeRecursively());
    const QImage again = Render(copy, elsewhere.filePath(QStringLiteral("copy.png")));
    // Two null images compare equal, so without this check a pair of failed renders would pass.
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again, original);
    EXPECT_EQ(Bytes(elsewhere.filePath(QStringLiteral("copy.png"))), Bytes(Path("original.png")));

    // Without its photos the first card now loses them, as a check that the render saw them at all.
    const CliOutput plain = RunCli({QStringLiteral("render"), Path("card.pst"), Path("plain.png")});
    EXPECT_TRUE(plain.err.contains(QStringLiteral("夏の海.jpg"))) << plain.err.toStdString();
    EXPECT_NE(QImage(Path("plain.png")).convertToFormat(QImage::Format_RGB32), original);
}

TEST_F(PackCommand, UnpackWritesThePhotosBackAndPointsTheCardAtThem)
{
    // Both files are read now because the folder is removed before the unpacked copies can be
    // compared with them.
    const QByteArray jpeg = Bytes(Path("photos/夏の海.jpg"));
    const QByteArray other = Bytes(second);
    const QImage original = Render(Path("card.pst"), Path("original.png"));
    ASSERT_EQ(RunCli({QStringLiteral("pack"), Path("card.pst"), Path("packed.pst")}).exitCode, 0);
    ASSERT_TRUE(QDir(Path("photos")).removeRecursively());

    // A file of the same name but other bytes is never replaced.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    {
        // The inner block closes the file, so its bytes are on disk before unpack looks at the
        // name.
        QFile taken(Path("out/夏の海.jpg"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("not this photo");
    }
    const CliOutput run = RunCli({QStringLiteral("unpack"), Path("packed.pst"), Path("out")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Bytes(Path("out/夏の海.jpg")), QByteArray("not this photo"));
    // The taken name gets a number before its extension, and the photo itself is written
    // unchanged.
    EXPECT_EQ(Bytes(Path("out/夏の海 (2).jpg")), jpeg);
    EXPECT_EQ(Bytes(Path("out/") + QFileInfo(second).fileName()), other);
    // One line for each file written: three slots, but two photos.
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 2) << run.out.toStdString();

    // Unpack was given no output card: it rewrites packed.pst itself, so the same path is read
    // again here.
    const CHagiroDoc unpacked = Read(Path("packed.pst"));
    EXPECT_EQ(unpacked.m_extensionBlocks.Find(kPackedPhotosMarker), nullptr);
    EXPECT_EQ(unpacked.m_strImgPath[0], *Utf8ToShiftJis(Path("out/夏の海 (2).jpg").toStdString()));
    // Slots 0 and 2 share one photo, so both must follow it to the renamed file.
    EXPECT_EQ(unpacked.m_strImgPath[2], unpacked.m_strImgPath[0]);
    // The photos folder is gone and the card no longer carries anything, so this render depends on
    // the files in out.
    EXPECT_EQ(Render(Path("packed.pst"), Path("unpacked.png")), original);

    // Packing again gives the card its photos back from the written files.
    ASSERT_EQ(RunCli({QStringLiteral("pack"), Path("packed.pst"), Path("repacked.pst")}).exitCode, 0);
    EXPECT_EQ(PackedPhotosOf(Read(Path("repacked.pst")).m_extensionBlocks).size(), 2u);
}

TEST_F(PackCommand, RefusalsNameTheFileAndWriteNothing)
{
    // One photo of the two is enough to refuse the whole pack; the other is still in place.
    ASSERT_TRUE(QFile::remove(second));
    const CliOutput pack = RunCli({QStringLiteral("pack"), Path("card.pst"), Path("packed.pst")});
    EXPECT_EQ(pack.exitCode, 1);
    EXPECT_TRUE(pack.err.contains(QFileInfo(second).fileName())) << pack.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("packed.pst")));

    // Since a successful unpack changes its card in place, a refused one must be shown to leave
    // every byte alone.
    const QByteArray before = Bytes(Path("card.pst"));
    const CliOutput unpack = RunCli({QStringLiteral("unpack"), Path("card.pst"), Path("out")});
    EXPECT_EQ(unpack.exitCode, 1);
    EXPECT_TRUE(unpack.err.contains(QStringLiteral("写真が含まれていません"))) << unpack.err.toStdString();
    EXPECT_EQ(Bytes(Path("card.pst")), before);
}

}  // namespace
