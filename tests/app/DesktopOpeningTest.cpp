// Files from the desktop: named when the program starts, handed over by a later start through
// the per-user socket, and dropped on a card or on the main window (synthetic drop events sent
// through the real widgets).
#include "AppFixture.h"
#include "editor/CHagiroView.h"
#include "editor/EditorFixture.h"
#include "model/CHagiroDoc.h"
#include "platform/FilePath.h"
#include "platform/SingleInstance.h"

#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QThread>
#include <QUrl>

#include <filesystem>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using editor_test::BmpFile;
using editor_test::SolidDib;
using editor_test::WriteBytes;

// Follows file paths from each entry point into open cards: drag events sent to a widget, a call
// to OpenFromDesktop, and a message passed through a local socket. The fixture writes small
// pictures, texts and cards into a temporary folder, triggers the entry point, then runs the event
// loop so that deferred work finishes. Results are read back from the card's slot arrays, the
// session, the window list and the recorded message boxes. Fixture tests call StartWithoutBrowsers
// first, because the other helpers look at the running main window. The tests outside the fixture
// check the message parser and the built program as a child process.
constexpr const char* kNoPictureSlot = "残念ながらこれ以上クリップ画像のロードはできません！！";

class DesktopOpeningTest : public AppFixture {
protected:
    // The profile is written before Start so that its settings are in place when the program comes
    // up. With both values at 0 the tests begin with a single window, the start-up card, and
    // window counts are taken from there.
    void StartWithoutBrowsers()
    {
        WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
        Start();
    }
    // Checks with EXPECT because ASSERT can only be used in functions that return void. A failed
    // write is recorded and the path is still returned.
    QString Bmp(const QString& name, int width = 6, int height = 4)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteBytes(path, BmpFile(SolidDib(width, height, 0, 0, 200))));
        return path;
    }
    // The local QFile closes when the helper returns, so the body is on disk before the caller
    // uses the path.
    QString Text(const QString& name, const QByteArray& body)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return path;
    }
    // Writes the card directly through the document class, with no window or dialog involved. It
    // is horizontal, unlike the vertical card the program makes by itself for a picture.
    QString Card(const QString& name)
    {
        CHagiroDoc card;
        card.m_nOrientation = CARD_HORIZONTAL;
        card.ResetTextStyles();
        const QString path = dir.filePath(name);
        EXPECT_TRUE(card.WriteFile(path.toStdString()));
        return path;
    }
    // Null when the active frame shows some other kind of view. A frame must be active, since
    // ActiveFrame() is dereferenced unchecked.
    CHagiroView* ActiveView() { return qobject_cast<CHagiroView*>(ActiveFrame()->GetViewWidget()); }
    // Drops the files at a point of the widget, as the desktop's drag ends, and lets the
    // deferred work run.
    static bool Drop(QWidget* target, const QPoint& at, const QStringList& files)
    {
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        return DropUrls(target, at, urls);
    }
    // Takes ready-made URLs, for names that cannot go through QUrl::fromLocalFile. The result
    // tells whether the target accepted the drag, not whether a file was opened.
    static bool DropUrls(QWidget* target, const QPoint& at, const QList<QUrl>& urls)
    {
        // Both events only point at this object. It can live on the stack because sendEvent
        // returns after the event has been handled.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        const bool accepted = enter.isAccepted();
        // A widget that refuses the drag gets no drop, just as in a real drag, so a refused file
        // leaves the card untouched.
        if (accepted) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        }
        // The drop's work runs from a zero timer and may queue more.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return accepted;
    }
    // The file names of the documents shown in the main window.
    QStringList OpenFiles()
    {
        // Windows that are not a ChildFrame, or whose frame has no view, are skipped, so this list
        // can be shorter than Windows().
        QStringList names;
        for (QMdiSubWindow* window : Windows())
            if (auto* frame = qobject_cast<ChildFrame*>(window); frame && frame->GetView())
                names << QFileInfo(frame->GetView()->GetDocument()->PathName()).fileName();
        return names;
    }
    // Waits a little for work that arrives through the event loop.
    bool EventuallyOpen(const QString& name)
    {
        // Looks before waiting, so a file that is already open costs no time. Otherwise it makes
        // up to 100 rounds of 10 ms, about one second plus the time spent handling events.
        for (int i = 0; i < 100 && !OpenFiles().contains(name); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return OpenFiles().contains(name);
    }
    int MessageCount(const char* text)
    {
        // The comparison yields 0 or 1, so the sum counts the boxes whose text matches exactly.
        int count = 0;
        for (const auto& box : messages.Boxes())
            count += box.request.text == QString::fromUtf8(text);
        return count;
    }
};

}  // namespace

