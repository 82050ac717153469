/*
 * Runs the program's main window: its menus, tool bar, status bar, shortcut keys, stored placement
 * and the area that holds the document windows. LoadFrame builds these in a fixed order, since
 * later steps use the menu sets and the window area made by earlier ones. A menu choice, button or
 * key becomes a command id, which SendCommand offers to a chain running from the active view out
 * to the application. UpdateCommandUI asks the same chain for each action's enabled state, check
 * mark and text. Activating another window swaps the menu set and refreshes the title, and closing
 * first asks whether changed work may go.
 */
#include "app/CMainFrame.h"

#include <functional>

#include "app/AddressBookEntry.h"
#include "app/CommandTable.h"
#include "app/MenuResources.h"
#include "app/ProgramIcon.h"
#include "app/ToolBarButtons.h"
#include "app/ToolBarResource.h"
#include "platform/AppGlobals.h"
#include "platform/ChildFrame.h"
#include "platform/CommandIds.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/DocumentManager.h"
#include "platform/HelpPage.h"
#include "platform/MdiArrangement.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"
#include "platform/View.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// A window's title as its frame shows it: the modified mark's place ([*]) as * or nothing.
QString ShownTitle(const QWidget& window)
{
    // Qt returns the title with its raw [*] mark, so a menu entry has to resolve it itself:
    // "Card[*]" becomes "Card*" when modified and "Card" otherwise.
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// PreCreateWindow reads the four placement keys from this section and SavePlacement writes them
// there, so a changed name loses the stored placement.
const std::string kPlacementSection = "PSTSIZE";
constexpr int kDefaultWidth = 680;
constexpr int kDefaultHeight = 550;
// Set in two places: on a menu it says that the menu takes the window list, and on an action that
// FillWindowList made it and may remove it.
const char* const kWindowListProperty = "hagiroWindowList";
// The text an action was made with, which an update may replace for a while (元に戻す: 回転).
const char* const kOwnTextProperty = "hagiroOwnText";
// Marks the entries made by FillRecentFiles, which tells them from the menu's own placeholder when
// the list is rebuilt.
const char* const kRecentProperty = "hagiroRecent";

}  // namespace

// The profile, the document manager and the application are held by reference, so they must
// outlive the frame. The command handlers registered here use the window area and tool bar, which
// exist only after LoadFrame; commands must wait until then.
CMainFrame::CMainFrame(ProfileFile& profile, DocumentManager& documents, CommandTarget& application)
    : m_profile(profile), m_documents(documents), m_application(application)
{
    setWindowIcon(ProgramIcon());
    RegisterFrameCommands();
}

CMainFrame::~CMainFrame()
{
    // The base destructor closes the remaining card windows, and the area reports each change of
    // active window; by then this frame's own members are gone.
    if (m_mdiArea)
        disconnect(m_mdiArea, nullptr, this, nullptr);
}

bool CMainFrame::LoadFrame()
{
    // The placement is applied before the window has any contents, so the child widgets are laid
    // out in a window of the right size.
    PreCreateWindow();
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdiArea);
    // The document manager needs the area before any document window can be opened in it.
    m_documents.SetMdiArea(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    CreateMenus();
    CreateToolBar();
    // Takes the menu sets, so it must follow CreateMenus. It also comes before AddTemplateButton,
    // which looks for the address book's tool bar.
    InstallAddressEntries(*this, *m_mdiArea, m_menus, m_profile);
    AddTemplateButton();
    CreateStatusBar();
    CreateAccelerators();
    // Works only once the menu sets exist, because SelectMenu ignores an id that has no set.
    SelectMenu(IDR_MAINFRAME);
    UpdateTitle();

    // Like the framework's idle handling: changes made outside a command (a mouse tool switching the
    // mode, a window closing) reach the check marks and enabled states soon after.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    idle->start(250);

    // Without a screen 32 bits are assumed, so no warning about the display appears.
    g_nDisplayBits = screen() ? screen()->depth() : 32;
    CheckDisplayDepth(g_nDisplayBits);
    return true;
}

