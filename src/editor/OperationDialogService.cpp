/*
 * Keeps one replaceable pointer to the service that answers dialogs. Instance falls back to the
 * desktop service while that pointer is null, and the scripted double fills it on construction and
 * clears it on destruction.
 */
#include "editor/OperationDialogService.h"

#include <QColorDialog>
#include <QDialog>

namespace {
OperationDialogService*& Installed()
{
    static OperationDialogService* service = nullptr;
    return service;
}
}  // namespace

OperationDialogService& OperationDialogService::Instance()
{
    static DesktopOperationDialogs desktop;
    return Installed() ? *Installed() : desktop;
}

void OperationDialogService::Install(OperationDialogService* service)
{
    Installed() = service;
}

int DesktopOperationDialogs::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<QColor> DesktopOperationDialogs::ChooseColour(const QColor& initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // Qt signals a cancelled colour dialog with an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

ScriptedOperationDialogs::ScriptedOperationDialogs()
{
    Install(this);
}

ScriptedOperationDialogs::~ScriptedOperationDialogs()
{
    // Clears the pointer rather than restoring an earlier service, so the lifetimes of two doubles
    // must not overlap.
    Install(nullptr);
}

int ScriptedOperationDialogs::RunDialog(QDialog& shown)
{
    ++m_dialogRuns;
    return dialog ? dialog(shown) : int{QDialog::Rejected};
}

std::optional<QColor> ScriptedOperationDialogs::ChooseColour(const QColor& initial, QWidget*)
{
    // Recorded before the answer, so cancelled requests count too.
    m_colourRequests.push_back(initial);
    return colour ? colour(initial) : std::nullopt;
}
