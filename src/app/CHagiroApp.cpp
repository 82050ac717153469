/*
 * Starts and ends the program and carries out its application-wide commands. The constructor fills
 * the command table; InitInstance then loads the settings, registers the document templates,
 * builds the main frame and opens the first windows, and ExitInstance writes the settings back.
 * Documents are opened through the document manager, whose templates pair a document with its
 * frame and view. Menu options live in globals that the handlers switch and the update callbacks
 * read, while the browser folders are members read whenever a browser document is made.
 */
#include "app/CHagiroApp.h"

#include "address/CardYear.h"
#include "app/AddressBookEntry.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CGchildFrame.h"
#include "app/CMainFrame.h"
#include "app/CPchildFrame.h"
#include "app/CPdoc.h"
#include "app/CPrintOffsetDlg.h"
#include "app/CPview.h"
#include "app/CSenderDlg.h"
#include "app/CTchildFrame.h"
#include "app/FrameDropTarget.h"
#include "app/MenuResources.h"
#include "app/ProgramIcon.h"
#include "app/TextBrowserHost.h"
#include "browsers/CGview.h"
#include "browsers/DateInsertDialog.h"
#include "browsers/TemplateGalleryDialog.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "model/ShiftJis.h"
#include "output/AppPrinterPaper.h"
#include "output/CalibrationSheet.h"
#include "output/ExportDialog.h"
#include "output/PrinterOffsets.h"
#include "platform/ActiveCard.h"
#include "platform/AppGlobals.h"
#include "platform/AppPrinter.h"
#include "platform/BrowserPictures.h"
#include "platform/ClipMessages.h"
#include "platform/CommandIds.h"
#include "platform/DocTemplate.h"
#include "platform/FileDialogs.h"
#include "platform/MdiArrangement.h"
#include "platform/MessageService.h"
#include "platform/PictureMessages.h"
#include "platform/PrinterFileOutput.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrinter>

#include <cstdio>