TEST_F(DesktopOpeningTest, PicturesAndTextsDroppedOnACardLandAtTheDropPoint)
{
    StartWithoutBrowsers();
    CHagiroView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    // With both scroll bars at zero, a viewport point and a card coordinate are the same, so the
    // drop point can be compared directly with the stored positions.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    const QString text = Text(QStringLiteral("greeting.txt"), "Happy New Year");
    ASSERT_TRUE(
        Drop(view->viewport(), QPoint(100, 120), {Bmp(QStringLiteral("a.bmp")), Bmp(QStringLiteral("b.BMP")), text}));

    const CHagiroDoc& card = view->Card();
    struct Want {
        int slot, x, y;
    };
    // The first picture lands on the drop point itself and the second 16 further each way: 100 +
    // 16 = 116 and 120 + 16 = 136. The second file is named b.BMP, so an upper-case extension must
    // be recognised too.
    for (const Want& w : {Want{0, 100, 120}, Want{1, 116, 136}}) {
        EXPECT_NE(card.m_nImgState[w.slot], IMG_EMPTY) << w.slot;
        EXPECT_EQ(card.m_nImgX[w.slot], w.x) << w.slot;
        EXPECT_EQ(card.m_nImgY[w.slot], w.y) << w.slot;
        // The document's numbers and the session's picture object are separate state and must
        // agree.
        EXPECT_EQ(view->Session().PictureSlot(w.slot)->ImageRect().left, w.x) << w.slot;
    }
    // The text file came third but must not use up a picture slot.
    EXPECT_EQ(card.m_nImgState[2], IMG_EMPTY);
    ASSERT_EQ(card.m_nTextState[0], 1);
    EXPECT_EQ(card.m_strText[0], "Happy New Year");
    // The text starts at the drop point's own height, 120, and is not shifted by the two pictures
    // before it.
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.top, 120);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(DesktopOpeningTest, DropsBeyondTheLastFreeSlotAreToldOnceAndUnknownFilesRefused)
{
    StartWithoutBrowsers();
    CHagiroView* view = ActiveView();
    const QString picture = Bmp(QStringLiteral("a.bmp"));
    QStringList many;
    // Three files more than there are slots, so that one message for the whole drop can be told
    // from one message per refused file.
    for (int i = 0; i < kPictureSlotCount + 3; ++i)
        many << picture;
    ASSERT_TRUE(Drop(view->viewport(), QPoint(10, 10), many));
    for (int slot = 0; slot < kPictureSlotCount; ++slot)
        EXPECT_NE(view->Card().m_nImgState[slot], IMG_EMPTY) << slot;
    // One box, although three pictures found no slot.
    EXPECT_EQ(MessageCount(kNoPictureSlot), 1);

    // A drag that carries nothing the program reads is not taken at all.
    EXPECT_FALSE(Drop(view->viewport(), QPoint(10, 10), {Text(QStringLiteral("notes.doc"), "x")}));
}