// Restores the stored placement, or computes and stores one at the first start. One existing key
// is enough to skip the computation: a profile with only WINDOWX=40 gives a window at (40, 0) of
// 680 by 550.
void CMainFrame::PreCreateWindow()
{
    const bool anyKey = m_profile.Read(kPlacementSection, "WINDOWX") || m_profile.Read(kPlacementSection, "WINDOWY") ||
                        m_profile.Read(kPlacementSection, "WINDOWCX") || m_profile.Read(kPlacementSection, "WINDOWCY");
    if (!anyKey) {
        const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect first =
            display ? FirstStartGeometry(display->availableGeometry()) : QRect(0, 0, kDefaultWidth, kDefaultHeight);
        m_profile.WriteInt(kPlacementSection, "WINDOWX", first.x());
        m_profile.WriteInt(kPlacementSection, "WINDOWY", first.y());
        m_profile.WriteInt(kPlacementSection, "WINDOWCX", first.width());
        m_profile.WriteInt(kPlacementSection, "WINDOWCY", first.height());
    }
    const int x = m_profile.GetInt(kPlacementSection, "WINDOWX", 0);
    const int y = m_profile.GetInt(kPlacementSection, "WINDOWY", 0);
    const int width = m_profile.GetInt(kPlacementSection, "WINDOWCX", kDefaultWidth);
    const int height = m_profile.GetInt(kPlacementSection, "WINDOWCY", kDefaultHeight);
    // Position is the outer corner, size the window's own area, so a stored placement comes back as it was.
    move(x, y);
    resize(width, height);
}

// For an available area of 1920 by 1040 at (0, 0), nine tenths give 1728 by 936, placed at (96,
// 52). At 700 by 500, nine tenths would be 630 by 450; the classic size raises this to 680 by 550,
// and the screen then limits the height to 500. Adding left() and top() keeps the window clear of
// a panel on those sides.
QRect CMainFrame::FirstStartGeometry(const QRect& available)
{
    // Most of the screen, centred, leaving room for the window's own frame and the desktop's
    // panels; never smaller than the classic size unless the screen itself is.
    const int width = std::min(available.width(), std::max(kDefaultWidth, available.width() * 9 / 10));
    const int height = std::min(available.height(), std::max(kDefaultHeight, available.height() * 9 / 10));
    return QRect(available.left() + (available.width() - width) / 2,
                 available.top() + (available.height() - height) / 2, width, height);
}

// A maximized or minimized window leaves the stored values alone, so the next start gets the last
// normal placement. Otherwise pos() and the size are the counterparts of move and resize in
// PreCreateWindow; taking the frame's size instead would make the window grow at each start.
void CMainFrame::SavePlacement()
{
    if (isMaximized() || isMinimized())
        return;
    m_profile.WriteInt(kPlacementSection, "WINDOWX", pos().x());
    m_profile.WriteInt(kPlacementSection, "WINDOWY", pos().y());
    m_profile.WriteInt(kPlacementSection, "WINDOWCX", width());
    m_profile.WriteInt(kPlacementSection, "WINDOWCY", height());
}

// Depths of 16, 24 and 32 bits pass silently, 8 bits brings a notice about reduced colours, and
// any other depth an error message. The result is only a message: LoadFrame carries on after it.
void CMainFrame::CheckDisplayDepth(int bits)
{
    if (bits == 16 || bits == 24 || bits == 32)
        return;
    if (bits == 8) {
        ShowMessage(
            QStringLiteral("２５６色の表示環境の場合、画像表示を減色していますので、画面上での表示が悪くなります。"
                           "印刷時はきれいに印刷出来ます。High Color(16ビット)以上での御使用を推奨致します"),
            QStringLiteral("御注意"), MsgIcon::Information, MsgButtons::Ok, this);
        return;
    }
    ShowMessage(QStringLiteral("本当に残念ですがこのデバイスカラー数に対応しません。終了して下さい"),
                QStringLiteral("警告"), MsgIcon::Error, MsgButtons::Ok, this);
}

