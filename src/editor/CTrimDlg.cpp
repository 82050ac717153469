/*
 * Shows a photo with a movable rectangle for the part to keep, and a list of aspect ratios that
 * can constrain it. The canvas owns the rectangle: the constructor gives it a starting one, the
 * combo box passes it aspect changes, and Trim reads the result back. The dialog itself stores
 * only the aspect that the second list entry stands for.
 */
#include "editor/CTrimDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

#include "editor/TrimCanvas.h"

namespace {

// A new trim starts this part of the photo's side inside each edge.
constexpr int kStartInsetPercent = 10;

struct AspectChoiceRow {
    const char* text;
    double aspect;  // 0: free; -1: the picture's own on the card
};
// The combo box is filled in this order and its index looks up the row, so reordering the entries
// here keeps texts and ratios matched.
constexpr std::array<AspectChoiceRow, 6> kAspects = {{{"自由", 0},
                                                      {"写真枠の比率", -1},
                                                      {"1:1", 1.0},
                                                      {"3:4（縦長）", 3.0 / 4.0},
                                                      {"4:3（横長）", 4.0 / 3.0},
                                                      {"2:3（縦長）", 2.0 / 3.0}}};

// A 4000 x 3000 photo gives insets of 400 and 300, so the start is 3200 x 2400 at (400, 300). A
// side under 10 pixels gets an inset of 0 and is kept whole.
QRect InsetStart(const QSize& source)
{
    const int dx = source.width() * kStartInsetPercent / 100;
    const int dy = source.height() * kStartInsetPercent / 100;
    return QRect(QPoint(0, 0), source).adjusted(dx, dy, -dx, -dy);
}

}  // namespace

CTrimDlg::CTrimDlg(const QImage& photo, const QSize& sourceSize, double shownAspect, std::optional<QRect> start,
                   QWidget* parent)
    : OperationDialog(parent), m_canvas(new TrimCanvas(photo, sourceSize, this)), m_aspect(new QComboBox(this)),
      m_shownAspect(shownAspect)
{
    setWindowTitle(QStringLiteral("トリミング"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("残す部分を四角で囲んでください（中をドラッグすると移動します）"), this));
    layout->addWidget(m_canvas);
    auto* aspectLabel = new QLabel(QStringLiteral("縦横の比率(&A)"), this);
    aspectLabel->setBuddy(m_aspect);
    layout->addWidget(aspectLabel);
    for (const AspectChoiceRow& row : kAspects)
        m_aspect->addItem(QString::fromUtf8(row.text));
    layout->addWidget(m_aspect);
    AddOkCancel(layout, QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    m_canvas->SetTrim(start.value_or(InsetStart(sourceSize)));
    // Connected after the items are added: the first addItem moves the index from -1 to 0, which
    // would otherwise call this handler during construction.
    connect(m_aspect, &QComboBox::currentIndexChanged, this, [this](int index) {
        const double aspect = kAspects.at(static_cast<size_t>(index)).aspect;
        // Comparing a double exactly works here because 0 is stored as a literal in the table,
        // never computed.
        if (aspect == 0)
            m_canvas->SetAspect(std::nullopt);
        else
            m_canvas->SetAspect(aspect < 0 ? m_shownAspect : aspect);
    });
}

QRect CTrimDlg::Trim() const
{
    return m_canvas->Trim();
}
