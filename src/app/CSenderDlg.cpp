/*
 * Edits the sender's record through a table of thirteen fields. One index ties everything
 * together: kFields[i] describes the field, m_edits[i] shows it and SenderText(sender, i) is its
 * place in the record. The constructor converts the stored Shift-JIS text for display, and
 * accept() converts it back in two passes, first checking every field and then storing them all,
 * so a refused field leaves the record untouched.
 */
#include "app/CSenderDlg.h"

#include "model/ShiftJis.h"
#include "platform/MessageService.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

// The position in this table, not the control id, selects the stored text, and the two run
// differently for the family names: item 4 is control 1006 but the second family name. Reordering
// the rows would need matching changes in SenderText and in the grid layout.
const std::array<CSenderDlg::Field, 13> CSenderDlg::kFields = {{
    {1000, "郵便番号", 29},
    {1001, "住所", 99},
    {1002, "氏名", 29},
    {1003, "家族の名前", 29},
    {1006, "家族の名前", 29},
    {1007, "家族の名前", 29},
    {1004, "家族の名前", 29},
    {1005, "家族の名前", 29},
    {1008, "家族の名前", 29},
    {1009, "電話番号", 29},
    {1010, "住所2（建物名）", 99},
    {1011, "ローマ字の氏名", SenderData::kLatinNameSize - 1, true},
    {1012, "ローマ字の住所", SenderData::kAddressSize - 1, true},
}};

namespace {

// The sender text of item i (the order of kFields).
std::string& SenderText(SenderData& sender, size_t item)
{
    if (item == 0)
        return sender.szPostal;
    if (item == 1)
        return sender.szAddress;
    if (item == 2)
        return sender.szName;
    if (item == 9)
        return sender.szPhone;
    if (item == 10)
        return sender.szAddress2;
    if (item == 11)
        return sender.szLatinName;
    if (item == 12)
        return sender.szLatinAddress;
    // Items 3 to 8 remain, so item 3 is szFamily[0] and item 8 is szFamily[5]. Callers must stay
    // below kFields.size(), as a larger index would also end up here.
    return sender.szFamily[item - 3];
}

// Full-width Latin letters, digits and signs (and the ideographic space) as their ASCII forms;
// nullopt when a character is left that is not ASCII.
std::optional<QString> AsAscii(const QString& text)
{
    QString out;
    for (QChar ch : text) {
        // The full-width forms lie 0xFEE0 above their ASCII counterparts: 0xFF21 (Ａ) becomes 0x41
        // (A).
        if (ch.unicode() >= 0xFF01 && ch.unicode() <= 0xFF5E)
            ch = QChar(ch.unicode() - 0xFEE0);
        else if (ch.unicode() == 0x3000)
            ch = QLatin1Char(' ');
        // Tested after the mapping, so kana, kanji and half-width katakana such as 0xFF71 are
        // refused while converted characters pass.
        if (ch.unicode() >= 0x80)
            return std::nullopt;
        out += ch;
    }
    return out;
}

QString FromShiftJis(const std::string& text)
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(text));
}

}  // namespace

// The record is held by reference until accept() writes to it, so it must outlive the dialog.
CSenderDlg::CSenderDlg(SenderData& sender, QWidget* parent) : QDialog(parent), m_sender(sender)
{
    setWindowTitle(QStringLiteral("あなたの住所、氏名の登録"));
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < kFields.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edit%1").arg(kFields[i].controlId));
        m_edits[i] = edit;
        // Without the registered mark the record's texts are not shown: the fields start empty,
        // except for the postal sign in the first.
        if (sender.bRegistered == 1)
            edit->setText(FromShiftJis(SenderText(sender, i)));
        else if (i == 0)
            edit->setText(QStringLiteral("〒"));
    }
    // Puts a label in the given column and the edit in the next. The grid has four columns, so a
    // span of 3 stretches the edit to the right edge.
    auto addRow = [&](int row, int column, size_t item, int span) {
        grid->addWidget(new QLabel(QString::fromUtf8(kFields[item].label), this), row, column);
        grid->addWidget(m_edits[item], row, column + 1, 1, span);
    };
    addRow(0, 0, 0, 1);
    addRow(1, 0, 1, 3);
    addRow(2, 0, 10, 3);
    addRow(3, 0, 2, 1);
    // Family names: the left column holds 1 to 3, the right column 4 to 6.
    for (int row = 0; row < 3; ++row) {
        // Row 0 pairs items 3 and 6, and row 2 pairs items 5 and 8.
        addRow(4 + row, 0, 3 + static_cast<size_t>(row), 1);
        addRow(4 + row, 2, 6 + static_cast<size_t>(row), 1);
    }
    addRow(7, 0, 9, 1);
    // The return address on a card abroad ("From: ..., JAPAN").
    auto* abroad = new QLabel(QStringLiteral("海外あてのはがきの差出人（ローマ字）"), this);
    grid->addWidget(abroad, 8, 0, 1, 4);
    addRow(9, 0, 11, 3);
    addRow(10, 0, 12, 3);
    m_edits[11]->setPlaceholderText(QStringLiteral("例: Taro Yamada"));
    m_edits[12]->setPlaceholderText(QStringLiteral("例: 1-2-3 Chiyoda, Chiyoda-ku, Tokyo"));
    for (QLineEdit* edit : m_edits)
        edit->setMinimumWidth(160);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("登録"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("IDOK"));
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("IDCANCEL"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSenderDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSenderDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

// Finds an edit by control id, so Edit(1006) returns item 4; an unknown id gives nullptr.
QLineEdit* CSenderDlg::Edit(int controlId) const
{
    for (size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i].controlId == controlId)
            return m_edits[i];
    return nullptr;
}

void CSenderDlg::accept()
{
    std::array<std::string, kFields.size()> texts;
    for (size_t i = 0; i < kFields.size(); ++i) {
        QString text = m_edits[i]->text();
        if (kFields[i].latin) {
            const std::optional<QString> ascii = AsAscii(text);
            if (!ascii) {
                ShowMessage(QStringLiteral("「%1」はローマ字（半角の英数字）で入力してください。")
                                .arg(QString::fromUtf8(kFields[i].label)),
                            windowTitle(), MsgIcon::Information, MsgButtons::Ok, this);
                m_edits[i]->setFocus();
                return;
            }
            // The ASCII form replaces what was typed, so full-width input is stored as half-width.
            text = *ascii;
        }
        auto bytes = Utf8ToShiftJis(text.toStdString());
        if (!bytes) {
            // Stored text is Shift-JIS; a character it cannot hold would come back as something else.
            ShowMessage(QStringLiteral(
                            "「%1」に、この文字コード(Shift-JIS)で扱えない文字があります。その文字を直してください。")
                            .arg(QString::fromUtf8(kFields[i].label)),
                        windowTitle(), MsgIcon::Information, MsgButtons::Ok, this);
            m_edits[i]->setFocus();
            return;
        }
        // The limit counts Shift-JIS bytes, not characters: a kanji takes two, so 29 bytes hold at
        // most 14 of them. Longer text is shortened without a message.
        texts[i] = std::string(ShiftJisPrefix(*bytes, kFields[i].maxBytes));
    }
    for (size_t i = 0; i < kFields.size(); ++i)
        SenderText(m_sender, i) = texts[i];
    // This mark makes the next opening of the dialog show the stored texts.
    m_sender.bRegistered = 1;
    QDialog::accept();
}
