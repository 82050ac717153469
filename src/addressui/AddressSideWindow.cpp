/*
 * Keeps the option controls, the settings and the preview in step. A changed control goes through
 * OptionsChanged, which copies the controls into m_settings, saves them and redraws. Redraw goes
 * the other way: it lays out the contact at m_index in m_book and hands the result to the preview.
 * Reload fills m_book from the store, at construction and after each run dialog, and ends in a
 * redraw too. The printing itself is left to AddressPrintRunDialog.
 */
#include "addressui/AddressSideWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "address/AddressFromContact.h"
#include "addressui/AddressPreview.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/AddressSenderBoxesDialog.h"
#include "output/AddressRunTexts.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"

namespace {

// The position of a label is the value of its enum: BuildOptions casts the enum to an index and
// OptionsChanged casts the index back. A label added or moved here without the same change in the
// enum would select the wrong option. The same holds for the lists below.
const QStringList kCardTypeLabels = {QStringLiteral("通常はがき"),         QStringLiteral("年賀はがき"),
                                     QStringLiteral("私製はがき"),         QStringLiteral("往復はがき（往信）"),
                                     QStringLiteral("往復はがき（返信）"), QStringLiteral("往復はがき（開いたまま）")};
const QStringList kDirectionLabels = {QStringLiteral("縦書き"), QStringLiteral("横書き")};
const QStringList kDigitLabels = {QStringLiteral("漢数字（一〇）"), QStringLiteral("漢数字（十）"),
                                  QStringLiteral("全角数字"), QStringLiteral("縦中横"),
                                  QStringLiteral("自動（五番十二号、２ー11ー15）")};
const QStringList kOnchuLabels = {QStringLiteral("会社・部署に御中"), QStringLiteral("個人に様")};
const QStringList kHyphenLabels = {QStringLiteral("ー"), QStringLiteral("｜"), QStringLiteral("の")};

// The index is set before the caller connects any signal, so filling the box does not count as a
// change by the user.
QComboBox* Choices(const QStringList& labels, int current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(labels);
    box->setCurrentIndex(current);
    return box;
}

// kNudgeLimit is in tenths of a millimetre, so a limit of 50 would give -5.0 to 5.0 mm. One
// decimal and a step of 0.1 match the stored unit, so a value shown and read back stays the same.
QDoubleSpinBox* NudgeBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(-AddressSideSettings::kNudgeLimit / 10.0, AddressSideSettings::kNudgeLimit / 10.0);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

}  // namespace

