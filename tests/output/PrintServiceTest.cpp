// Files for a print service and the PDF's pictures: the sheet's boxes as pdfinfo reads them, the
// ground reaching the bleed edge, crop marks outside the bleed, and photos embedded as their own
// JPEG data (pdfimages) while nothing under them shows through their white, or, once edited, at
// no more than the page's resolution.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

#include "CardExportSupport.h"
#include "card/CardGround.h"
#include "codecs/JpegDecode.h"
#include "design/CardStamps.h"
#include "model/CardItemOrder.h"
#include "output/CardPdfExport.h"
#include "output/PaperSize.h"
#include "output/PrintServiceExport.h"

namespace {

using namespace card_export_test;

constexpr double kMmPerPoint = 25.4 / 72;

QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A box of `pdfinfo -box` in millimetres: left, bottom, right, top.
QRectF BoxMm(const QString& info, const QString& name)
{
    const QRegularExpressionMatch box =
        QRegularExpression(name + QStringLiteral(":\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)"))
            .match(info);
    if (!box.hasMatch())
        return {};
    const auto mm = [&](int i) { return box.captured(i).toDouble() * kMmPerPoint; };
    return QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)));
}

void ExpectSize(const QRectF& box, double width, double height, const char* what)
{
    EXPECT_NEAR(box.width(), width, 0.05) << what;
    EXPECT_NEAR(box.height(), height, 0.05) << what;
}

// A photo with a camera's grain, so that its JPEG data is not trivially small.
QString WritePhoto(const QTemporaryDir& folder, const char* name, int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    std::mt19937 noise(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(noise() % 32);
            line[x] = qRgb((x * 200 / width) + grain, (y * 200 / height) + grain, 120 + grain);
        }
    }
    const QString path = folder.filePath(QString::fromUtf8(name));
    photo.save(path, "JPEG", 92);
    return path;
}

// The photo read as the card window reads it, shown at the card area's width.
CClipDIB2& PlacePhoto(TestCard& test, int slot, const QString& path)
{
    JpegPicture read = JpegDecode(path.toStdString());
    EXPECT_FALSE(read.picture.IsNull());
    auto clip = std::make_unique<CClipDIB2>();
    clip->SetFromJpegDib(std::move(read.picture), 0);
    const int percent = 282 * 100 / clip->Width();
    clip->SetScale(percent, percent);
    clip->MoveTo(test.rcCard.x(), test.rcCard.y() + 40 * slot);
    const size_t index = static_cast<size_t>(slot);
    test.pictures[index] = std::move(clip);
    test.card.m_nImgState[index] = IMG_PRESENT;
    test.card.m_nImgScaleX[index] = test.card.m_nImgScaleY[index] = percent;
    test.card.m_strImgPath[index] = path.toStdString();
    return *test.pictures[index];
}

struct ListedImage {
    int width;
    int height;
    QString encoding;
};

// `pdfimages -list`: two header lines, then page, num, type, width, height, color, comp, bpc, enc.
std::vector<ListedImage> ImagesOf(const QString& pdf)
{
    std::vector<ListedImage> images;
    const QStringList lines = OutputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].simplified().split(QLatin1Char(' '));
        if (cells.size() > 8 && cells[2] == QStringLiteral("image"))
            images.push_back({cells[3].toInt(), cells[4].toInt(), cells[8]});
    }
    return images;
}