TEST_F(DesktopOpeningTest, CardFilesDroppedOnACardOrTheMainWindowOpen)
{
    StartWithoutBrowsers();
    // The baseline for the counts below: each dropped card adds one window, giving 2 and then 3.
    ASSERT_EQ(Windows().size(), 1);
    ASSERT_TRUE(Drop(ActiveView()->viewport(), QPoint(20, 20), {Card(QStringLiteral("first.pst"))}));
    EXPECT_EQ(Windows().size(), 2);
    EXPECT_TRUE(EventuallyOpen(QStringLiteral("first.pst")));

    // The event goes straight to the MDI area's viewport, so the main window's own handling is
    // tested even if a card window covers that point.
    ASSERT_TRUE(Drop(Frame().MdiArea()->viewport(), QPoint(5, 5), {Card(QStringLiteral("second.pst"))}));
    EXPECT_EQ(Windows().size(), 3);
    EXPECT_TRUE(EventuallyOpen(QStringLiteral("second.pst")));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(DesktopOpeningTest, NamedFilesOpenCardsAndPutPicturesOnTheStartUpCardThenOnANewOne)
{
    StartWithoutBrowsers();
    CHagiroView* startup = ActiveView();
    // One call carries both kinds of file. The card gets a window of its own, while the picture
    // must go to the start-up card and not to the card just opened.
    app->OpenFromDesktop({Card(QStringLiteral("named.pst")), Bmp(QStringLiteral("photo.bmp"))});
    EXPECT_TRUE(EventuallyOpen(QStringLiteral("named.pst")));
    EXPECT_NE(startup->Card().m_nImgState[0], IMG_EMPTY);
    // There is no drop point here, so the picture is expected at the fixed position x = 12.
    EXPECT_EQ(startup->Card().m_nImgX[0], 12);
    // Counted after named.pst has opened, so the next step's + 1 stands for the new card alone.
    const int windows = Windows().size();

    // The start-up card now holds a picture, so the next picture makes a new vertical card.
    app->OpenFromDesktop({Bmp(QStringLiteral("later.bmp"))});
    EXPECT_EQ(Windows().size(), windows + 1);
    // Fetched again because the new card has become the active one; the older pointer still refers
    // to the start-up card.
    CHagiroView* fresh = ActiveView();
    ASSERT_NE(fresh, startup);
    EXPECT_EQ(fresh->Card().m_nOrientation, CARD_VERTICAL);
    EXPECT_NE(fresh->Card().m_nImgState[0], IMG_EMPTY);
}

TEST_F(DesktopOpeningTest, ACardWhoseNameIsNotUtf8OpensAndSavesUnderThatName)
{
    StartWithoutBrowsers();
    // The byte 0xFF never occurs in valid UTF-8, so an ordinary conversion to QString would lose
    // it.
    const std::string file = dir.path().toStdString() + "/card\xff.pst";
    {
        CHagiroDoc written;
        written.m_nOrientation = CARD_HORIZONTAL;
        written.ResetTextStyles();
        ASSERT_TRUE(written.WriteFile(file));
    }
    // FilePathText gives the text form of the raw bytes, which the program must be able to turn
    // back into the same file name.
    const QString name = FilePathText(file);
    app->OpenFromDesktop({name});
    ASSERT_TRUE(EventuallyOpen(QFileInfo(name).fileName()));
    EXPECT_EQ(ActiveView()->Card().m_nOrientation, CARD_HORIZONTAL) << "the card was read, not made new";
    EXPECT_TRUE(messages.Boxes().empty())
        << (messages.Texts().empty() ? std::string() : messages.Texts()[0].toStdString());

    // With the file removed, finding it again after the save proves that the save wrote to exactly
    // the same bytes.
    ASSERT_TRUE(std::filesystem::remove(file));
    EXPECT_TRUE(ActiveFrame()->GetView()->GetDocument()->DoFileSave());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));

    // Dropped from a file manager, which names the file's bytes in its URL.
    const std::string dropped = dir.path().toStdString() + "/drop\xfe.pst";
    std::filesystem::copy_file(file, dropped);
    // Encodes the raw bytes, so 0xFE becomes %FE, and leaves the slashes as separators. Building
    // the URL from text would encode characters instead of the original bytes.
    const QUrl url = QUrl::fromEncoded("file://" + QByteArray::fromStdString(dropped).toPercentEncoding("/"));
    ASSERT_TRUE(DropUrls(Frame().MdiArea()->viewport(), QPoint(5, 5), {url}));
    EXPECT_TRUE(EventuallyOpen(QFileInfo(FilePathText(dropped)).fileName()));
    EXPECT_EQ(ActiveView()->Card().m_nOrientation, CARD_HORIZONTAL);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. A file name containing it
    // would mean that a lossy name had been written to disk.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
        EXPECT_EQ(entry.path().filename().string().find("\xef\xbf\xbd"), std::string::npos) << entry.path();
}

