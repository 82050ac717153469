// The font tool's dialog: the brush and handwriting faces for greetings first, under a heading,
// each with its vertical form; a face the desktop lacks stays the card's choice.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardItemModel>

#include "editor/TextFontDialog.h"
#include "model/ShiftJis.h"
#include "text/FontRealization.h"

namespace {

// Face names are kept in Shift_JIS, so Japanese names written here in UTF-8 are converted before
// they are compared or stored.
std::string Sjis(const char* utf8)
{
    return Utf8ToShiftJis(utf8).value();
}

FontChoice ChoiceWithFace(const std::string& face)
{
    FontChoice choice;
    choice.lf.lfHeight = 16;
    choice.lf.SetFaceName(face);
    return choice;
}

// The headings are ordinary rows of the box without the selectable flag. The result is also false
// when the box has some other kind of model.
bool Selectable(const QComboBox& box, int index)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(box.model());
    return model && (model->item(index)->flags() & Qt::ItemIsSelectable);
}

TEST(TextFontDialog, GreetingFacesComeFirstUnderAHeadingWithTheirVerticalForms)
{
    // The expected order depends on these fonts being installed, so the test stops here without
    // them.
    for (const char* face : {"KouzanBrushFont", "AoyagiKouzanFontT", "AoyagiSosekiFont2", "Klee One"})
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(face))) << face << " (scripts/deps.sh installs it)";

    // The leading @ marks the vertical form of a face. This one is not a greeting face, so it
    // belongs to the second group.
    TextFontDialog dialog(ChoiceWithFace(Sjis("@ＭＳ 明朝")));
    const QComboBox& faces = *dialog.FaceBox();
    EXPECT_EQ(faces.itemText(0), QStringLiteral("―― 毛筆・手書きの書体 ――"));
    EXPECT_FALSE(Selectable(faces, 0));
    const std::vector<std::string> greeting = TextFontDialog::GreetingFaces();
    ASSERT_GE(greeting.size(), 8u);
    for (size_t i = 0; i < greeting.size(); ++i)
        EXPECT_EQ(faces.itemData(static_cast<int>(i) + 1).toByteArray().toStdString(), greeting[i]) << i;
    for (const char* face : {"KouzanBrushFont", "@KouzanBrushFont", "Klee One", "@Klee One", "@AoyagiSosekiFont2"})
        EXPECT_NE(std::find(greeting.begin(), greeting.end(), face), greeting.end()) << face;

    // Row 0 is the first heading and the n greeting faces fill rows 1 to n, so the second heading
    // is at n + 1. With 8 faces it is row 9, and the other faces start at row 10.
    const int other = static_cast<int>(greeting.size()) + 1;
    EXPECT_EQ(faces.itemText(other), QStringLiteral("―― その他の書体 ――"));
    EXPECT_FALSE(Selectable(faces, other));
    EXPECT_EQ(faces.itemText(other + 1), QStringLiteral("@ＭＳ 明朝"));
    // The greeting faces are not offered a second time among the others.
    for (int i = other + 1; i < faces.count(); ++i)
        EXPECT_FALSE(faces.itemText(i).contains(QStringLiteral("Kouzan"))) << faces.itemText(i).toStdString();
    EXPECT_EQ(faces.currentText(), QStringLiteral("@ＭＳ 明朝"));

    // Looked up by the stored name, not by the label. A missing face would give index -1 and fail
    // the check below.
    dialog.FaceBox()->setCurrentIndex(dialog.FaceBox()->findData(QByteArray("@KouzanBrushFont")));
    EXPECT_EQ(dialog.Choice().lf.FaceName(), "@KouzanBrushFont");
}

TEST(TextFontDialog, BrushFaceIsDrawnWithItselfAndAMissingFaceKeepsItsNameOverTheMinchoStandIn)
{
    LOGFONT brush;
    brush.lfHeight = 24;
    brush.SetFaceName("@KouzanBrushFont");
    EXPECT_NE(QFontInfo(RealizeFont(brush)).family(), QStringLiteral("IPAMincho"));

    const std::string missing = Sjis("@存在しない毛筆");
    TextFontDialog dialog(ChoiceWithFace(missing));
    // The missing face still gets an entry and is selected. Otherwise accepting the dialog
    // unchanged would replace the card's font.
    EXPECT_EQ(dialog.FaceBox()->currentData().toByteArray().toStdString(), missing);
    EXPECT_EQ(dialog.Choice().lf.FaceName(), missing);
    LOGFONT lf = dialog.Choice().lf;
    EXPECT_EQ(QFontInfo(RealizeFont(lf)).family(), QStringLiteral("IPAMincho"));
}

}  // namespace