// Ties an action to its command. The id is stored as the action's data, where UpdateCommandUI and
// ActionsFor look for it, and the original text is kept as a property because the shown text can
// change. The parent owns the action. A command without a tool tip shows its status text instead.
QAction* CMainFrame::MakeCommandAction(int id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setData(id);
    action->setProperty(kOwnTextProperty, text);
    const CommandPrompt prompt = PromptFor(id);
    action->setStatusTip(prompt.status);
    action->setToolTip(prompt.toolTip.isEmpty() ? prompt.status : prompt.toolTip);
    connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
    return action;
}

namespace {

// Every action of the menu and its submenus that stands for a command.
void VisitCommandActions(const QMenu* menu, const std::function<void(QAction*)>& visit)
{
    // Window list and recent file entries carry no data, so they are passed over here and keep the
    // state their fill methods gave them.
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr)
            VisitCommandActions(action->menu(), visit);
        else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() != 0)
            visit(action);
    }
}

}  // namespace

// Builds one menu level and calls itself for submenus. A command can stand in several menu sets,
// so m_menuActions may hold several actions for one id.
void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu* submenu = menu->addMenu(QString::fromUtf8(item.text));
            AddMenuItems(submenu, item.submenu);
            connect(submenu, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
            continue;
        }
        QAction* action = MakeCommandAction(item.id, QString::fromUtf8(item.text), menu);
        menu->addAction(action);
        m_menuActions.insert(item.id, action);
    }
}

// All the menu sets are built once at the start, and SelectMenu later only swaps them in the menu
// bar. The window and file lists are filled when a popup is about to open, and the command states
// are refreshed last.
void CMainFrame::CreateMenus()
{
    for (int menuId : {IDR_MAINFRAME, IDR_HAGIROTYPE, IDR_GRAPHICSTYPE, IDR_TEXTSTYPE, IDR_PSBTYPE, IDR_OWNWINDOWS}) {
        std::vector<QMenu*>& popups = m_menus[menuId];
        for (const PopupMenu& popup : MenuResource(menuId)) {
            auto* menu = new QMenu(QString::fromUtf8(popup.title), this);
            menu->setEnabled(popup.enabled);
            AddMenuItems(menu, popup.items);
            menu->setProperty(kWindowListProperty, popup.windowList);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] {
                FillWindowList(menu);
                FillRecentFiles(menu);
                UpdateCommandUI();
            });
            popups.push_back(menu);
        }
    }
}

