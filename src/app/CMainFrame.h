#pragma once
// The program's top-level window: the MDI area with the document windows, the menu of the active
// window's type, the tool bar, the status bar and the accelerators. It routes every command along
// view, document, child frame, itself and the application, and remembers its placement.

#include "platform/CommandTarget.h"

#include <QMainWindow>
#include <QMultiMap>
#include <QPointer>

#include <map>
#include <vector>

class ChildFrame;
struct MenuItem;
class DocumentManager;
class ProfileFile;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    CMainFrame(ProfileFile& profile, DocumentManager& documents, CommandTarget& application);
    ~CMainFrame() override;

    // Places the window from the profile, builds menus, bars and accelerators and checks the display.
    bool LoadFrame();

    // Runs a command as a menu choice would; false when nothing handles it.
    bool SendCommand(int id);
    // Sets enabled states and check marks of the current menu and the tool bar.
    void UpdateCommandUI();

    // The placement of the very first start, when the profile holds none: most of the screen.
    static QRect FirstStartGeometry(const QRect& available);

    // What the display depth check does for the given bits per pixel.
    void CheckDisplayDepth(int bits);

    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    int CurrentMenuId() const { return m_currentMenu; }
    // The actions of the current menu bar and the tool bar for a command.
    QList<QAction*> ActionsFor(int id) const;
    // An update's text on a menu item (its shortcut kept) or as a tool bar button's tip.
    void ShowCommandText(QAction& action, const QString& text);
    QList<QMenu*> CurrentMenus() const;
    QLabel* MessagePane() const { return m_messagePane; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The targets a command goes through: the active card's view, document and frame, then this
    // frame and the application.
    CommandChain ActiveChain();
    void PreCreateWindow();
    void SavePlacement();
    void CreateMenus();
    void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items);
    void CreateToolBar();
    void CreateStatusBar();
    void CreateAccelerators();
    void RegisterFrameCommands();
    QAction* MakeCommandAction(int id, const QString& text, QObject* parent);
    void AddTemplateButton();
    void SelectMenu(int menuId);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void FillWindowList(QMenu* menu);
    void FillRecentFiles(QMenu* menu);
    void UpdateTitle();
    void OpenNewWindow();
    void ArrangeIcons();
    void ShowHelp();

    ProfileFile& m_profile;
    DocumentManager& m_documents;
    CommandTarget& m_application;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    std::map<int, std::vector<QMenu*>> m_menus;
    QMultiMap<int, QAction*> m_menuActions;  // per command, in every menu
    QMultiMap<int, QAction*> m_toolActions;
    int m_currentMenu = 0;
    QPointer<ChildFrame> m_activeFrame;
    bool m_closing = false;
};
