// address-pdf: a run from a book on disk into a PDF of はがき pages, the skipped contacts listed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "addressui/RunBook.h"

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

CliRun AddressPdf(const QTemporaryDir& folder, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());  // no profile of the user's
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HAGIRO_CLI_PATH), QStringList{QStringLiteral("address-pdf")} + arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString PdfInfo(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

TEST(AddressPdfCommand, PrintsTheRunOnHagakiPagesAndListsTheSkipped)
{
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("book.sqlite3"));
    ASSERT_TRUE(run_book::WriteRunBook(book.toStdString(), 10, 2026, {3}, {5}));
    const QString pdf = folder.filePath(QStringLiteral("run.pdf"));

    CliRun run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--year"),
                                  QStringLiteral("2026"), QStringLiteral("--skip-mourning"), QStringLiteral("--group"),
                                  QStringLiteral("友人")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("除外\t宛名 太郎3\t喪中\n除外\t宛名 太郎5\t住所がありません\n"));
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           8"))) << info.toStdString();
    // 100 x 148 mm, which Qt writes in whole points.
    EXPECT_TRUE(info.contains(QStringLiteral("284 x 419 pts"))) << info.toStdString();

    // Without --skip-mourning the mourning contact gets a card; another group has nobody.
    run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--year"), QStringLiteral("2026")});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(PdfInfo(pdf).contains(QStringLiteral("Pages:           9")));
    run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--group"), QStringLiteral("仕事")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("印刷する宛名がありません")));

    for (const QStringList& wrong : {QStringList{pdf, QStringLiteral("--digits"), QStringLiteral("roman")},
                                     QStringList{pdf, QStringLiteral("--nudge"), QStringLiteral("1")},
                                     QStringList{pdf, QStringLiteral("--nudge"), QStringLiteral("nan,0")},
                                     QStringList{pdf, QStringLiteral("--offset"), QStringLiteral("1,nan")},
                                     QStringList{pdf, QStringLiteral("--year"), QStringLiteral("1e300")},
                                     QStringList{pdf, QStringLiteral("--from"), QStringLiteral("99999999999")},
                                     QStringList{pdf, QStringLiteral("--year")}, QStringList{}}) {
        run = AddressPdf(folder, wrong + QStringList{QStringLiteral("--book"), book});
        EXPECT_EQ(run.status, 1) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

} // namespace
