/*
 * Gives each test an application of its own, created by Start and taken down by Exit or, failing
 * that, by the destructor. A test that needs certain options calls WriteProfile before Start, as
 * the application gets the profile path on creation. Frame and the lookups built on it dereference
 * app, so they may only be used between Start and Exit. Questions and file dialogs go through the
 * scripted members, while WithModal handles dialogs that are really shown.
 */
#pragma once
// Starts the real application on a profile in a temporary folder, with scripted boxes and file
// dialogs, and reads back what it shows and stores.

#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"
#include "platform/ChildFrame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8() + "/config");
        QDir().mkpath(startDir);
        QDir::setCurrent(startDir);
    }
    ~AppFixture() override
    {
        // Empty when the test never called Start or has already called Exit.
        if (app)
            Exit();
        // Moves out of the temporary folder before dir, which is destroyed after this body,
        // removes it.
        QDir::setCurrent(QDir::tempPath());
    }

    void WriteProfile(const QByteArray& text)
    {
        // QFile creates the file but not the folders above it.
        QDir().mkpath(QFileInfo(profilePath).absolutePath());
        QFile file(profilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A profile that is missing and one that is empty both read as an empty array.
    QByteArray Profile() const
    {
        QFile file(profilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Start()
    {
        app = std::make_unique<CHagiroApp>(profilePath);
        ASSERT_TRUE(app->InitInstance());
    }
    void Exit()
    {
        app->MainFrame()->close();
        app->ExitInstance();
        app.reset();
        // Widgets given to deleteLater are normally deleted by the event loop, which is not
        // running here, so their deletion is forced now.
        Flush();
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CMainFrame& Frame() { return *app->MainFrame(); }
    // Creation order does not change when another window is activated, so the first entry stays
    // the oldest window.
    QList<QMdiSubWindow*> Windows() { return Frame().MdiArea()->subWindowList(QMdiArea::CreationOrder); }
    QStringList Titles()
    {
        QStringList titles;
        for (QMdiSubWindow* window : Windows())
            titles << window->windowTitle();
        return titles;
    }
    ChildFrame* ActiveFrame() { return qobject_cast<ChildFrame*>(Frame().MdiArea()->activeSubWindow()); }
    // One command id can have both a menu entry and a tool bar button. They are told apart by
    // their parent: this returns the first action not owned by the tool bar, ToolAction the first
    // one that is.
    QAction* MenuAction(int id)
    {
        for (QAction* action : Frame().ActionsFor(id))
            if (action->parent() != static_cast<QObject*>(Frame().ToolBar()))
                return action;
        return nullptr;
    }
    QAction* ToolAction(int id)
    {
        for (QAction* action : Frame().ActionsFor(id))
            if (action->parent() == static_cast<QObject*>(Frame().ToolBar()))
                return action;
        return nullptr;
    }
    // Runs work on the next modal dialog once it is shown, then runs open (which shows it).
    static void WithModal(const std::function<void(QWidget*)>& work, const std::function<void()>& open)
    {
        // The timer is set before open because open blocks in the dialog's own event loop, and
        // that loop is what fires it. The work must therefore close the dialog, or open never
        // returns.
        QTimer::singleShot(0, [work] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            work(modal);
        });
        open();
    }

    // Must stay ahead of startDir and profilePath, whose initializers read it.
    QTemporaryDir dir;
    QString startDir = dir.path() + QStringLiteral("/start");
    QString profilePath = dir.path() + QStringLiteral("/config/hagiro/HAGIRO.INI");
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    // Declared last so that it is destroyed before the scripted services and the folder.
    std::unique_ptr<CHagiroApp> app;
};
