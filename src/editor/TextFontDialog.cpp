#include "editor/TextFontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "model/ShiftJis.h"
#include "text/FontRealization.h"

namespace {

// The faces cards are made with, whatever is installed: they map to installed stand-ins.
constexpr const char* kCardFaces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};
constexpr int kMinSize = 4;
constexpr int kMaxSize = 500;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kBoldThreshold = 500;

QString ToUnicode(const std::string& shiftJis) { return QString::fromStdString(ShiftJisToUtf8Lossy(shiftJis)); }

// The Shift-JIS face if it fits the record's 31 bytes whole.
std::optional<std::string> RecordFace(const QString& face)
{
    std::optional<std::string> bytes = Utf8ToShiftJis(face.toStdString());
    if (!bytes || bytes->empty() || bytes->size() > 31)
        return std::nullopt;
    return bytes;
}

} // namespace

std::vector<std::string> TextFontDialog::OfferedFaces()
{
    std::vector<std::string> horizontal;
    auto offer = [&horizontal](const QString& face) {
        if (face.startsWith(QLatin1Char('@')))
            return;
        if (auto bytes = RecordFace(QLatin1Char('@') + face)) {
            bytes->erase(0, 1);
            if (std::find(horizontal.begin(), horizontal.end(), *bytes) == horizontal.end())
                horizontal.push_back(*bytes);
        }
    };
    for (const char* face : kCardFaces)
        offer(QString::fromUtf8(face));
    QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    installed.sort();
    for (const QString& face : installed)
        offer(face);

    // Vertical forms first, as the desktop sorts "@" before letters.
    std::vector<std::string> faces;
    for (const std::string& face : horizontal)
        faces.push_back("@" + face);
    faces.insert(faces.end(), horizontal.begin(), horizontal.end());
    return faces;
}

TextFontDialog::TextFontDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial),
      m_colour(GetRValue(initial.color), GetGValue(initial.color), GetBValue(initial.color)),
      m_face(new QComboBox(this)), m_size(new QSpinBox(this)),
      m_bold(new QCheckBox(QStringLiteral("太字"), this)), m_italic(new QCheckBox(QStringLiteral("斜体"), this)),
      m_underline(new QCheckBox(QStringLiteral("下線"), this)),
      m_strikeOut(new QCheckBox(QStringLiteral("取り消し線"), this)),
      m_colourButton(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("フォント"));
    const std::string current = initial.lf.FaceName();
    std::vector<std::string> faces = OfferedFaces();
    if (!current.empty() && std::find(faces.begin(), faces.end(), current) == faces.end())
        faces.insert(faces.begin(), current);
    for (const std::string& face : faces)
        m_face->addItem(ToUnicode(face), QByteArray::fromStdString(face));
    m_face->setCurrentIndex(m_face->findData(QByteArray::fromStdString(current)));

    m_size->setRange(kMinSize, kMaxSize);
    m_size->setSuffix(QStringLiteral(" ピクセル"));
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

FontChoice TextFontDialog::Choice() const
{
    FontChoice choice = m_initial;
    LOGFONT& lf = choice.lf;
    lf.SetFaceName(m_face->currentData().toByteArray().toStdString());
    lf.lfHeight = -m_size->value();
    lf.lfWeight = m_bold->isChecked() ? kBoldWeight : kNormalWeight;
    lf.lfItalic = m_italic->isChecked() ? 1 : 0;
    lf.lfUnderline = m_underline->isChecked() ? 1 : 0;
    lf.lfStrikeOut = m_strikeOut->isChecked() ? 1 : 0;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    choice.color = RGB(static_cast<uint8_t>(m_colour.red()), static_cast<uint8_t>(m_colour.green()),
                       static_cast<uint8_t>(m_colour.blue()));
    return choice;
}

void TextFontDialog::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("色の設定"));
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
