#pragma once
// The dialog that starts a print run of address sides: which contacts (a group, a list of the
// year such as 返信が必要な人, leaving out those in mourning or already sent this year, or
// picked by hand; our own mourning turns the 年賀状 into 喪中はがき), how many cards that makes and
// which contacts are skipped and why, the card to start from (to resume a run), then printing
// and, at the end, which cards came out right: only those are marked as sent. Given a picture
// side, the same dialog runs 「両面を印刷」: the card's picture sides first, then the address sides
// of the same contacts, started from either side, and offers the check on plain paper.

#include <QDialog>

#include <functional>
#include <vector>

#include "address/AddressRunSelection.h"
#include "address/AddressStore.h"
#include "addressui/BothSidesRun.h"
#include "output/AddressPages.h"
#include "output/AddressSideSettings.h"

class CardYearCutOverEdit;
class ProfileFile;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QSpinBox;

class AddressPrintRunDialog : public QDialog {
    Q_OBJECT
public:
    AddressPrintRunDialog(AddressStore& store, std::vector<Contact> book, AddressSideSettings settings,
                          std::optional<AddressSender> sender, QPrinter& printer, QWidget* parent = nullptr);

    const RunSelection& Selection() const { return m_selection; }
    // Where our own mourning is kept; without it the box starts unticked and nothing is saved.
    void SetProfile(ProfileFile* profile);
    // Starts on a list of the year, with the card it is answered with.
    void ChooseList(YearFilter list, int year);
    // Makes the run a both-sides run of this card (which outlives the dialog).
    void SetPictureSide(const OutputCard& picture);

    QComboBox* groupBox() const { return m_group; }
    QSpinBox* yearBox() const { return m_year; }
    CardYearCutOverEdit* cutOverEdit() const { return m_cutOver; }
    QComboBox* kindBox() const { return m_kind; }
    QComboBox* listBox() const { return m_list; }
    QCheckBox* ownMourningBox() const { return m_ownMourning; }
    QCheckBox* skipMourningBox() const { return m_skipMourning; }
    QCheckBox* skipSentBox() const { return m_skipSent; }
    QListWidget* contactList() const { return m_contacts; }
    QLabel* countLabel() const { return m_count; }
    QListWidget* skippedList() const { return m_skipped; }
    // The warnings of the cards to print, a line per card and warning.
    QListWidget* warningList() const { return m_warnings; }
    QSpinBox* startBox() const { return m_start; }
    // Both-sides runs: the side to start with (絵柄面から, 宛名面から) and the plain-paper check.
    QComboBox* firstSideBox() const { return m_firstSide; }
    QPushButton* sideCheckButton() const { return m_sideCheck; }

    // Prints the run and asks which cards came out right; the button's slot. With no printer at
    // all it says so and offers to save the run as a PDF file (both sides: two files).
    void PrintRun();
    // 「表裏の確認用に普通紙に印刷」 with the first card of the run.
    void PrintSideCheck();

private:
    void Refresh();
    void OnListChosen();
    void OnOwnMourningToggled(bool inMourning);
    void ShowOwnMourning();
    void ListWarnings();
    RunChoice Choice() const;
    // The run on the printer (or the file it prints to).
    void PrintOnPrinter();
    // Runs print on the printer; with no printer at all, says so and runs it into a PDF file the
    // user names, or not at all.
    void OnPrinterOrPdf(const std::function<void()>& print);
    // After the address sides: the next card to start from, and which came out right marked sent.
    void FinishAddressRun(int first, const PrintRunReport& report);
    // The printed cards the user confirms; empty when they confirm none or cancel.
    std::vector<Contact> AskWhichCameOutRight(const std::vector<Contact>& printed);

    AddressStore& m_store;
    std::vector<Contact> m_book;
    AddressSideSettings m_settings;
    std::optional<AddressSender> m_sender;
    QPrinter& m_printer;
    RunSelection m_selection;

    QComboBox* m_group = nullptr;
    QSpinBox* m_year = nullptr;
    CardYearCutOverEdit* m_cutOver = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_list = nullptr;
    QCheckBox* m_ownMourning = nullptr;
    ProfileFile* m_profile = nullptr;
    QCheckBox* m_skipMourning = nullptr;
    QCheckBox* m_skipSent = nullptr;
    QListWidget* m_contacts = nullptr;
    QLabel* m_count = nullptr;
    QListWidget* m_skipped = nullptr;
    QListWidget* m_warnings = nullptr;
    QSpinBox* m_start = nullptr;
    std::optional<OutputCard> m_picture;
    QComboBox* m_firstSide = nullptr;
    QPushButton* m_sideCheck = nullptr;
};