// Each button is also entered in m_toolActions, which is how UpdateCommandUI reaches it whatever
// menu set is shown.
void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(QStringLiteral("ﾂｰﾙ ﾊﾞｰ"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar128"));
    m_wndToolBar->setIconSize(QSize(kToolButtonWidth, kToolButtonHeight));
    for (const ToolBarButton& button : ToolBarButtons()) {
        const int id = button.commandId;
        if (id == kToolBarSeparator) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = MakeCommandAction(id, PromptFor(id).toolTip, m_wndToolBar);
        action->setIcon(ToolBarIcon(id));
        m_wndToolBar->addAction(action);
        m_toolActions.insert(id, action);
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

// テンプレートから新規作成 beside 住所録 and 宛名面, on their tool bar.
void CMainFrame::AddTemplateButton()
{
    // The bar is found by its object name; without it there is no button.
    auto* bar = findChild<QToolBar*>(QStringLiteral("addressBookToolBar"));
    if (bar == nullptr)
        return;
    QAction* fromTemplate = MakeCommandAction(ID_NEW_FROM_TEMPLATE, QStringLiteral("テンプレート"), bar);
    fromTemplate->setObjectName(QStringLiteral("newFromTemplate"));
    fromTemplate->setToolTip(PromptFor(ID_NEW_FROM_TEMPLATE).toolTip);
    fromTemplate->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    const QList<QAction*> actions = bar->actions();
    // Inserting before a null action appends, so an empty bar also works. The action is not in
    // m_toolActions, so UpdateCommandUI does not change its state.
    bar->insertAction(actions.isEmpty() ? nullptr : actions.front(), fromTemplate);
}

void CMainFrame::CreateStatusBar()
{
    m_messagePane = new QLabel(IdleStatusText(), this);
    // An ordinary widget, which Qt covers while a temporary message is shown; the permanent panes
    // added below stay visible.
    statusBar()->addWidget(m_messagePane, 1);
    // Qt cannot read the lock keys' states, so the indicators show their names greyed, as when off.
    for (const char* text : {"ｶﾅ", "CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(QString::fromUtf8(text), this);
        pane->setEnabled(false);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        statusBar()->addPermanentWidget(pane);
    }
}

// The keys sit on actions of the window itself, so they do not depend on which menu set is in the
// bar.
void CMainFrame::CreateAccelerators()
{
    for (const Accelerator& accelerator : kAccelerators) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(accelerator.key));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.commandId;
        connect(action, &QAction::triggered, this, [this, id] {
            // As with the framework's accelerators, a disabled command does nothing.
            UpdateCommandUI();
            // The first action found decides. A command with no action in the current menus or on
            // the tool bar counts as enabled and is sent.
            QList<QAction*> actions = ActionsFor(id);
            const bool disabled = !actions.isEmpty() && !actions.front()->isEnabled();
            if (!disabled)
                SendCommand(id);
        });
        addAction(action);
    }
}

// Called from the constructor, before the bars and the window area exist; the handlers look them
// up only when they run. The check marks ask isHidden because isVisible is also false whenever the
// main window itself is not shown.
void CMainFrame::RegisterFrameCommands()
{
    OnCommand(
        ID_VIEW_TOOLBAR, [this] { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); },
        [this](CmdUI& ui) { ui.SetCheck(m_wndToolBar && !m_wndToolBar->isHidden()); });
    OnCommand(
        ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](CmdUI& ui) { ui.SetCheck(!statusBar()->isHidden()); });
    OnCommand(ID_WINDOW_TILE_VERT, [this] { TileSideBySide(*m_mdiArea); });
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { TileOneAboveOther(*m_mdiArea); });
    OnCommand(ID_WINDOW_CASCADE, [this] { CascadeWindows(*m_mdiArea); });
    OnCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); });
    OnCommand(ID_WINDOW_NEW, [this] { OpenNewWindow(); });
    for (int id : {ID_HELP_FINDER, ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP})
        OnCommand(id, [this] { ShowHelp(); });
}

void CMainFrame::ShowHelp()
{
    if (!ShowHelpPage(this))
        AfxMessage(QStringLiteral("ヘルプを表示できません。"), MsgIcon::Warning, MsgButtons::Ok, this);
}

void CMainFrame::OpenNewWindow()
{
    ChildFrame* active = m_documents.ActiveFrame();
    m_documents.OpenNewWindow(active ? active->GetDocument() : nullptr);
}

// Lines up the minimized windows from the left along the bottom edge. In an area 600 high, two
// icons of 160 by 30 go to (0, 570) and (160, 570); windows that are not minimized stay where they
// are.
void CMainFrame::ArrangeIcons()
{
    int x = 0;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(x, m_mdiArea->viewport()->height() - size.height());
        x += size.width();
    }
}

// Goes from the most specific target to the most general: view, document, its frame, this window,
// the application. It is built afresh for each use, so it follows the active window at that
// moment. Without a document window only the last two remain.
CommandChain CMainFrame::ActiveChain()
{
    CommandChain chain;
    ChildFrame* frame = m_documents.ActiveFrame();
    if (frame) {
        chain.Add(frame->GetView());
        chain.Add(frame->GetDocument());
        chain.Add(frame);
    }
    chain.Add(this);
    chain.Add(&m_application);
    return chain;
}

// Returns whether a target handled the command. If the command closed this window, closeEvent has
// set m_closing and closed the documents, so the refresh is left out.
bool CMainFrame::SendCommand(int id)
{
    const CommandChain chain = ActiveChain();
    const bool handled = chain.Run(id);
    if (!m_closing)
        UpdateCommandUI();
    return handled;
}