namespace {

constexpr const char* kPostcardFilter = "POST Files(*.pst) | *.pst ||";
constexpr const char* kTextFilter = "TXT Files(*.txt) | *.txt ||";

// The chosen file's folder, ending in a separator.
QString FolderOf(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    // absolutePath gives no trailing separator except for the root folder, where adding one would
    // double it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

// The handlers capture this and look at m_pMainWnd when they run, so they can be registered before
// the frame exists.
CHagiroApp::CHagiroApp(const QString& profilePath) : m_profile(profilePath), m_documents(new DocumentManager(this))
{
    RegisterCommands();
}

CHagiroApp::~CHagiroApp()
{
    // The shared pointer refers to m_profile, a member about to be destroyed, so it is withdrawn
    // before anything else goes.
    PrinterOffsets::SetAppProfile(nullptr);
    // Windows go before the documents they show.
    m_pMainWnd.reset();
}

// The order matters: the profile is read before the frame is built, and the templates are
// registered before the first document is opened. False means the frame could not be loaded, and
// no document has been opened by then.
bool CHagiroApp::InitInstance()
{
    // Missing translations are no reason to stop; the program says so on stderr and goes on.
    if (!InstallQtJapaneseTranslations())
        std::fputs("hagiro: Qt's Japanese translations (qt6-translations-l10n) are not installed; "
                   "Qt's own dialogs stay in English.\n",
                   stderr);
    m_documents->RecentFiles().ReadList(m_profile);
    m_nNumPreviewPages = m_profile.GetInt("Settings", "PreviewPages", 0);
    // Kept as the folder CardFolder falls back to, so it must be set before CardFolder is called
    // below.
    m_szStartDir = QDir::currentPath();
    LoadSettings();
    LoadSenderData();
    m_documents->SetNewDocumentFolder(CardFolder());
    // Lets code that is not handed the profile, such as the tray guide dialog, reach it.
    PrinterOffsets::SetAppProfile(&m_profile);
    RegisterTemplates();
    InstallClipMessageSink();

    QApplication::setWindowIcon(ProgramIcon());
    m_pMainWnd = std::make_unique<CMainFrame>(m_profile, *m_documents, *this);
    if (!m_pMainWnd->LoadFrame()) {
        m_pMainWnd.reset();
        return false;
    }
    m_pMainWnd->show();

    // A pattern instead of a file name opens a browser: its extension belongs to the graphics
    // template, whose document is a CGdoc. If opening fails, the cast leaves the pointer null.
    if (g_bImageBrowserAtStart == 1)
        m_pImageBrowserDoc = qobject_cast<CGdoc*>(OpenDocumentFile(QStringLiteral("*.bmp")));
    if (g_bTextBrowserAtStart == 1)
        m_pTextBrowserDoc = qobject_cast<CTdoc*>(OpenDocumentFile(QStringLiteral("*.txt")));
    // Files dropped on the frame take the same way as those dropped on a card view.
    new FrameDropTarget(*m_pMainWnd, [this](const QStringList& files) { OpenFromDesktop(files); });
    // Opened after the browsers, so that its window is the active one when the tiling below asks
    // for it.
    m_startupCard = m_documents->OpenNewDocument(QStringLiteral("Newpost.pst"));
    // Side by side as the tile command does, but the new card's window wide enough to show the card
    // whole where the screen allows.
    QMdiArea& area = *m_pMainWnd->MdiArea();
    TileSideBySideShowingWhole(area, area.activeSubWindow());
    return true;
}

int CHagiroApp::ExitInstance()
{
    SaveSettings();
    SaveSenderData();
    m_documents->RecentFiles().WriteList(m_profile);
    // Zero is also the default when reading, so it is not written, and the profile keeps whatever
    // entry it has.
    if (m_nNumPreviewPages != 0)
        m_profile.WriteInt("Settings", "PreviewPages", m_nNumPreviewPages);
    return 0;
}

Document* CHagiroApp::OpenDocumentFile(const QString& path)
{
    return m_documents->OpenDocumentFile(path);
}

QString CHagiroApp::CardFolder() const
{
    // Just the folder part of the path counts; the file itself need not exist. If the folder is
    // gone, the folder the program was started in is used.
    const QString folder = QFileInfo(m_szBaseCardPath).absolutePath();
    return QFileInfo(folder).isDir() ? folder : m_szStartDir;
}

// Each template gets three factories, for the document, its frame and its view. The casts in the
// view factories rely on the document coming from the same template's first factory.
void CHagiroApp::RegisterTemplates()
{
    m_documents->AddTemplate(std::make_unique<DocTemplate>(
        IDR_HAGIROTYPE, QStringLiteral("\nHagiro\nHagiro\nHagiro(*.pst)\n.pst\nHagiro.Document\nHagiro Document"),
        [] { return new PostcardDocument; }, [](Document* document) { return new CChildFrame(document); },
        [this](Document* document) {
            auto* view = new CHagiroView(static_cast<PostcardDocument*>(document));
            // Card files dropped on a card open as documents of their own, which is the
            // application's work and not the view's.
            connect(view, &CHagiroView::CardFilesDropped, this, &CHagiroApp::OpenFromDesktop);
            return view;
        }));
    // Capturing this instead of the folder lets the factory read m_szImageDir each time, so a
    // folder chosen later is used when the browser is reopened. The text template below does the
    // same.
    m_documents->AddTemplate(std::make_unique<DocTemplate>(
        IDR_GRAPHICSTYPE, QStringLiteral("\nHagiro\nGraphics\nGraphics(*.bmp)\n.bmp\nHagiro.Document\nHagiro Graphics"),
        [this] { return new CGdoc(m_szImageDir); }, [](Document* document) { return new CGchildFrame(document); },
        [](Document* document) { return new CGview(static_cast<CGdoc*>(document)); }));
    m_documents->AddTemplate(std::make_unique<DocTemplate>(
        IDR_TEXTSTYPE, QStringLiteral("\nHagiro\nTexts\nTexts(*.txt)\n.txt\nHagiro.Document\nHagiro Texts"),
        [this] { return new CTdoc(m_szTextDir); }, [](Document* document) { return new CTchildFrame(document); },
        [](Document* document) { return new TextBrowserHost(static_cast<CTdoc*>(document)); }));
    m_documents->AddTemplate(std::make_unique<DocTemplate>(
        IDR_PSBTYPE, QStringLiteral("\nHagiro\nHagiros\nHagiros(*.psb)\n.psb\nHagiro.Document\nHagiro Document"),
        [] { return new CPdoc; }, [](Document* document) { return new CPchildFrame(document); },
        [](Document* document) { return new CPview(document); }));
}

// Ties command ids to handlers; the optional second function sets the menu entry's check mark from
// the same variable the handler changes, so the two cannot drift apart.
void CHagiroApp::RegisterCommands()
{
    OnCommand(ID_FILE_NEW, [] {});
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_NEW_VERTICAL_CARD, [this] { OnNewCard(CardOrientation::Vertical); });
    OnCommand(ID_NEW_HORIZONTAL_CARD, [this] { OnNewCard(CardOrientation::Horizontal); });
    OnCommand(ID_NEW_FROM_TEMPLATE, [this] { OnNewFromTemplate(); });
    OnCommand(ID_IMAGE_BROWSER_FOLDER, [this] { OnImageBrowserFolder(); });
    OnCommand(ID_TEXT_BROWSER_FOLDER, [this] { OnTextBrowserFolder(); });
    OnCommand(ID_SENDER_REGISTER, [this] { OnSenderRegister(); });
    OnCommand(ID_INSERT_DATE, [this] { OnInsertDate(); });
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    // Any value but 1 counts as off and switches to 1. No browser opens or closes here:
    // InitInstance looks at the value at start.
    OnCommand(
        ID_IMAGE_BROWSER_AT_START, [] { g_bImageBrowserAtStart = g_bImageBrowserAtStart == 1 ? 0 : 1; },
        [](CmdUI& ui) { ui.SetCheck(g_bImageBrowserAtStart == 1); });
    OnCommand(
        ID_TEXT_BROWSER_AT_START, [] { g_bTextBrowserAtStart = g_bTextBrowserAtStart == 1 ? 0 : 1; },
        [](CmdUI& ui) { ui.SetCheck(g_bTextBrowserAtStart == 1); });
    // This and the next command share one variable, so choosing one mode takes the check mark off
    // the other.
    OnCommand(
        ID_PRINT_MODE_STANDARD, [] { g_nPrintMode = 0; }, [](CmdUI& ui) { ui.SetCheck(g_nPrintMode == 0); });
    OnCommand(
        ID_PRINT_MODE_CONVERT, [] { g_nPrintMode = 1; }, [](CmdUI& ui) { ui.SetCheck(g_nPrintMode == 1); });
    OnCommand(
        ID_AUTO_FIT, [] { g_bAutoFit = !g_bAutoFit; }, [](CmdUI& ui) { ui.SetCheck(g_bAutoFit == 1); });
    OnCommand(
        ID_PACK_PHOTOS_DEFAULT, [] { g_bPackPhotos = g_bPackPhotos == 1 ? 0 : 1; },
        [](CmdUI& ui) { ui.SetCheck(g_bPackPhotos == 1); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    OnCommand(ID_PRINT_CALIBRATION, [this] { OnPrintCalibration(); });
    OnCommand(ID_PRINT_BOTH_SIDES, [this] { OpenBothSidesRun(*m_pMainWnd->MdiArea(), m_profile); });
    // Closes the frame rather than quitting outright, so its close handling runs and can still
    // keep the program open.
    OnCommand(ID_APP_EXIT, [this] {
        if (m_pMainWnd)
            m_pMainWnd->close();
    });
    // The ids of the recent files must follow one another: the entry with ID_FILE_MRU_FILE1 + 2
    // opens index 2, the third file. i is captured by value, as each handler needs its own index.
    for (int i = 0; i < kRecentFileCount; ++i)
        OnCommand(ID_FILE_MRU_FILE1 + i, [this, i] { OnOpenRecentFile(i); });
    // With an empty list the first entry is greyed.
    OnUpdate(ID_FILE_MRU_FILE1, [this](CmdUI& ui) { ui.Enable(!m_documents->RecentFiles().Entries().isEmpty()); });
}

void CHagiroApp::SendToMainFrame(int id)
{
    // Commands sent before the frame exists or after it is gone are dropped.
    if (m_pMainWnd)
        m_pMainWnd->SendCommand(id);
}

void CHagiroApp::OnNewCard(CardOrientation orientation)
{
    const bool vertical = orientation == CardOrientation::Vertical;
    // The two orientations differ in the name the new card gets and in the maker that sets the
    // card up.
    m_documents->OpenNewDocument(vertical ? QStringLiteral("NewTpst.pst") : QStringLiteral("NewYpst.pst"),
                                 PostcardDocument::NewCardMaker(orientation));
    // The new window joins the others as the user placed them; they are arranged only at start
    // and on the user's command.
}

void CHagiroApp::OnNewFromTemplate()
{
    // The gallery must stay alive past exec, since the card and its name are taken from what was
    // chosen in it.
    TemplateGalleryDialog gallery(g_SenderData, CurrentCardYear(), m_pMainWnd.get());
    if (gallery.exec() != QDialog::Accepted)
        return;
    // Accepting the gallery need not yield a card; without one no window opens.
    std::optional<CHagiroDoc> made = CardFromGallery(gallery, g_SenderData, m_pMainWnd.get());
    if (!made)
        return;
    // A name of its own each time, so a second card from the same template opens beside the first.
    static int cardsMade = 0;
    // The count runs across the templates, so a card from template A followed by one from B are
    // named A-1 and B-2.
    const QString name =
        QStringLiteral("%1-%2.pst").arg(QString::fromStdString(gallery.Chosen()->name)).arg(++cardsMade);
    // The card moves into the function, which fills the new document when the manager calls it.
    // The .pst name asks for a postcard document; for any other kind it returns false and leaves
    // the document alone.
    m_documents->OpenNewDocument(name, [card = std::move(*made)](Document& document) {
        auto* postcard = qobject_cast<PostcardDocument*>(&document);
        if (postcard == nullptr)
            return false;
        postcard->Card() = card;
        return true;
    });
}

// Gives nullopt when no file was chosen, and the callers then leave everything as it was.
std::optional<QString> CHagiroApp::AskToOpen(const QString& title, const QString& filter, const QString& initialName)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialName = initialName;
    return FileDialogService::Instance().Ask(request, m_pMainWnd.get());
}

void CHagiroApp::OnFileOpen()
{
    const auto path =
        AskToOpen(QStringLiteral("ポストファイルを開く"), QString::fromUtf8(kPostcardFilter), QStringLiteral("*.pst"));
    if (!path)
        return;
    OpenDocumentFile(*path);
}

void CHagiroApp::OnOpenRecentFile(int index)
{
    const QStringList& entries = m_documents->RecentFiles().Entries();
    // There is a command for each possible place, but the list may be shorter: with two entries,
    // index 2 does nothing.
    if (index >= entries.size())
        return;
    // A copy and not a reference, because Remove takes the entry out of the list while the message
    // still needs its text.
    const QString path = entries[index];
    if (!QFileInfo(path).isFile()) {
        // A card moved or deleted since: the entry goes, and the user learns why.
        m_documents->RecentFiles().Remove(index);
        AfxMessage(QStringLiteral("「%1」が見つかりません。\n最近使ったファイルの一覧から外しました。").arg(path),
                   MsgIcon::Information);
        return;
    }
    OpenDocumentFile(path);
}

void CHagiroApp::OnImageBrowserFolder()
{
    // The user picks a picture, but just its folder is used.
    const auto path = AskToOpen(QStringLiteral("画像ブラウザのフォルダー選択"), QString::fromUtf8(kPictureFileFilter),
                                QString::fromUtf8(kPictureFileInitialName));
    if (!path)
        return;
    // Set before reopening, because the new browser document is made with this folder.
    m_szImageDir = FolderOf(*path);
    g_szImageBrowserFolder = m_szImageDir;
    m_pImageBrowserDoc = qobject_cast<CGdoc*>(ReopenBrowser(m_pImageBrowserDoc, QStringLiteral("*.bmp")));
    SendToMainFrame(ID_WINDOW_TILE_VERT);
}

void CHagiroApp::OnTextBrowserFolder()
{
    const auto path = AskToOpen(QStringLiteral("テキストブラウザのフォルダー選択"), QString::fromUtf8(kTextFilter),
                                QStringLiteral("*.txt"));
    if (!path)
        return;
    // As with the pictures, the folder must be in place before the browser is reopened.
    m_szTextDir = FolderOf(*path);
    m_pTextBrowserDoc = qobject_cast<CTdoc*>(ReopenBrowser(m_pTextBrowserDoc, QStringLiteral("*.txt")));
    SendToMainFrame(ID_WINDOW_TILE_VERT);
}

// Closes the browser if it is open and opens it anew, so it is also right for a first opening with
// null. The callers replace their pointer with the result, since the old document has been closed.
Document* CHagiroApp::ReopenBrowser(Document* open, const QString& pattern)
{
    // Stays -1 when there was no window whose place could be taken over.
    int place = -1;
    QMdiArea* area = m_pMainWnd ? m_pMainWnd->MdiArea() : nullptr;
    if (open) {
        // Asked before the document closes, as its frame goes with it.
        if (area && !open->Frames().isEmpty())
            place = ArrangementPlace(*area, open->Frames().front());
        open->OnCloseDocument();
    }
    Document* reopened = OpenDocumentFile(pattern);
    // The new window stands where the old one stood, so the windows do not change places.
    if (reopened && !reopened->Frames().isEmpty())
        SetArrangementPlace(reopened->Frames().front(), place);
    return reopened;
}

void CHagiroApp::OnSenderRegister()
{
    CSenderDlg dialog(g_SenderData, m_pMainWnd.get());
    dialog.exec();
    // Done however the dialog was closed, so the active card shows the sender data as it is now.
    if (g_pActiveEditView)
        g_pActiveEditView->RefreshSender();
}

void CHagiroApp::OnInsertDate()
{
    // The date goes into the active card, so without one the dialog is not even shown.
    if (!g_pActiveEditView)
        return;
    DateInsertDialog dialog(Today(), m_pMainWnd.get());
    // An empty choice is treated like Cancel. Text that could not be converted below would
    // likewise insert nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenText().isEmpty())
        return;
    // Every form is made of characters Shift-JIS holds.
    if (const std::optional<std::string> text = Utf8ToShiftJis(dialog.ChosenText().toStdString()))
        g_pActiveEditView->ImportText(*text);
}

void CHagiroApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainWnd.get());
    dialog.exec();
}

void CHagiroApp::OnFilePrintSetup()
{
    QPrinter& printer = AppPrinter();
    // The program's paper is put on the printer first, so the dialog opens with it; a cancelled
    // dialog remembers nothing.
    ApplyPrinterPaper(printer);
    QPageSetupDialog dialog(&printer, m_pMainWnd.get());
    // The paper chosen says whether the card prints borderless.
    if (dialog.exec() == QDialog::Accepted)
        RememberPrinterPaper(printer, false);
}

void CHagiroApp::OnPrintCalibration()
{
    // Declared before the dialog, which works on it by reference, so it outlives the dialog.
    PrinterOffsets offsets(m_profile);
    QPrinter& printer = AppPrinter();
    // The sheet is printed through a callback, so the user can print it while the dialog stays
    // open to take the measured offsets.
    CPrintOffsetDlg dialog(
        printer.printerName(), offsets, [&printer, this] { OnPrintCalibrationSheet(printer, m_pMainWnd.get()); },
        m_pMainWnd.get());
    dialog.exec();
}
