#pragma once
// The application: start-up and exit, the document types, the settings and sender data kept in
// the profile, and the commands that belong to no window (new cards, opening a card, the browser
// folders, the sender data, the About box, the settings toggles, printer set-up).

#include "browsers/CGdoc.h"
#include "browsers/CTdoc.h"
#include "card/CardBackground.h"
#include "platform/CommandTarget.h"
#include "platform/DocumentManager.h"
#include "platform/ProfileFile.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CMainFrame;
class Document;
class QPrinter;

class CHagiroApp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // profilePath: the profile file to read and write.
    explicit CHagiroApp(const QString& profilePath = ProfileFile::DefaultPath());
    ~CHagiroApp() override;

    // Settings, document types, main frame, start-up windows; false when the main frame cannot be made.
    bool InitInstance();
    // Writes the settings and the sender data, then the framework's entries (recent files).
    int ExitInstance();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    DocumentManager& Documents() { return *m_documents; }
    ProfileFile& Profile() { return m_profile; }
    // Opens a path through the document manager.
    Document* OpenDocumentFile(const QString& path);
    // Where new cards are offered to be saved: the folder of the profile's card path (PFILE), or
    // the start folder when that folder does not exist.
    QString CardFolder() const;
    // Files from the desktop (named when the program starts or a later start hands them over,
    // or dropped): each card opens, and the pictures and texts go onto a new vertical card
    // (the start-up card while it is still untouched). The main window comes to the front.
    void OpenFromDesktop(const QStringList& files);

    void LoadSettings();
    void LoadSenderData();
    void SaveSettings();
    void SaveSenderData();

    // Folders as the file system names them (UTF-8).
    QString m_szBaseCardPath;
    QString m_szStartDir;
    QString m_szImageDir;
    QString m_szTextDir;
    QString m_szPictureDir;
    QPointer<CTdoc> m_pTextBrowserDoc;
    QPointer<CGdoc> m_pImageBrowserDoc;

private:
    void RegisterTemplates();
    void RegisterCommands();
    // The file the user picks in an open dialog; nothing when the dialog was cancelled.
    std::optional<QString> AskToOpen(const QString& title, const QString& filter, const QString& initialName);
    void OnFileOpen();
    void OnNewCard(CardOrientation orientation);
    void OnNewFromTemplate();
    void OnImageBrowserFolder();
    void OnTextBrowserFolder();
    // Closes a browser (when open) and opens it again on its folder, in the same place among the windows.
    Document* ReopenBrowser(Document* open, const QString& pattern);
    void OnSenderRegister();
    // 「日付の挿入」: the chosen date placed on the active card as a new text.
    void OnInsertDate();
    void OnAppAbout();
    void OnFilePrintSetup();
    // The printer offsets dialog, for the printer chosen in the set-up.
    void OnPrintCalibration();
    void OnOpenRecentFile(int index);
    void SendToMainFrame(int id);

    ProfileFile m_profile;
    QPointer<DocumentManager> m_documents;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    // The card opened at start-up, which takes the first pictures from the desktop while the
    // user has not changed it.
    QPointer<Document> m_startupCard;
    int m_nNumPreviewPages = 0;
};
