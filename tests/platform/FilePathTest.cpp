#include "platform/FilePath.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(FilePath, EveryNameComesBackAsTheSameBytesAndUtf8NamesAsQtHasThem)
{
    const std::string names[] = {
        "/home/花子/年賀状.pst",
        "out\xff.pst",  // a byte that starts nothing
        "\x82\xa0\x82\xa2.pst",  // Shift-JIS from an old disk
        "cut\xe5\xb9",  // a sequence cut short
        "\xc0\x80over\xe0\x80\x80long",  // overlong forms
        "\xed\xa0\x80surrogate",  // an encoded surrogate
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
        "emoji \xf0\x9f\x8e\x8d",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QString text = FilePathText(name);
        EXPECT_EQ(FilePathBytes(text), name);
        if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUtf8().toStdString() == name)
            EXPECT_EQ(text, QFile::decodeName(QByteArray::fromStdString(name)));
        else
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    }
    EXPECT_EQ(FilePathText("a\xff").size(), 2);
}

}  // namespace
