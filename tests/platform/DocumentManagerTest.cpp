/*
 * Drives the document manager through opening, saving, closing and the recent file list, with real
 * windows in an MDI area but no user. The fixture registers two document types whose documents
 * only record what they are asked to do. Message boxes and file dialogs are answered from queues,
 * so answers have to be queued before the call that asks for them, in the order the questions
 * come. Closed windows and documents go away through Qt's deferred deletion, which has to be
 * flushed by hand because no event loop runs.
 */
#include "platform/DocumentManager.h"
#include "platform/ChildFrame.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"
#include "platform/View.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for a real document: open decides whether a file is accepted, and saved records each
// path without writing a byte to disk.
class PlainDocument : public Document {
public:
    bool open = true;
    QStringList saved;
    bool OnOpenDocument(const QString&) override { return open; }
    bool OnSaveDocument(const QString& path) override
    {
        saved << path;
        // A real save leaves the document unmodified, and so does this one, so the same changes
        // are not asked about again.
        SetModifiedFlag(false);
        return true;
    }
};

class PlainView : public QWidget, public View {
public:
    explicit PlainView(Document* document) : View(document) {}
    int initialUpdates = 0;
    void OnInitialUpdate() override { ++initialUpdates; }
};

// Members are destroyed in reverse order, so the manager goes before the MDI area it points to,
// and the folder goes last. Keep that order when adding members.
class DocumentManagerTest : public ::testing::Test {
protected:
    DocumentManagerTest()
    {
        area.resize(600, 400);
        manager.SetMdiArea(&area);
        for (int id : {1, 2}) {
            // The type's string is split at line breaks, and its first field is empty. The fourth
            // field is the filter's name and the fifth the extension; the save dialog's filter is
            // built from these two.
            manager.AddTemplate(std::make_unique<DocTemplate>(
                id,
                id == 1 ? QStringLiteral("\nA\nA\nA(*.aaa)\n.aaa\nA.Document\nA")
                        : QStringLiteral("\nB\nB\nB(*.bbb)\n.bbb\nB.Document\nB"),
                [this] {
                    // nextOpens is read when a document is created, not when the type is
                    // registered, so a test can change it just before opening.
                    auto* document = new PlainDocument;
                    document->open = nextOpens;
                    return document;
                },
                [](Document* document) { return new ChildFrame(document); },
                [](Document* document) { return new PlainView(document); }));
        }
        // Relative names such as one.aaa then land in the temporary folder.
        QDir::setCurrent(dir.path());
    }
    ~DocumentManagerTest() override
    {
        // The process must not stay in a folder that is about to be removed, or later tests would
        // start in a directory that no longer exists.
        QDir::setCurrent(QDir::tempPath());
        // Windows and documents are closed and really deleted here, while the area, the manager
        // and the message answers still exist.
        manager.CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Hands the content back so that a test can later compare the file with what it put there.
    QByteArray Touch(const QString& path, const QByteArray& content = "x")
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return content;
    }
    // A file that is missing or cannot be opened reads as empty, so compare only with content that
    // is not empty.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QMdiArea area;
    DocumentManager manager;
    bool nextOpens = true;
    ScriptedMessageService messages;
};

