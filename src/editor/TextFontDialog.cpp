/*
 * Lets the user pick a face, size, effects and colour, starting from a given record and handing
 * back a changed copy of it. Face names travel as Shift-JIS bytes: the static lists gather those
 * that fit the record, the constructor puts them in the combo box as item data beside their
 * Unicode text, and Choice reads the data back. The constructor has to add entries in order, since
 * a heading applies to whatever follows it.
 */
#include "editor/TextFontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "model/ShiftJis.h"
#include "text/FontRealization.h"

namespace {

// The faces cards are made with, whatever is installed: they map to installed stand-ins.
constexpr const char* kCardFaces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};
// Brush and handwriting faces for greetings (謹賀新年 is written with a brush), offered first
// under their own heading where they are installed.
constexpr const char* kGreetingFaces[] = {"KouzanBrushFont",   "KouzanBrushFontGyousyo", "KouzanBrushFontSousyo",
                                          "AoyagiKouzanFontT", "AoyagiSosekiFont2",      "Klee One"};
constexpr const char* kGreetingHeading = "―― 毛筆・手書きの書体 ――";
constexpr const char* kOtherHeading = "―― その他の書体 ――";
constexpr int kMinSize = 4;
constexpr int kMaxSize = 500;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
// A weight must exceed this to count as bold, so 500 itself leaves the box unchecked and 600
// checks it.
constexpr int kBoldThreshold = 500;

// For display only. The conversion may lose characters, so the bytes themselves are kept as item
// data and never rebuilt from this text.
QString ToUnicode(const std::string& shiftJis)
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(shiftJis));
}

// The Shift-JIS face if it fits the record's 31 bytes whole.
std::optional<std::string> RecordFace(const QString& face)
{
    std::optional<std::string> bytes = Utf8ToShiftJis(face.toStdString());
    // The record's face name has 32 bytes with its closing zero, which leaves 31. A full-width
    // character takes two of them: fifteen make 30 bytes and fit, sixteen make 32 and are refused
    // rather than cut.
    if (!bytes || bytes->empty() || bytes->size() > 31)
        return std::nullopt;
    return bytes;
}

}  // namespace

namespace {

// Each face fitting the record, once, in the order given.
class FaceList {
public:
    void Offer(const QString& face)
    {
        // Names that already carry "@" are dropped because WithVerticalForms adds that form
        // itself; keeping them would give "@@" names.
        if (face.startsWith(QLatin1Char('@')))
            return;
        // The vertical form must fit the record too.
        if (auto bytes = RecordFace(QLatin1Char('@') + face)) {
            // Only the horizontal name is stored, with the "@" used for the length test taken off
            // again. A face of exactly 31 bytes is therefore left out altogether, as its vertical
            // form would need 32.
            bytes->erase(0, 1);
            if (std::find(m_horizontal.begin(), m_horizontal.end(), *bytes) == m_horizontal.end())
                m_horizontal.push_back(*bytes);
        }
    }
    bool Holds(const std::string& face) const
    {
        return std::find(m_horizontal.begin(), m_horizontal.end(), face) != m_horizontal.end();
    }
    // Vertical forms first, as the desktop sorts "@" before letters.
    std::vector<std::string> WithVerticalForms() const
    {
        std::vector<std::string> faces;
        for (const std::string& face : m_horizontal)
            faces.push_back("@" + face);
        faces.insert(faces.end(), m_horizontal.begin(), m_horizontal.end());
        return faces;
    }

private:
    std::vector<std::string> m_horizontal;
};

}  // namespace

// Unlike the card's faces, a greeting face is listed only when the font database has it, so the
// result may be empty and the constructor then shows no headings.
std::vector<std::string> TextFontDialog::GreetingFaces()
{
    FaceList greeting;
    for (const char* face : kGreetingFaces)
        if (QFontDatabase::hasFamily(QString::fromUtf8(face)))
            greeting.Offer(QString::fromUtf8(face));
    return greeting.WithVerticalForms();
}

std::vector<std::string> TextFontDialog::OfferedFaces()
{
    // Filled without asking whether the faces are installed, since it serves only to keep greeting
    // faces out of the general list.
    FaceList greeting;
    for (const char* face : kGreetingFaces)
        greeting.Offer(QString::fromUtf8(face));
    FaceList others;
    // Offered before the installed faces: FaceList keeps the first of two equal names, so these
    // hold their place at the front even when the desktop has them too.
    for (const char* face : kCardFaces)
        others.Offer(QString::fromUtf8(face));
    QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    installed.sort();
    // A name that cannot be put in the record passes this test but is turned away by Offer, which
    // makes the same conversion.
    for (const QString& face : installed)
        if (auto bytes = RecordFace(face); !bytes || !greeting.Holds(*bytes))
            others.Offer(face);
    return others.WithVerticalForms();
}