TEST_F(DesktopOpeningTest, ALaterStartHandsItsFilesToTheRunningProgram)
{
    StartWithoutBrowsers();
    const QString socket = dir.filePath(QStringLiteral("hagiro.socket"));
    // Both ends live in this one process as two objects sharing a socket path.
    SingleInstance running(socket);
    ASSERT_TRUE(running.Listen());
    // Connected before anything is handed over, so that the signal has a receiver when the files
    // arrive.
    QObject::connect(&running, &SingleInstance::FilesArrived, app.get(), &CHagiroApp::OpenFromDesktop);

    // A second program on the same socket does not serve, and hands its files over.
    SingleInstance second(socket);
    // False is how a later start learns that the socket is already being served.
    EXPECT_FALSE(second.Listen());
    const QString card = Card(QStringLiteral("カード.pst"));
    ASSERT_TRUE(second.HandOff({card}));
    EXPECT_TRUE(EventuallyOpen(QStringLiteral("カード.pst")));

    // Without a running program there is no one to hand over to.
    EXPECT_FALSE(SingleInstance(dir.filePath(QStringLiteral("nobody.socket"))).HandOff({card}));
}

TEST(SingleInstance, ASocketLeftBehindIsReplacedAndMessagesAreSplitOnZeroBytes)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("left.socket"));
    {
        // An ordinary file stands in the socket's place, with nobody listening behind it. Listen
        // must clear it away instead of failing on the occupied path.
        QFile stale(socket);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance instance(socket);
    EXPECT_TRUE(instance.Listen());

    struct Case {
        QByteArray message;
        QStringList files;
    };
    // The lengths are given because a QByteArray made from a plain literal ends at the first zero
    // byte: 6 + 1 + 8 + 1 = 16 for the two paths. Empty pieces are dropped, and a last path
    // without a closing zero still counts.
    const Case cases[] = {
        {QByteArray(), {}},
        {QByteArray("/a.pst\0/b c.jpg\0", 16), {QStringLiteral("/a.pst"), QStringLiteral("/b c.jpg")}},
        {QByteArray("\0\0/x.bmp", 8), {QStringLiteral("/x.bmp")}},
        {QString::fromUtf8("/年賀/写真.jpg").toUtf8(), {QStringLiteral("/年賀/写真.jpg")}},
        {QByteArray("/old\xff.pst"), {FilePathText("/old\xff.pst")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHandOffMessage(c.message), c.files) << c.message.toStdString();
}

TEST(ProgramOptions, VersionIsAnsweredWithoutADisplay)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well, since an inherited "offscreen" would let the program start
    // without a display and hide a failure.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HAGIRO_PROGRAM_PATH), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("hagiro "));
}

// Two real processes: a program already running (offscreen, with a profile, runtime and data
// folders of its own) and a second start naming a card. The second must end at once, and the
// first must read the card: the kernel reports the first opening of the file (the second start
// only makes its path absolute, it never opens it).
TEST(SecondStart, HandsItsFileToTheRunningProgramAndEnds)
{
    QTemporaryDir home;
    QTemporaryDir runtime;  // private to the user, as the runtime folder must be
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    const QString card = home.filePath(QStringLiteral("渡す.pst"));
    {
        CHagiroDoc written;
        written.m_nOrientation = CARD_VERTICAL;
        ASSERT_TRUE(written.WriteFile(card.toStdString()));
    }
    // Both processes get this same environment. The shared runtime folder is what lets the second
    // start find the first one's socket.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(HAGIRO_PROGRAM_PATH), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // Serving once the socket is there.
    const QString socket = runtime.filePath(QStringLiteral("hagiro.socket"));
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for at most 60 seconds; the assertion after the loop decides whether the
    // socket really appeared.
    while (!QFileInfo::exists(socket) && first.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(socket)) << first.readAllStandardError().toStdString();

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch is set after the card was written and before the second start, so the test's own
    // writing is not counted and no later opening is missed.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(card).constData(), IN_OPEN), 0);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(HAGIRO_PROGRAM_PATH), {card});
    const bool ended = second.waitForFinished(30000);
    // A second start that hangs is killed, so the checks below still run.
    if (!ended)
        second.kill();
    EXPECT_TRUE(ended) << "the second start should hand over and end, not open a window of its own";
    EXPECT_EQ(second.exitCode(), 0);

    // An opening that happened before this call is still queued in the descriptor, so poll returns
    // 1 at once. It returns 0 if 30 seconds pass without one.
    pollfd opened{watch, POLLIN, 0};
    EXPECT_EQ(poll(&opened, 1, 30000), 1) << "the running program never opened the card";
    close(watch);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Nobody closes the offscreen window, so the program is killed and waited for before the
    // temporary folders it uses are removed.
    first.kill();
    first.waitForFinished(10000);
}