TEST_F(DocumentManagerTest, TypeByExtensionAndAnOpenPathActivatesItsWindow)
{
    Document* first = manager.OpenDocumentFile(QStringLiteral("one.aaa"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Template()->ResourceId(), 1);
    // The relative name has become a full path, which is what later lookups compare.
    EXPECT_EQ(first->PathName(), dir.path() + QStringLiteral("/one.aaa"));
    EXPECT_EQ(first->Title(), QStringLiteral("one.aaa"));
    EXPECT_EQ(static_cast<PlainView*>(first->Frames().front()->GetView())->initialUpdates, 1);

    // The capitals in the extension still find the second type, registered as .bbb.
    Document* other = manager.OpenDocumentFile(QStringLiteral("two.BBB"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Template()->ResourceId(), 2);
    EXPECT_EQ(manager.ActiveFrame()->GetDocument(), other);

    // The same file spelled another way is recognised after the path is tidied, so no second
    // window opens.
    EXPECT_EQ(manager.OpenDocumentFile(dir.path() + QStringLiteral("/./one.aaa")), first);
    EXPECT_EQ(manager.ActiveFrame()->GetDocument(), first);
    EXPECT_EQ(area.subWindowList().size(), 2);
    // Unknown extensions go to the first type.
    EXPECT_EQ(manager.OpenDocumentFile(QStringLiteral("x.zzz"))->Template()->ResourceId(), 1);
}

TEST_F(DocumentManagerTest, ARefusedDocumentLeavesNoWindow)
{
    nextOpens = false;
    EXPECT_EQ(manager.OpenDocumentFile(QStringLiteral("bad.aaa")), nullptr);
    // The refused document's window is only marked for deletion, so the list of windows is checked
    // after the flush.
    Flush();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(manager.Documents().isEmpty());
}

TEST_F(DocumentManagerTest, RecentFilesKeepEightNewestFirstWithoutPseudoPaths)
{
    // Ten files go in and eight stay, f9 down to f2.
    for (int i = 0; i < 10; ++i) {
        Touch(QStringLiteral("f%1.aaa").arg(i));
        manager.OpenDocumentFile(QStringLiteral("f%1.aaa").arg(i));
    }
    // A pattern, a path that names no file and a folder were not read: nothing to come back to.
    manager.OpenDocumentFile(QStringLiteral("*.bbb"));
    // PlainDocument accepts whatever it is given, so it is the manager that has to keep these
    // paths out of the list.
    manager.OpenDocumentFile(QStringLiteral("missing.aaa"));
    QDir().mkdir(QStringLiteral("folder.aaa"));
    manager.OpenDocumentFile(QStringLiteral("folder.aaa"));
    // Activating an open document leaves the list alone; adding a listed path moves it up.
    manager.OpenDocumentFile(QStringLiteral("f3.aaa"));
    EXPECT_EQ(manager.RecentFiles().Entries().front(), dir.path() + QStringLiteral("/f9.aaa"));
    // f5 moves from the middle to the front without a second entry: f5, f9, f8, f7, f6, f4, f3,
    // f2.
    manager.AddToRecentFileList(dir.path() + QStringLiteral("/f5.aaa"));
    const QStringList& recent = manager.RecentFiles().Entries();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), dir.path() + QStringLiteral("/f5.aaa"));
    EXPECT_EQ(recent[1], dir.path() + QStringLiteral("/f9.aaa"));

    ProfileFile profile(dir.path() + QStringLiteral("/p.ini"));
    manager.RecentFiles().WriteList(profile);
    // A fresh list, read from the profile, shows that the order survives writing and not just the
    // names.
    RecentFileList reread(8);
    reread.ReadList(profile);
    EXPECT_EQ(reread.Entries(), recent);
}

TEST_F(DocumentManagerTest, ClosingAModifiedDocumentAsksYesNoCancel)
{
    auto* document = static_cast<PlainDocument*>(manager.OpenDocumentFile(QStringLiteral("card.aaa")));
    // QPointer turns null when the document is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<Document> alive(document);
    document->SetModifiedFlag(true);
    QMdiSubWindow* window = document->Frames().front();

    messages.Answer(MsgResult::Cancel);
    // Cancel refuses the close itself, so the window and its changes stay for the second attempt.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].request.text, dir.path() + QStringLiteral("/card.aaa への変更を保存しますか?"));
    EXPECT_EQ(messages.Boxes()[0].request.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.Boxes()[0].request.caption, QStringLiteral("hagiro"));

    messages.Answer(MsgResult::Yes);
    EXPECT_TRUE(window->close());
    // The document may still be read after its window closed because the deletion waits for Flush.
    // Moving this check below Flush would read freed memory.
    EXPECT_EQ(document->saved, QStringList{dir.path() + QStringLiteral("/card.aaa")});
    Flush();
    EXPECT_TRUE(alive.isNull());

    auto* discarded = manager.OpenDocumentFile(QStringLiteral("other.aaa"));
    discarded->SetModifiedFlag(true);
    messages.Answer(MsgResult::No);
    // No counts as settled: the changes are given up and the caller may go on.
    EXPECT_TRUE(manager.SaveAllModified());
}

TEST_F(DocumentManagerTest, SaveAsAsksForANameAndAddsTheExtension)
{
    ScriptedFileDialogs dialogs;
    auto* document = static_cast<PlainDocument*>(manager.OpenDocumentFile(QStringLiteral("card.aaa")));
    // An empty answer stands for a cancelled dialog, and the save then reports failure.
    dialogs.Answer(std::nullopt);
    // An empty path tells DoSave to ask for a name.
    EXPECT_FALSE(document->DoSave(QString()));
    dialogs.Answer(dir.path() + QStringLiteral("/renamed"));
    EXPECT_TRUE(document->DoSave(QString()));
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(dialogs.Requests()[0].filter, QStringLiteral("A(*.aaa)|*.aaa||"));
    EXPECT_EQ(dialogs.Requests()[0].initialName, QStringLiteral("card.aaa"));
    EXPECT_EQ(document->saved, QStringList{dir.path() + QStringLiteral("/renamed.aaa")});
    EXPECT_EQ(document->Title(), QStringLiteral("renamed.aaa"));
}

