#pragma once
// The picture-operation dialogs and the colour dialogs of the font-style bar run through one
// service, so tests can answer the real dialog objects instead of a person.

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

class OperationDialogService {
public:
    virtual ~OperationDialogService() = default;

    // Runs a dialog that is already set up; QDialog::Accepted or QDialog::Rejected.
    virtual int RunDialog(QDialog& dialog) = 0;
    // The colour dialog starting at initial; nothing when it was cancelled.
    virtual std::optional<QColor> ChooseColour(const QColor& initial, QWidget* parent) = 0;

    static OperationDialogService& Instance();
    // Puts a service in place (tests); null restores the desktop one.
    static void Install(OperationDialogService* service);
};

class DesktopOperationDialogs final : public OperationDialogService {
public:
    int RunDialog(QDialog& dialog) override;
    std::optional<QColor> ChooseColour(const QColor& initial, QWidget* parent) override;
};

// A test double: each dialog goes to the function the test set, which may work its controls
// and returns the result (without one, every dialog is cancelled); colours come from colour.
// Installs itself for its lifetime.
class ScriptedOperationDialogs final : public OperationDialogService {
public:
    ScriptedOperationDialogs();
    ~ScriptedOperationDialogs() override;
    ScriptedOperationDialogs(const ScriptedOperationDialogs&) = delete;
    ScriptedOperationDialogs& operator=(const ScriptedOperationDialogs&) = delete;

    std::function<int(QDialog&)> dialog;
    std::function<std::optional<QColor>(const QColor&)> colour;

    int DialogRuns() const { return m_dialogRuns; }
    const std::vector<QColor>& ColourRequests() const { return m_colourRequests; }

    int RunDialog(QDialog& dialog) override;
    std::optional<QColor> ChooseColour(const QColor& initial, QWidget* parent) override;

private:
    int m_dialogRuns = 0;
    std::vector<QColor> m_colourRequests;
};