// The preview and the controls must exist before Reload, because it ends in Redraw, which writes
// to them.
AddressSideWindow::AddressSideWindow(AddressStore& store, std::optional<AddressSender> sender,
                                     AddressSideSettings settings, ProfileFile* profile, QPrinter& printer,
                                     QWidget* parent)
    : QWidget(parent), m_store(store), m_senderData(std::move(sender)), m_settings(std::move(settings)),
      m_profile(profile), m_printer(printer)
{
    setWindowTitle(QStringLiteral("宛名面"));
    m_preview = new AddressPreview(this);
    auto* panel = new QWidget(this);
    BuildOptions(panel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(panel);
    Reload();
}

// The other constructor runs first and already reads the book through *store, so the pointer must
// not be null. It is moved into m_ownStore only afterwards; the store itself stays where it is,
// and the reference in m_store remains valid.
AddressSideWindow::AddressSideWindow(std::unique_ptr<AddressStore> store, std::optional<AddressSender> sender,
                                     AddressSideSettings settings, ProfileFile* profile, QPrinter& printer,
                                     QWidget* parent)
    : AddressSideWindow(*store, std::move(sender), std::move(settings), profile, printer, parent)
{
    m_ownStore = std::move(store);
}

// Creates the controls from m_settings, places them, and connects them last, so that the starting
// values do not run OptionsChanged while other controls are still null. The nudge boxes start at 0
// and get their values from the first Redraw.
void AddressSideWindow::BuildOptions(QWidget* panel)
{
    const AddressLayoutOptions& options = m_settings.layout;
    m_cardType = Choices(kCardTypeLabels, static_cast<int>(options.cardType), panel);
    m_direction = Choices(kDirectionLabels, static_cast<int>(options.direction), panel);
    m_digits = Choices(kDigitLabels, static_cast<int>(options.digits), panel);
    m_hyphens = Choices(kHyphenLabels, static_cast<int>(options.hyphens), panel);
    m_onchu = Choices(kOnchuLabels, static_cast<int>(options.onchu), panel);
    m_onchu->setToolTip(QStringLiteral("御中の宛先に個人名もあるとき、どちらに宛てるか"));
    QStringList faces;
    // The row in this box is cast to AddressFace later, so kAddressFaces has to list the faces in
    // the order of the enum.
    for (const AddressFace face : kAddressFaces)
        faces << LabelOf(face);
    m_face = Choices(faces, static_cast<int>(m_settings.face), panel);
    m_sender = new QCheckBox(QStringLiteral("差出人を印刷する"), panel);
    m_sender->setChecked(options.sender);
    m_nudgeRight = NudgeBox(panel);
    m_nudgeDown = NudgeBox(panel);
    m_drawBoxes = new QCheckBox(QStringLiteral("郵便番号枠を赤で印刷する（私製はがき）"), panel);
    m_drawBoxes->setChecked(options.drawBoxes);
    m_senderBoxes = new QPushButton(QStringLiteral("差出人の郵便番号枠..."), panel);
    m_senderBoxesLabel = new QLabel(panel);
    m_previous = new QPushButton(QStringLiteral("前の宛名"), panel);
    m_next = new QPushButton(QStringLiteral("次の宛名"), panel);
    m_contactLabel = new QLabel(panel);
    m_warnings = new QLabel(panel);
    m_warnings->setWordWrap(true);
    auto* print = new QPushButton(QStringLiteral("印刷..."), panel);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("はがきの種類:"), m_cardType);
    form->addRow(QStringLiteral("向き:"), m_direction);
    form->addRow(QStringLiteral("数字:"), m_digits);
    form->addRow(QStringLiteral("ハイフン:"), m_hyphens);
    form->addRow(QStringLiteral("御中と個人名:"), m_onchu);
    form->addRow(QStringLiteral("書体:"), m_face);
    form->addRow(m_sender);
    form->addRow(QStringLiteral("郵便番号枠 右へ:"), m_nudgeRight);
    form->addRow(QStringLiteral("郵便番号枠 下へ:"), m_nudgeDown);
    form->addRow(m_drawBoxes);
    form->addRow(m_senderBoxes);
    form->addRow(m_senderBoxesLabel);
    auto* browse = new QHBoxLayout;
    browse->addWidget(m_previous);
    browse->addWidget(m_next);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(m_contactLabel);
    column->addLayout(browse);
    column->addLayout(form);
    column->addWidget(m_warnings);
    column->addStretch();
    column->addWidget(print);
    m_bothSides = new QPushButton(QStringLiteral("両面を印刷..."), panel);
    m_bothSides->setObjectName(QStringLiteral("bothSides"));
    m_bothSides->setToolTip(QStringLiteral("開いているはがきの絵柄面を印刷してから、同じ宛名の宛名面を印刷します"));
    column->addWidget(m_bothSides);
    connect(m_bothSides, &QPushButton::clicked, this, &AddressSideWindow::OnBothSides);

    // OptionsChanged takes no argument and reads every control again, so one slot serves all of
    // these signals whatever value they carry.
    for (QComboBox* box : {m_cardType, m_direction, m_digits, m_hyphens, m_onchu, m_face})
        connect(box, &QComboBox::currentIndexChanged, this, &AddressSideWindow::OptionsChanged);
    connect(m_sender, &QCheckBox::toggled, this, &AddressSideWindow::OptionsChanged);
    connect(m_drawBoxes, &QCheckBox::toggled, this, &AddressSideWindow::OptionsChanged);
    connect(m_senderBoxes, &QPushButton::clicked, this, &AddressSideWindow::OpenSenderBoxes);
    connect(m_nudgeRight, &QDoubleSpinBox::valueChanged, this, &AddressSideWindow::OptionsChanged);
    connect(m_nudgeDown, &QDoubleSpinBox::valueChanged, this, &AddressSideWindow::OptionsChanged);
    // Stepping past either end is harmless here, as ShowContact clamps the index.
    connect(m_previous, &QPushButton::clicked, this, [this] { ShowContact(m_index - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { ShowContact(m_index + 1); });
    // The lambda drops the bool that clicked carries, so that OpenPrintRun runs with its default
    // list and year.
    connect(print, &QPushButton::clicked, this, [this] { OpenPrintRun(); });
}

// Reads the book into m_book and keeps the position where it can. After a failed read it tells the
// user and still redraws from m_book.
void AddressSideWindow::Reload()
{
    const StoreStatus status = m_store.ReadAll(m_book);
    if (!status.Ok()) {
        ShowMessage(QStringLiteral("住所録を読めませんでした: %1").arg(QString::fromStdString(status.detail)),
                    windowTitle(), MsgIcon::Error, MsgButtons::Ok, this);
    }
    // If the book shrank, the last contact is shown: index 9 with 5 contacts becomes 4. An empty
    // book gives -1, which ShowContact raises to 0.
    ShowContact(std::min(m_index, static_cast<int>(m_book.size()) - 1));
}

// Takes all the options from the controls at once, then saves and redraws.
void AddressSideWindow::OptionsChanged()
{
    // Redraw sets the two nudge boxes one after the other, and each setValue can signal a change.
    // Without this check the first signal would store the new type's right nudge together with the
    // down nudge still shown for the old type.
    if (m_filling)
        return;
    AddressLayoutOptions& options = m_settings.layout;
    const auto previousType = options.cardType;
    options.cardType = static_cast<AddressCardType>(m_cardType->currentIndex());
    options.direction = static_cast<AddressDirection>(m_direction->currentIndex());
    options.digits = static_cast<DigitStyle>(m_digits->currentIndex());
    options.hyphens = static_cast<HyphenStyle>(m_hyphens->currentIndex());
    options.onchu = static_cast<OnchuChoice>(m_onchu->currentIndex());
    options.sender = m_sender->isChecked();
    options.drawBoxes = m_drawBoxes->isChecked();
    m_settings.face = static_cast<AddressFace>(m_face->currentIndex());
    BoxNudge& nudge = m_settings.nudges[static_cast<size_t>(options.cardType)];
    // Right after a change of card type the boxes still show the previous type's nudge, so it must
    // not be stored under the new type. Going from a type nudged 1.2 mm to one nudged 0 leaves
    // that 0 alone, and Redraw then shows it.
    if (options.cardType == previousType) {
        // Millimetres become tenths: 1.2 is kept as 12. Rounding matters because a product just
        // below the whole number would lose a tenth if it were cut off.
        nudge = {static_cast<int>(std::lround(m_nudgeRight->value() * 10)),
                 static_cast<int>(std::lround(m_nudgeDown->value() * 10))};
    }
    KeepSettings();
    Redraw();
}

// Without a profile the changes last only as long as m_settings in this window.
void AddressSideWindow::KeepSettings()
{
    if (m_profile)
        SaveAddressSideSettings(*m_profile, m_settings);
}

// Cancelling leaves the settings, the profile and the preview as they were.
void AddressSideWindow::OpenSenderBoxes()
{
    AddressSenderBoxesDialog dialog(m_settings.layout.senderBoxes, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.layout.senderBoxes = dialog.Boxes();
    KeepSettings();
    Redraw();
}

void AddressSideWindow::ShowContact(int index)
{
    // The inner max keeps the upper bound at 0 for an empty book, since std::clamp needs a lower
    // bound no greater than the upper one. So m_index is 0 even when there is no contact, and
    // Redraw has to check the count before it uses the index.
    m_index = std::clamp(index, 0, std::max(0, static_cast<int>(m_book.size()) - 1));
    Redraw();
}

// Brings everything that depends on the settings, the book or m_index up to date. It neither
// changes nor saves the settings, so it can be called after any change to them.
void AddressSideWindow::Redraw()
{
    // Each card type keeps its own nudge: show the chosen type's.
    m_filling = true;
    const BoxNudge nudge = m_settings.nudges[static_cast<size_t>(m_settings.layout.cardType)];
    m_nudgeRight->setValue(nudge.rightTenths / 10.0);
    m_nudgeDown->setValue(nudge.downTenths / 10.0);
    m_filling = false;
    // Cards with printed boxes need none drawn.
    m_drawBoxes->setEnabled(!HasPrintedBoxes(m_settings.layout.cardType));
    m_senderBoxesLabel->setText(m_settings.layout.senderBoxes ? QStringLiteral("差出人の郵便番号: 測った枠に入れる")
                                                              : QStringLiteral("差出人の郵便番号: 数字を並べる"));

    const int count = static_cast<int>(m_book.size());
    // With 3 contacts, index 0 allows only the next one, index 1 both, and index 2 only the
    // previous one.
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(m_index + 1 < count);
    const AddressLayoutOptions options = m_settings.LayoutOptions();
    if (count == 0) {
        m_contactLabel->setText(QStringLiteral("住所録に宛名がありません"));
        m_warnings->clear();
        // An empty layout replaces the last card drawn, so a contact no longer in the book does
        // not stay on screen.
        m_preview->Show({}, options, m_settings.face);
        return;
    }
    const Contact& contact = m_book[static_cast<size_t>(m_index)];
    m_contactLabel->setText(QStringLiteral("%1 (%2 / %3)").arg(ContactLabel(contact)).arg(m_index + 1).arg(count));
    AddressLayout layout = LayOutAddressSide(RecipientOf(contact), m_senderData ? &*m_senderData : nullptr, options);
    // The warnings are read from the layout before the next line moves it into the preview.
    m_warnings->setText(CardWarningTexts(layout, m_settings.face).join(QLatin1Char('\n')));
    m_preview->Show(std::move(layout), options, m_settings.face);
}

void AddressSideWindow::OpenPrintRun(YearFilter list, int year)
{
    RunDialog(list, year, nullptr);
}

void AddressSideWindow::OpenBothSidesRun(const OutputCard& picture)
{
    RunDialog(YearFilter::All, 0, &picture);
}

// A source that was not set and a source that finds no card both end in the same message. The card
// found is held in this method's local variable, which lasts until the modal run has returned.
void AddressSideWindow::OnBothSides()
{
    const std::optional<OutputCard> picture = m_pictureSide ? m_pictureSide() : std::nullopt;
    if (!picture) {
        ShowMessage(QStringLiteral("両面を印刷するには、絵柄面のはがきを開いてください。"),
                    QStringLiteral("両面を印刷"), MsgIcon::Information, MsgButtons::Ok, this);
        return;
    }
    OpenBothSidesRun(*picture);
}

// Common path of both kinds of run. A null picture means address sides only, and with
// YearFilter::All the year is not used. Reload follows however the dialog was closed, and only
// after exec, so this method does not replace m_book while the dialog is open.
void AddressSideWindow::RunDialog(YearFilter list, int year, const OutputCard* picture)
{
    AddressPrintRunDialog dialog(m_store, m_book, m_settings, m_senderData, m_printer, this);
    dialog.SetProfile(m_profile);
    if (list != YearFilter::All)
        dialog.ChooseList(list, year);
    if (picture)
        dialog.SetPictureSide(*picture);
    dialog.exec();
    Reload();
}