// Runs after commands, when a menu opens, on a change of window and from the timer. Only the
// current menu set and the tool bar are visited; another set is refreshed when SelectMenu shows
// it. Setting a check mark does not emit triggered, so a refresh never sends a command.
void CMainFrame::UpdateCommandUI()
{
    const CommandChain chain = ActiveChain();

    auto apply = [&](QAction* action) {
        const int id = action->data().toInt();
        const CmdUI ui = chain.Update(id);
        action->setEnabled(ui.enabled);
        action->setCheckable(ui.checked.has_value());
        action->setChecked(ui.checked.value_or(false));
        if (ui.text)
            ShowCommandText(*action, QString::fromStdString(*ui.text));
    };
    for (QMenu* menu : CurrentMenus())
        VisitCommandActions(menu, apply);
    for (QAction* action : m_toolActions)
        apply(action);
}

// Replaces the wording but keeps the shortcut, which follows the tab in the action's own text: own
// text "Undo\tCtrl+Z" with the new text "Undo: Rotate" gives "Undo: Rotate\tCtrl+Z". On the tool
// bar only the tool tip changes.
void CMainFrame::ShowCommandText(QAction& action, const QString& text)
{
    const QString own = action.property(kOwnTextProperty).toString();
    const qsizetype tab = own.indexOf(QLatin1Char('\t'));
    const QString shortcut = tab < 0 ? QString() : own.mid(tab);
    const bool onToolBar = m_toolActions.values().contains(&action);
    if (onToolBar)
        action.setToolTip(text);
    else
        action.setText(text + shortcut);
}

// Menu actions come before tool bar actions, which matters to the shortcut keys because they test
// only the first.
QList<QAction*> CMainFrame::ActionsFor(int id) const
{
    QList<QAction*> found;
    for (QMenu* menu : CurrentMenus())
        VisitCommandActions(menu, [&found, id](QAction* action) {
            if (action->data().toInt() == id)
                found.append(action);
        });
    found.append(m_toolActions.values(id));
    return found;
}

// An id without a menu set gives an empty list, so callers simply have nothing to loop over.
QList<QMenu*> CMainFrame::CurrentMenus() const
{
    auto it = m_menus.find(m_currentMenu);
    return it == m_menus.end() ? QList<QMenu*>() : QList<QMenu*>(it->second.begin(), it->second.end());
}

void CMainFrame::SelectMenu(int menuId)
{
    if (menuId == m_currentMenu || !m_menus.count(menuId))
        return;
    // The old popups must be taken out before m_currentMenu changes, since CurrentMenus depends on
    // it. They are only detached from the bar; this window still owns them for later use.
    for (QMenu* menu : CurrentMenus())
        menuBar()->removeAction(menu->menuAction());
    m_currentMenu = menuId;
    for (QMenu* menu : CurrentMenus())
        menuBar()->addMenu(menu);
    UpdateCommandUI();
}

// Moves the activation from the old view to the new one, then brings menu, title and command
// states into line. Frame is null both when no window is active and when the active window is not
// a document window. A repeated report of the same frame is ignored, but null goes on, because the
// menu may still have to change.
void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<ChildFrame*>(window);
    if (frame == m_activeFrame.data() && frame)
        return;
    if (m_activeFrame && m_activeFrame->GetView())
        m_activeFrame->GetView()->OnActivateView(false);
    // Stored after the old view has been told, so that view hears of its deactivation before the
    // new one is activated.
    m_activeFrame = frame;
    if (frame && frame->GetView())
        frame->GetView()->OnActivateView(true);
    // Three cases choose the menu: a document brings the set of its template, another kind of
    // window brings IDR_OWNWINDOWS, and no window at all brings IDR_MAINFRAME.
    Document* document = frame ? frame->GetDocument() : nullptr;
    // While no document window is left, the menu without documents returns.
    if (document && document->Template())
        SelectMenu(document->Template()->ResourceId());
    else if (window != nullptr && !frame)
        SelectMenu(IDR_OWNWINDOWS);
    else if (m_mdiArea->subWindowList().isEmpty() || !frame)
        SelectMenu(IDR_MAINFRAME);
    if (document) {
        // A document is activated many times; the unique connection keeps one change from updating
        // the title once for each activation.
        connect(document, &Document::TitleChanged, this, &CMainFrame::UpdateTitle, Qt::UniqueConnection);
        connect(document, &Document::ModifiedChanged, this, &CMainFrame::UpdateTitle, Qt::UniqueConnection);
    }
    UpdateTitle();
    UpdateCommandUI();
}

