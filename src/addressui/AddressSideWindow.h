#pragma once
// The address-side window: the card of the selected contact drawn live as the contact or the
// options change, next and previous contact, the options (card type, direction, digit and hyphen
// styles, face, sender, the card type's box nudge, boxes drawn on 私製はがき, the sender's boxes
// as the user measured them), the layout's warnings, and the print run, of the address sides
// alone or of both sides with the card window's card (「両面を印刷」).

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "address/AddressStore.h"
#include "address/ContactSearch.h"
#include "output/AddressPages.h"
#include "output/AddressSideSettings.h"
#include "output/OutputCard.h"

class AddressPreview;
class ProfileFile;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QPushButton;

class AddressSideWindow : public QWidget {
    Q_OBJECT
public:
    // The store and the printer outlive the window; the profile keeps the options (null: not kept).
    AddressSideWindow(AddressStore& store, std::optional<AddressSender> sender, AddressSideSettings settings,
                      ProfileFile* profile, QPrinter& printer, QWidget* parent = nullptr);
    // The same on a store the window keeps for as long as it lives.
    AddressSideWindow(std::unique_ptr<AddressStore> store, std::optional<AddressSender> sender,
                      AddressSideSettings settings, ProfileFile* profile, QPrinter& printer, QWidget* parent = nullptr);

    int CurrentIndex() const { return m_index; }
    const AddressSideSettings& Settings() const { return m_settings; }
    AddressPreview* preview() const { return m_preview; }
    QComboBox* cardTypeBox() const { return m_cardType; }
    QComboBox* directionBox() const { return m_direction; }
    QComboBox* digitBox() const { return m_digits; }
    QComboBox* hyphenBox() const { return m_hyphens; }
    QComboBox* onchuBox() const { return m_onchu; }
    QComboBox* faceBox() const { return m_face; }
    QCheckBox* senderBox() const { return m_sender; }
    QDoubleSpinBox* nudgeRightBox() const { return m_nudgeRight; }
    QDoubleSpinBox* nudgeDownBox() const { return m_nudgeDown; }
    QCheckBox* drawBoxesBox() const { return m_drawBoxes; }
    QPushButton* senderBoxesButton() const { return m_senderBoxes; }
    QLabel* senderBoxesLabel() const { return m_senderBoxesLabel; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* previousButton() const { return m_previous; }
    QLabel* contactLabel() const { return m_contactLabel; }
    QLabel* warningLabel() const { return m_warnings; }

    // Reads the book again (after a print run marked cards as sent, or the book changed).
    void Reload();
    // The print run dialog, on a list of the year when one is given (返信が必要な人 ...).
    void OpenPrintRun(YearFilter list = YearFilter::All, int year = 0);
    // The both-sides run of a card, which outlives the dialog.
    void OpenBothSidesRun(const OutputCard& picture);
    // Where the window's own 「両面を印刷」 finds the card: the card window activated last, or none.
    void SetPictureSideSource(std::function<std::optional<OutputCard>()> source) { m_pictureSide = std::move(source); }
    QPushButton* bothSidesButton() const { return m_bothSides; }
    // Asks where the sender's boxes lie on the user's cards.
    void OpenSenderBoxes();

private:
    void BuildOptions(QWidget* panel);
    void OptionsChanged();
    void ShowContact(int index);
    void Redraw();
    void KeepSettings();
    void RunDialog(YearFilter list, int year, const OutputCard* picture);
    void OnBothSides();

    std::unique_ptr<AddressStore> m_ownStore;
    AddressStore& m_store;
    std::vector<Contact> m_book;
    std::optional<AddressSender> m_senderData;
    AddressSideSettings m_settings;
    ProfileFile* m_profile;
    QPrinter& m_printer;
    int m_index = 0;
    bool m_filling = false;

    AddressPreview* m_preview = nullptr;
    QComboBox* m_cardType = nullptr;
    QComboBox* m_direction = nullptr;
    QComboBox* m_digits = nullptr;
    QComboBox* m_hyphens = nullptr;
    QComboBox* m_onchu = nullptr;
    QComboBox* m_face = nullptr;
    QCheckBox* m_sender = nullptr;
    QDoubleSpinBox* m_nudgeRight = nullptr;
    QDoubleSpinBox* m_nudgeDown = nullptr;
    QCheckBox* m_drawBoxes = nullptr;
    QPushButton* m_senderBoxes = nullptr;
    QLabel* m_senderBoxesLabel = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_contactLabel = nullptr;
    QLabel* m_warnings = nullptr;
    QPushButton* m_bothSides = nullptr;
    std::function<std::optional<OutputCard>()> m_pictureSide;
};
