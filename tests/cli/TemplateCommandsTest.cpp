// hagiro-cli templates and template: the list covers every kind both ways, and every template
// makes a card that is written back unchanged and exports.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "CliRun.h"

namespace {

// Each test runs with XDG_DATA_HOME pointing at its own temporary folder, so nothing in the user's
// data folder can change the results. The variable belongs to the whole process, which is why
// TearDown puts the former value back.
class TemplateCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved); }
    QString Path(const QString& name) const { return folder.path() + "/" + name; }

    QTemporaryDir folder;
    QByteArray saved;
};

// An unreadable file gives an empty array, and two of those compare equal; check the exit codes of
// the commands before comparing files through this.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(TemplateCommands, EveryListedTemplateMakesACardThatSavesAndExports)
{
    const CliOutput list = RunCli({"templates"});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
    // Without a lower bound, an empty list would pass the loop without testing anything.
    ASSERT_GE(lines.size(), 30);
    QSet<QString> kinds;
    QSet<QString> orientations;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        // A line is name, kind and orientation, parted by tabs. The count is asserted before the
        // fields are indexed.
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        kinds.insert(fields[1]);
        orientations.insert(fields[2]);
        // Every template reuses the same file names, so the assertions on the exit codes also keep
        // a card left by the previous template from being compared.
        const QString card = Path("card.pst");
        // The year is given so that the cards do not depend on the current one.
        const CliOutput made = RunCli({"template", fields[0], card, "--year", "2032"});
        ASSERT_EQ(made.exitCode, 0) << fields[0].toStdString() << ": " << made.err.toStdString();
        ASSERT_EQ(RunCli({"resave", card, Path("again.pst")}).exitCode, 0) << fields[0].toStdString();
        EXPECT_EQ(Bytes(Path("again.pst")), Bytes(card)) << fields[0].toStdString();
        const CliOutput exported = RunCli({"export-png", card, Path("card.png"), "--dpi", "150"});
        EXPECT_EQ(exported.exitCode, 0) << fields[0].toStdString() << ": " << exported.err.toStdString();
        EXPECT_FALSE(QImage(Path("card.png")).isNull()) << fields[0].toStdString();
    }
    // Further kinds may be added without touching this test, but the orientations below must be
    // exactly these two.
    for (const char* kind : {"年賀状", "寒中見舞い", "喪中はがき", "年賀状じまい", "暑中見舞い", "残暑見舞い", "引越し",
                             "結婚報告", "出産報告"})
        EXPECT_TRUE(kinds.contains(QString::fromUtf8(kind))) << kind;
    EXPECT_EQ(orientations, (QSet<QString>{QStringLiteral("縦"), QStringLiteral("横")}));
}

// A template whose ground lies all over (a pattern, a gradient) is exported at 300 dpi covered to
// the page's edges: no paper-white pixel on the picture's outermost rows and columns.
TEST_F(TemplateCommands, AGroundedTemplateIsCoveredToThePagesEdges)
{
    for (const char* name : {"年賀 写真一枚 縦", "暑中見舞い 写真"}) {
        const QString card = Path("card.pst");
        const CliOutput made = RunCli({"template", QString::fromUtf8(name), card});
        ASSERT_EQ(made.exitCode, 0) << name << ": " << made.err.toStdString();
        const CliOutput exported = RunCli({"export-png", card, Path("card.png"), "--dpi", "300"});
        ASSERT_EQ(exported.exitCode, 0) << name << ": " << exported.err.toStdString();
        const QImage page = QImage(Path("card.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull()) << name;
        // 1181 pixels at 300 dpi are 100 mm (100 / 25.4 * 300 = 1181.1). Taking the shorter side
        // makes the check hold for upright and sideways pages alike.
        EXPECT_GE(std::min(page.width(), page.height()), 1181) << name;
        int white = 0;
        // Only pure white counts, so a very pale ground still passes. The corners are looked at
        // twice, which does no harm as the total has to be 0.
        const auto look = [&](int x, int y) { white += page.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0; };
        for (int x = 0; x < page.width(); ++x) {
            look(x, 0);
            look(x, page.height() - 1);
        }
        for (int y = 0; y < page.height(); ++y) {
            look(0, y);
            look(page.width() - 1, y);
        }
        EXPECT_EQ(white, 0) << name;
    }
}

TEST_F(TemplateCommands, RefusesUnknownTemplatesYearsAndPhotos)
{
    struct Case {
        QStringList args;
        const char* says;
    };
    // The cases are an unknown name, a year in kanji digits, a photo that does not exist, a
    // missing output path and an argument too many. Wrong syntax is answered with the usage text,
    // a wrong name or photo with a message of its own.
    const Case cases[] = {
        {{"template", "ありません", Path("a.pst")}, "そのテンプレートはありません"},
        {{"template", "年賀 写真二枚", Path("a.pst"), "--year", "二〇二七"}, "usage"},
        {{"template", "年賀 写真二枚", Path("a.pst"), "--photo", Path("none.jpg")}, "写真を読み込めません"},
        {{"template", "年賀 写真二枚"}, "usage"},
        {{"templates", "extra"}, "usage"},
    };
    for (const Case& c : cases) {
        const CliOutput run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    }
    // Three of the cases name a.pst as their output, and checking once after the loop covers them
    // all: a refused command leaves no card.
    EXPECT_FALSE(QFile::exists(Path("a.pst")));
}

}  // namespace