TextFontDialog::TextFontDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial),
      m_colour(GetRValue(initial.color), GetGValue(initial.color), GetBValue(initial.color)),
      m_face(new QComboBox(this)), m_size(new QSpinBox(this)), m_bold(new QCheckBox(QStringLiteral("太字"), this)),
      m_italic(new QCheckBox(QStringLiteral("斜体"), this)), m_underline(new QCheckBox(QStringLiteral("下線"), this)),
      m_strikeOut(new QCheckBox(QStringLiteral("取り消し線"), this)), m_colourButton(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("フォント"));
    const std::string current = initial.lf.FaceName();
    const std::vector<std::string> greeting = GreetingFaces();
    const std::vector<std::string> others = OfferedFaces();
    // Compares record bytes, vertical forms included, so a card's "@" face counts as offered when
    // its horizontal face is.
    auto offered = [&](const std::string& face) {
        return std::find(greeting.begin(), greeting.end(), face) != greeting.end() ||
               std::find(others.begin(), others.end(), face) != others.end();
    };
    // A face the card names but this desktop lacks stays the card's choice.
    if (!current.empty() && !offered(current))
        AddFace(current);
    // Without greeting faces both headings are left out and the list is plain.
    if (!greeting.empty()) {
        AddHeading(QString::fromUtf8(kGreetingHeading));
        for (const std::string& face : greeting)
            AddFace(face);
        AddHeading(QString::fromUtf8(kOtherHeading));
    }
    for (const std::string& face : others)
        AddFace(face);
    // Looked up by bytes, not by shown text, so two names that look alike after conversion are not
    // confused.
    m_face->setCurrentIndex(m_face->findData(QByteArray::fromStdString(current)));

    m_size->setRange(kMinSize, kMaxSize);
    m_size->setSuffix(QStringLiteral(" ピクセル"));
    // A size outside 4 to 500 is shown at the nearer end, and Choice reports what is shown: a 600
    // pixel font comes back as 500 even if the user changes nothing.
    m_size->setValue(std::clamp(FontPixelSize(initial.lf.lfHeight), kMinSize, kMaxSize));
    m_bold->setChecked(initial.lf.lfWeight > kBoldThreshold);
    m_italic->setChecked(initial.lf.lfItalic != 0);
    m_underline->setChecked(initial.lf.lfUnderline != 0);
    m_strikeOut->setChecked(initial.lf.lfStrikeOut != 0);
    ShowColour();
    connect(m_colourButton, &QPushButton::clicked, this, &TextFontDialog::ChooseColour);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("フォント名"), m_face);
    form->addRow(QStringLiteral("サイズ"), m_size);
    form->addRow(QString(), m_bold);
    form->addRow(QString(), m_italic);
    form->addRow(QString(), m_underline);
    form->addRow(QString(), m_strikeOut);
    form->addRow(QStringLiteral("色"), m_colourButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Starts from the initial record so that fields without a control here keep their values. Weight
// does not survive exactly: the check box knows two states, so 600 returns as 700 and 300 as 400.
FontChoice TextFontDialog::Choice() const
{
    FontChoice choice = m_initial;
    LOGFONT& lf = choice.lf;
    lf.SetFaceName(m_face->currentData().toByteArray().toStdString());
    // Negative means character height, positive would mean cell height; a size of 24 is stored as
    // -24.
    lf.lfHeight = -m_size->value();
    lf.lfWeight = m_bold->isChecked() ? kBoldWeight : kNormalWeight;
    lf.lfItalic = m_italic->isChecked() ? 1 : 0;
    lf.lfUnderline = m_underline->isChecked() ? 1 : 0;
    lf.lfStrikeOut = m_strikeOut->isChecked() ? 1 : 0;
    // Set whatever the record held before, to agree with the Shift-JIS bytes of the face name.
    lf.lfCharSet = SHIFTJIS_CHARSET;
    choice.color = RGB(static_cast<uint8_t>(m_colour.red()), static_cast<uint8_t>(m_colour.green()),
                       static_cast<uint8_t>(m_colour.blue()));
    return choice;
}

void TextFontDialog::AddFace(const std::string& face)
{
    // The data must be a QByteArray of the same bytes, because the constructor's findData and
    // Choice both rely on it.
    m_face->addItem(ToUnicode(face), QByteArray::fromStdString(face));
}

void TextFontDialog::AddHeading(const QString& heading)
{
    m_face->addItem(heading);
    // A heading only names the faces below it: it cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(m_face->model()))
        model->item(m_face->count() - 1)->setFlags(Qt::NoItemFlags);
}

void TextFontDialog::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("色の設定"));
    // Cancelling the colour dialog gives an invalid colour, and the present one then stays.
    if (chosen.isValid()) {
        m_colour = chosen;
        ShowColour();
    }
}

void TextFontDialog::ShowColour()
{
    m_colourButton->setText(m_colour.name());
    m_colourButton->setStyleSheet(QStringLiteral("background-color: %1").arg(m_colour.name()));
}