TEST(PrintService, ThePdfsTrimBoxIsTheCardItsBleedBoxTheCardAndBleedAndMarksLieOutside)
{
    QTemporaryDir folder;
    TestCard test(CARD_VERTICAL);
    test.AddPicture(0, 282, 410, 0, 0, 160, test.rcCard.x(), test.rcCard.y());
    const QString pdf = folder.filePath(QStringLiteral("service.pdf"));
    const CardGround red = CardGroundFrom(*ParseGroundWords({"colour", "#dc0000"}).look);
    struct Case {
        PrintServiceOptions options;
        QSizeF media;
    };
    for (const Case& c :
         {Case{{3, 350, false}, {106, 154}}, Case{{3, 350, true}, {126, 174}}, Case{{0, 350, false}, {100, 148}}}) {
        const std::string what = "bleed " + std::to_string(c.options.bleedMm) + (c.options.marks ? " marks" : "");
        ASSERT_TRUE(ExportPrintServicePdf(test.items, test.card, test.rcCard, pdf.toStdString(), c.options, red).Ok());
        const QString info = OutputOf(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
        const QRectF media = BoxMm(info, QStringLiteral("MediaBox"));
        const QRectF trim = BoxMm(info, QStringLiteral("TrimBox"));
        const QRectF bleed = BoxMm(info, QStringLiteral("BleedBox"));
        ExpectSize(media, c.media.width(), c.media.height(), what.c_str());
        ExpectSize(trim, 100, 148, what.c_str());
        ExpectSize(bleed, 100 + 2 * c.options.bleedMm, 148 + 2 * c.options.bleedMm, what.c_str());
        EXPECT_NEAR(trim.center().x(), media.center().x(), 0.05) << what;
        EXPECT_NEAR(trim.center().y(), media.center().y(), 0.05) << what;

        // Rendered at 254 dpi (a pixel a tenth of a millimetre): red to the bleed's edges, the
        // blue card area 93 x 130 mm in the middle of the card, black marks only outside the bleed.
        const QString stem = folder.filePath(QStringLiteral("page"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, stem}),
                  0);
        const QImage page(stem + QStringLiteral(".png"));
        const double margin = (c.media.width() - 100) / 2 - c.options.bleedMm;
        const auto pixel = [&](double xMm, double yMm) {
            return QColor(page.pixel(static_cast<int>(xMm * 10), static_cast<int>(yMm * 10)));
        };
        EXPECT_GT(pixel(margin + 0.2, margin + 0.2).red(), 200) << what << ": the bleed's corner";
        EXPECT_GT(pixel(margin + 1.5, margin + c.options.bleedMm + 50).red(), 200) << what << ": beside the area";
        EXPECT_GT(pixel(margin + c.options.bleedMm + 50, margin + c.options.bleedMm + 74).blue(), 120)
            << what << ": the card area";
        int marks = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour(page.pixel(x, y));
                const bool black = colour.red() < 80 && colour.green() < 80 && colour.blue() < 80;
                // The marks' lines along the bleed's edge are a tenth of a millimetre wide.
                const bool insideBleed = x > margin * 10 + 1 && x < page.width() - margin * 10 - 2 &&
                                         y > margin * 10 + 1 && y < page.height() - margin * 10 - 2;
                if (black) {
                    ++marks;
                    EXPECT_FALSE(insideBleed) << what << ": ink at " << x << ", " << y;
                    if (insideBleed)
                        break;
                }
            }
        EXPECT_EQ(marks > 0, c.options.marks) << what;
    }
}

TEST(PrintService, TheWholeCardPictureCoversTheCardAndBleedAtItsResolution)
{
    TestCard test(CARD_VERTICAL);
    test.AddPicture(0, 282, 410, 0, 0, 160, test.rcCard.x(), test.rcCard.y());
    const CardGround red = CardGroundFrom(*ParseGroundWords({"colour", "#dc0000"}).look);
    struct Case {
        PrintServiceOptions options;
        QSize want;
    };
    for (const Case& c : {Case{{0, 300, false}, {1181, 1748}}, Case{{0, 350, false}, {1378, 2039}},
                          Case{{3, 350, false}, {1461, 2122}}}) {
        const QImage image = RenderPrintServiceImage(test.items, test.card, test.rcCard, c.options, red);
        ASSERT_EQ(image.size(), c.want) << c.options.dpi;
        EXPECT_EQ(QColor(image.pixel(0, 0)).red(), 220);
        EXPECT_EQ(QColor(image.pixel(image.width() - 1, image.height() - 1)).red(), 220);
        const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
        EXPECT_EQ(qBlue(middle), 160) << c.options.dpi;
    }
    EXPECT_TRUE(RenderPrintServiceImage(test.items, test.card, test.rcCard, {10.5, 350, false}, red).isNull());
    EXPECT_TRUE(RenderPrintServiceImage(test.items, test.card, test.rcCard, {3, 149, false}, red).isNull());
}

