// A card whose photos were moved: opening it lists the missing files; pointing at one finds the
// others of its old folder in the new one; the new places are one undoable edit that shows the
// photos at once; the card saved then opens with its photos. Save As can carry the photos in the
// card, which then opens with them after the files are gone.

#include "EditorFixture.h"

#include <QLabel>
#include <QPushButton>

#include "editor/MissingPhotosDialog.h"
#include "model/PackedPhotos.h"

using namespace editor_test;

namespace {

class MissingPhotos : public EditorFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("old")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
        NewCard(CARD_VERTICAL);
        SetPicture(0, WriteBmp(QStringLiteral("old/a.bmp"), 30, 20), 20, 30);
        SetPicture(1, WritePicture(QStringLiteral("old/b.gif"), GifFile(25, 25)), 120, 40);
        SetPicture(2, WriteBmp(QStringLiteral("elsewhere/c.bmp"), 10, 10), 60, 200);
        Card().m_wImgMirror[1] = 1;
        ASSERT_TRUE(Card().WriteFile(Path("card.pst").toStdString()));
        // The folder was renamed and the other photo deleted after the card was saved.
        ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("old"), QStringLiteral("new")));
        ASSERT_TRUE(QFile::remove(Path("elsewhere/c.bmp")));
    }

    // The document read from path and shown in a window, as the application opens a card.
    void OpenFile(const QString& path)
    {
        view.reset();
        document = std::make_unique<PostcardDocument>();
        ASSERT_TRUE(document->OnOpenDocument(path));
        OpenView();
        QCoreApplication::processEvents();
    }

    MissingPhotosDialog* Dialog() const { return view->findChild<MissingPhotosDialog*>(); }
};

TEST_F(MissingPhotos, LocatingOnePhotoFindsItsFolderMatesAsOneUndoableEdit)
{
    OpenFile(Path("card.pst"));
    // No box for each missing file: the one dialog names them all.
    EXPECT_TRUE(Texts(messages).empty());
    MissingPhotosDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(kMissingPhotosTitle));
    ASSERT_EQ(dialog->RowCount(), 3);
    EXPECT_EQ(dialog->LocateButton(0)->text(), QString::fromUtf8(kMissingPhotosLocate));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(dialog->RowStatus(row), QString::fromUtf8(kMissingPhotoNotFound));
    EXPECT_FALSE(document->IsModified());

    fileDialogs.Answer(Path("new/a.bmp"));
    dialog->LocateButton(0)->click();
    ASSERT_EQ(fileDialogs.Requests().size(), 1u);
    EXPECT_EQ(fileDialogs.Requests()[0].initialName, QStringLiteral("a.bmp"));
    EXPECT_EQ(dialog->RowStatus(0), QString::fromUtf8(kMissingPhotoFound));
    EXPECT_EQ(dialog->RowStatus(1), QString::fromUtf8(kMissingPhotoFound));
    EXPECT_EQ(dialog->RowStatus(2), QString::fromUtf8(kMissingPhotoNotFound));
    EXPECT_FALSE(dialog->LocateButton(1)->isEnabled());
    EXPECT_TRUE(dialog->LocateButton(2)->isEnabled());

    CardSession& session = view->Session();
    ASSERT_NE(session.Picture(0), nullptr);
    ASSERT_NE(session.Picture(1), nullptr);
    EXPECT_EQ(session.Picture(2), nullptr);
    EXPECT_EQ(PictureRect(1).left, 120);
    EXPECT_EQ(Card().m_strImgPath[1], Path("new/b.gif").toStdString());
    EXPECT_TRUE(document->IsModified());

    view->UndoStack().Undo();
    EXPECT_EQ(session.Picture(0), nullptr);
    EXPECT_EQ(Card().m_nImgState[1], IMG_EMPTY);
    EXPECT_FALSE(document->IsModified());
    view->UndoStack().Redo();
    EXPECT_NE(session.Picture(1), nullptr);
    EXPECT_TRUE(document->IsModified());

    // A photo that cannot be found stays missing when the dialog is closed.
    dialog->accept();
    ASSERT_TRUE(document->OnSaveDocument(Path("located.pst")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    OpenFile(Path("located.pst"));
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_NE(view->Session().Picture(0), nullptr);
    ASSERT_NE(view->Session().Picture(1), nullptr);
    EXPECT_EQ(Card().m_strImgPath[0], Path("new/a.bmp").toStdString());
    EXPECT_EQ(Card().m_wImgMirror[1], 1);
    EXPECT_TRUE(Texts(messages).empty());
}

TEST_F(MissingPhotos, SavedWithThePhotosTheCardNeedsNoFiles)
{
    OpenFile(Path("card.pst"));
    fileDialogs.Answer(Path("new/a.bmp"));
    Dialog()->LocateButton(0)->click();
    Dialog()->accept();

    // The check box is offered unchecked (no default in the profile), and the user checks it.
    fileDialogs.Answer(Path("packed.pst"));
    fileDialogs.AnswerOption(true);
    ASSERT_TRUE(document->RunCommand(ID_FILE_SAVE_AS));
    ASSERT_EQ(fileDialogs.Requests().size(), 2u);
    EXPECT_EQ(fileDialogs.Requests()[1].optionText, QStringLiteral("写真をカードに含めて保存"));
    EXPECT_FALSE(fileDialogs.Requests()[1].optionChecked);
    EXPECT_TRUE(document->PacksPhotos());

    CHagiroDoc saved;
    ASSERT_TRUE(saved.ReadFile(Path("packed.pst").toStdString()));
    EXPECT_EQ(PackedPhotosOf(saved.m_extensionBlocks).size(), 2u);

    ASSERT_TRUE(QDir(Path("new")).removeRecursively());
    OpenFile(Path("packed.pst"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_NE(view->Session().Picture(0), nullptr);
    EXPECT_NE(view->Session().Picture(1), nullptr);
    EXPECT_TRUE(document->PacksPhotos());

    // Saved again without packing, the photos whose files are gone stay in the card, and the user is told.
    fileDialogs.Answer(Path("plain.pst"));
    fileDialogs.AnswerOption(false);
    ASSERT_TRUE(document->RunCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(fileDialogs.Requests().back().optionChecked);
    ASSERT_FALSE(Texts(messages).empty());
    EXPECT_TRUE(Texts(messages).back().contains(QStringLiteral("カードに含めたまま保存しました")));
    CHagiroDoc plain;
    ASSERT_TRUE(plain.ReadFile(Path("plain.pst").toStdString()));
    EXPECT_EQ(PackedPhotosOf(plain.m_extensionBlocks).size(), 2u);
}

}  // namespace