// Reads the active frame instead of the sender of the signal, so a change in a background document
// cannot put its title here.
void CMainFrame::UpdateTitle()
{
    ChildFrame* frame = m_documents.ActiveFrame();
    Document* document = frame ? frame->GetDocument() : nullptr;
    const QString app = QString::fromUtf8(kAppTitle);
    setWindowTitle(document ? app + QStringLiteral(" - ") + document->Title() : app);
    setWindowModified(document && document->IsModified());
}

// Rebuilds the list each time the menu opens. The loop runs over a copy of the action list, so
// removing entries within it is allowed, and the separator is marked too so that it goes with
// them.
void CMainFrame::FillWindowList(QMenu* menu)
{
    if (!menu->property(kWindowListProperty).toBool())
        return;
    for (QAction* action : menu->actions())
        if (action->property(kWindowListProperty).toBool())
            menu->removeAction(action), action->deleteLater();
    // Creation order keeps a window's number the same when another window is activated.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    menu->addSeparator()->setProperty(kWindowListProperty, true);
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        auto* action = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(ShownTitle(*window)));
        action->setProperty(kWindowListProperty, true);
        action->setCheckable(true);
        action->setChecked(window == m_mdiArea->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

// Only a menu with an unmarked ID_FILE_MRU_FILE1 item takes the list; that item marks the place
// and is kept for the next rebuild.
void CMainFrame::FillRecentFiles(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toInt() == ID_FILE_MRU_FILE1 &&
            !action->property(kRecentProperty).toBool())
            placeholder = action;
    if (!placeholder)
        return;
    for (QAction* action : menu->actions())
        if (action->property(kRecentProperty).toBool())
            menu->removeAction(action), action->deleteLater();
    const QStringList& entries = m_documents.RecentFiles().Entries();
    // Every file menu has its placeholder; each stands for the list while it is empty.
    for (QAction* other : m_menuActions.values(ID_FILE_MRU_FILE1))
        if (!other->property(kRecentProperty).toBool())
            other->setVisible(entries.isEmpty());
    // The command id carries the position: entry 0 sends ID_FILE_MRU_FILE1 and is shown as 1,
    // entry 2 sends ID_FILE_MRU_FILE1 + 2 and is shown as 3. The ids must therefore stay
    // consecutive.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(entries[i]), menu);
        action->setProperty(kRecentProperty, true);
        action->setStatusTip(PromptFor(ID_FILE_MRU_FILE1).status);
        const int id = ID_FILE_MRU_FILE1 + i;
        connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
        menu->insertAction(placeholder, action);
        // Inserted bottom-up before the placeholder, so the newest stays on top.
        placeholder = action;
    }
}

bool CMainFrame::event(QEvent* event)
{
    // Shows the status text of the menu item or button under the pointer. An empty tip clears the
    // temporary message, and the idle text of the message pane appears again.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Both questions come before anything is changed, so a refusal leaves the window and its
    // documents as they were. The address book is asked only after the documents have agreed.
    if (!m_documents.SaveAllModified() || (m_mdiArea && !AddressBookMayClose(*m_mdiArea))) {
        event->ignore();
        return;
    }
    // Set before the documents close, so that a command which started the closing does not refresh
    // the menus afterwards.
    m_closing = true;
    SavePlacement();
    m_documents.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}