TEST(PdfPictures, AnUneditedPhotoIsItsOwnJpegDataAndAnEditedOneIsNoFinerThanThePage)
{
    QTemporaryDir folder;
    const QString photo = WritePhoto(folder, "photo.jpg", 2400, 1800);
    QFile photoFile(photo);
    ASSERT_TRUE(photoFile.open(QIODevice::ReadOnly));
    const QByteArray photoBytes = photoFile.readAll();
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));

    for (const bool service : {false, true}) {
        TestCard test(CARD_VERTICAL);
        PlacePhoto(test, 0, photo);
        const OutputResult written =
            service ? ExportPrintServicePdf(test.items, test.card, test.rcCard, pdf.toStdString(), {}, {})
                    : ExportCardPdf(test.items, test.card, test.rcCard, pdf.toStdString(), HagakiPaper());
        ASSERT_TRUE(written.Ok());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains(photoBytes)) << "service " << service;
        EXPECT_LE(bytes.size(), photoBytes.size() * 12 / 10) << "service " << service;
        const std::vector<ListedImage> images = ImagesOf(pdf);
        ASSERT_EQ(images.size(), size_t{1});
        EXPECT_EQ(images[0].width, 2400);
        EXPECT_EQ(images[0].height, 1800);
        EXPECT_EQ(images[0].encoding, QStringLiteral("jpeg"));
    }

    // White is transparent: a photo with white in it is passed through only while nothing lies
    // under it, a stamp it was sent in front of included.
    QImage whiteLeft(photoFile.fileName());
    for (int y = 0; y < whiteLeft.height(); ++y)
        for (int x = 0; x < 640; ++x)
            whiteLeft.setPixel(x, y, qRgb(255, 255, 255));
    const QString white = folder.filePath(QStringLiteral("white.jpg"));
    ASSERT_TRUE(whiteLeft.save(white, "JPEG", 100));
    QFile whiteFile(white);
    ASSERT_TRUE(whiteFile.open(QIODevice::ReadOnly));
    const QByteArray whiteBytes = whiteFile.readAll();
    for (const bool stampUnder : {false, true}) {
        TestCard test(CARD_VERTICAL);
        PlacePhoto(test, 0, white);
        // Under the photo's white side, or below the photo (282 x 211 units at the card's top).
        CardStamp seal;
        seal.kind = StampKind::Seal;
        seal.text = "一";
        seal.x = static_cast<int16_t>(test.rcCard.x() + 30);
        seal.y = static_cast<int16_t>(test.rcCard.y() + (stampUnder ? 30 : 380));
        SetCardStamps(test.card, {seal});
        if (stampUnder)
            StoreItemOrder(test.card, {{OrderedKind::Stamp, 0}, {OrderedKind::Picture, 0}});
        ASSERT_TRUE(ExportCardPdf(test.items, test.card, test.rcCard, pdf.toStdString(), HagakiPaper()).Ok());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().contains(whiteBytes), !stampUnder);
    }

    // Grey scale changes the pixels: they are drawn, at no more than 350 dpi of their 93 mm.
    TestCard edited(CARD_VERTICAL);
    CClipDIB2& clip = PlacePhoto(edited, 0, photo);
    clip.ToGrayscale();
    edited.card.m_wImgGray[0] = 1;
    ASSERT_TRUE(ExportCardPdf(edited.items, edited.card, edited.rcCard, pdf.toStdString(), HagakiPaper()).Ok());
    const std::vector<ListedImage> images = ImagesOf(pdf);
    ASSERT_FALSE(images.empty());
    const int mostPixels = static_cast<int>(std::ceil(100.0 * 350 / 25.4)) + 1;
    EXPECT_LE(images[0].width, mostPixels);
    EXPECT_GT(images[0].width, mostPixels * 9 / 10);

    // A small picture is never enlarged: its own 60 x 40 pixels, however large it prints.
    TestCard small(CARD_VERTICAL);
    small.AddPicture(0, 60, 40, 200, 30, 30, small.rcCard.x(), small.rcCard.y());
    small.pictures[0]->SetScale(100, 100);
    ASSERT_TRUE(ExportCardPdf(small.items, small.card, small.rcCard, pdf.toStdString(), HagakiPaper()).Ok());
    const std::vector<ListedImage> smallImages = ImagesOf(pdf);
    ASSERT_EQ(smallImages.size(), size_t{1});
    EXPECT_EQ(smallImages[0].width, 60);
    EXPECT_EQ(smallImages[0].height, 40);
}

}  // namespace