TEST_F(DocumentManagerTest, ANewDocumentHasNoFileUntilTheUserChoosesOne)
{
    ScriptedFileDialogs dialogs;
    const QString cards = dir.path() + QStringLiteral("/cards");
    QDir().mkpath(cards);
    manager.SetNewDocumentFolder(cards);
    // Files of the new document's name, here and in the folder for new documents, are never touched.
    const QByteArray kept = Touch(QStringLiteral("New.aaa"), "kept");
    Touch(cards + QStringLiteral("/New.aaa"), "kept");
    const QByteArray mine = Touch(cards + QStringLiteral("/mine.aaa"), "mine");

    auto* document = static_cast<PlainDocument*>(manager.OpenNewDocument(QStringLiteral("New.aaa")));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Title(), QStringLiteral("New.aaa"));
    EXPECT_TRUE(document->PathName().isEmpty());
    EXPECT_TRUE(manager.RecentFiles().Entries().isEmpty());
    // A second request for the same new document shows the first while it still goes by that name.
    document->SetTitle(QStringLiteral("shown as"));
    // The changed title does not hide the document: the match goes by the name it was created
    // with. The dialog and the question below use that name too.
    EXPECT_EQ(manager.OpenNewDocument(QStringLiteral("New.aaa")), document);

    // Save asks for a file; cancelling writes nothing.
    dialogs.Answer(std::nullopt);
    EXPECT_FALSE(document->DoFileSave());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(dialogs.Requests()[0].initialName, QStringLiteral("New.aaa"));
    EXPECT_EQ(dialogs.Requests()[0].initialFolder, cards);
    EXPECT_EQ(dialogs.Requests()[0].defaultSuffix, QStringLiteral("aaa"));

    // Closing asks about the changes under the document's name; a cancelled dialog keeps the window.
    document->SetModifiedFlag(true);
    QMdiSubWindow* window = document->Frames().front();
    messages.Answer(MsgResult::Yes);
    dialogs.Answer(std::nullopt);
    // Yes starts a save, the cancelled dialog stops it, and the failed save in turn stops the
    // close, so no changes are lost.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages.Texts().back(), QStringLiteral("New.aaa への変更を保存しますか?"));
    EXPECT_TRUE(document->saved.isEmpty());

    // A name typed without the extension that then names an existing file asks before replacing
    // it; No goes back to the dialog.
    messages.Answer(MsgResult::Yes);
    // The two queues interleave: Yes to saving, the name mine, No to replacing mine.aaa, then the
    // name other. Swapping answers within a queue would change which file is saved.
    dialogs.Answer(cards + QStringLiteral("/mine"));
    messages.Answer(MsgResult::No);
    dialogs.Answer(cards + QStringLiteral("/other"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(messages.Texts().back(), cards + QStringLiteral("/mine.aaa は既に存在します。\n上書きしますか?"));
    EXPECT_EQ(dialogs.Requests().back().initialName, QStringLiteral("mine.aaa"));
    EXPECT_EQ(document->saved, QStringList{cards + QStringLiteral("/other.aaa")});
    // The document enters the list only now, with its first real path.
    EXPECT_EQ(manager.RecentFiles().Entries(), QStringList{cards + QStringLiteral("/other.aaa")});
    // PlainDocument writes nothing itself, so a changed file here would mean that the code around
    // it had created or emptied the file.
    EXPECT_EQ(Contents(QStringLiteral("New.aaa")), kept);
    EXPECT_EQ(Contents(cards + QStringLiteral("/New.aaa")), kept);
    EXPECT_EQ(Contents(cards + QStringLiteral("/mine.aaa")), mine);

    // Yes to the overwrite question saves over the file.
    auto* second = static_cast<PlainDocument*>(manager.OpenNewDocument(QStringLiteral("New.aaa")));
    // The first document was saved as other.aaa and closed, so the name is free again and a new
    // document is made.
    ASSERT_NE(second, document);
    dialogs.Answer(cards + QStringLiteral("/mine"));
    messages.Answer(MsgResult::Yes);
    EXPECT_TRUE(second->DoFileSave());
    EXPECT_EQ(second->saved, QStringList{cards + QStringLiteral("/mine.aaa")});
}

TEST_F(DocumentManagerTest, SavingAReadOnlyFileAsksWhereFirst)
{
    ScriptedFileDialogs dialogs;
    const QString path = dir.path() + QStringLiteral("/read-only.aaa");
    const QByteArray old = Touch(path, "old");
    // Opening still works with read permission alone; it is the save that has to notice the
    // missing write permission.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    Document* document = manager.OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    dialogs.Answer(std::nullopt);
    // A plain save turns into a save dialog, and cancelling it leaves the old file as it was.
    EXPECT_FALSE(document->DoFileSave());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(Contents(path), old);
}

}  // namespace
