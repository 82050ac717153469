/*
 * Builds the background dialog and translates between its controls and a GroundLook. SetGround
 * fills the controls from a look and Ground reads one back, while nearly every edit ends in
 * Changed, which hands Ground() to the preview. The pages share one array of three colours, so a
 * colour picked on one page is the same colour on the others. The m_filling flag marks code that
 * sets controls itself, so that their signals do not redraw the preview from a half-filled state.
 * The card passed in is only read; the caller takes the result from Ground().
 */
#include "editor/CardBackgroundDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "design/GroundBlock.h"
#include "design/WagaraKinds.h"
#include "design/WagaraPainter.h"
#include "editor/BrowserPicturePicker.h"
#include "editor/CardGroundPreview.h"
#include "editor/OperationDialogService.h"
#include "platform/FilePath.h"

namespace {

constexpr const char* kTitle = "背景";
constexpr const char* kOwnColours = "自分で選ぶ";
// Indexed by the same number as m_colours, so these captions and the three colours must stay in
// step.
constexpr const char* kColourNames[] = {"地の色", "柄の色", "差し色"};
constexpr const char* kPictureFilter = "画像 (*.jpg *.jpeg *.png *.gif *.bmp *.heic *.heif *.webp *.clp)";
constexpr const char* kBrowserPictures = "画像ブラウザの画像から選ぶ:";
constexpr const char* kNoBrowserPictures = "画像ブラウザに画像がありません。「参照...」で画像を選んでください。";
constexpr int kSwatchSize = 18;
constexpr int kPickerHeight = 200;

// The pages in the order of the kind box; the ground's kinds in the same order.
const std::vector<std::pair<GroundKind, const char*>>& Kinds()
{
    // SetGround casts the enumerator straight to a row and page number, and Ground turns the row
    // back into a kind. A kind's enumerator value, its row here and its page in the stack must
    // therefore be the same number; a new kind has to go in at the same position in all three.
    static const std::vector<std::pair<GroundKind, const char*>> kinds = {
        {GroundKind::None, "なし（白い紙のまま）"},
        {GroundKind::Colour, "単色"},
        {GroundKind::Gradient, "グラデーション"},
        {GroundKind::Pattern, "和柄"},
        {GroundKind::Picture, "画像"},
    };
    return kinds;
}

const std::vector<std::pair<BandEdge, const char*>>& Bands()
{
    // The same rule as for Kinds: SetGround casts a BandEdge to a row of this table, so the rows
    // follow the enumerator values.
    static const std::vector<std::pair<BandEdge, const char*>> bands = {
        {BandEdge::None, "全面"},   {BandEdge::Top, "上の帯"},   {BandEdge::Bottom, "下の帯"},
        {BandEdge::Left, "左の帯"}, {BandEdge::Right, "右の帯"},
    };
    return bands;
}

// Alpha is dropped, since a DesignRgb is filled from red, green and blue only.
DesignRgb RgbOf(const QColor& colour)
{
    return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
            static_cast<uint8_t>(colour.blue())};
}

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

// The preview keeps a reference to items, so items must outlive the dialog.
CardBackgroundDlg::CardBackgroundDlg(const CHagiroDoc& card, const CardItems& items, QWidget* parent)
    : QDialog(parent), m_colours{QColor(0xc7, 0x1f, 0x37), Qt::white, QColor(0xe8, 0xc2, 0x6a)}
{
    setWindowTitle(QString::fromUtf8(kTitle));
    m_kind = new QComboBox(this);
    for (const auto& [kind, name] : Kinds())
        m_kind->addItem(QString::fromUtf8(name));
    m_pages = new QStackedWidget(this);
    // An empty page stands for GroundKind::None, which has nothing to set. Without it every later
    // page would be one place off from its row in the kind box.
    m_pages->addWidget(new QWidget(m_pages));
    m_pages->addWidget(MakeColourPage());
    m_pages->addWidget(MakeGradientPage());
    m_pages->addWidget(MakePatternPage());
    m_pages->addWidget(MakePicturePage());
    m_preview = new CardGroundPreview(card, items, this);

    auto* choices = new QVBoxLayout;
    auto* kindRow = new QFormLayout;
    kindRow->addRow(QStringLiteral("種類"), m_kind);
    choices->addLayout(kindRow);
    choices->addWidget(m_pages);
    choices->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(choices, 1);
    body->addWidget(m_preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);

    // Connected only now because adding the first item to an empty combo box already selects it
    // and emits this signal, and the handler needs both the pages and the preview.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        Changed();
    });
    ShowColours();
    // Comes last: SetGround writes to controls on all the pages and ends in Changed, which uses
    // m_preview.
    SetGround(ReadCardGround(card).ground);
}

// Makes one more button for colour index. Several pages show the same colour: colour 0 gets four
// buttons, colour 1 two and colour 2 one. All of them go into m_colourCopies so that ShowColours
// can repaint them together.
QPushButton* CardBackgroundDlg::MakeColourButton(int index)
{
    auto* button = new QPushButton(QString::fromUtf8(kColourNames[index]), this);
    connect(button, &QPushButton::clicked, this, [this, index] { ChooseColour(index); });
    m_colourCopies[static_cast<size_t>(index)].push_back(button);
    // The first button made for a colour is the one ColourButton() returns, so the order in which
    // the constructor makes the pages decides it: colour 0 answers with the button of the single
    // colour page, colour 1 with the gradient's.
    if (!m_colourButtons[static_cast<size_t>(index)])
        m_colourButtons[static_cast<size_t>(index)] = button;
    return button;
}

QWidget* CardBackgroundDlg::MakeColourPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("色"), MakeColourButton(0));
    return page;
}

QWidget* CardBackgroundDlg::MakeGradientPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_gradientShape = new QComboBox(page);
    m_gradientShape->addItems({QStringLiteral("直線"), QStringLiteral("円形（中心から）")});
    m_gradientAngle = new QSpinBox(page);
    m_gradientAngle->setRange(0, 359);
    m_gradientAngle->setSuffix(QStringLiteral(" 度"));
    m_gradientAngle->setValue(90);
    form->addRow(QStringLiteral("形"), m_gradientShape);
    form->addRow(QStringLiteral("始めの色"), MakeColourButton(0));
    form->addRow(QStringLiteral("終わりの色"), MakeColourButton(1));
    form->addRow(QStringLiteral("向き"), m_gradientAngle);
    // Connected after the range and start value are set, so building the page does not call
    // Changed while m_preview is still null. The other pages keep the same order.
    connect(m_gradientShape, &QComboBox::currentIndexChanged, this, &CardBackgroundDlg::Changed);
    connect(m_gradientAngle, &QSpinBox::valueChanged, this, &CardBackgroundDlg::Changed);
    return page;
}

QWidget* CardBackgroundDlg::MakePatternPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_pattern = new QComboBox(page);
    for (const WagaraKindRow& row : WagaraKindTable())
        m_pattern->addItem(QString::fromUtf8(row.name));
    m_preset = new QComboBox(page);
    for (const WagaraPreset& preset : WagaraPresets())
        m_preset->addItem(QString::fromUtf8(preset.name));
    // The entry for the user's own colours must stay last: its row equals WagaraPresets().size(),
    // which PresetChosen takes as no preset, and ChooseColour and SetGround find it as count() -
    // 1.
    m_preset->addItem(QString::fromUtf8(kOwnColours));
    m_scale = new QDoubleSpinBox(page);
    m_scale->setRange(kWagaraMinScaleMm, kWagaraMaxScaleMm);
    m_scale->setDecimals(1);
    m_scale->setSuffix(QStringLiteral(" mm"));
    m_angle = new QSpinBox(page);
    m_angle->setRange(0, 359);
    m_angle->setSuffix(QStringLiteral(" 度"));
    m_seed = new QSpinBox(page);
    m_seed->setRange(1, 9999);
    m_band = new QComboBox(page);
    for (const auto& [edge, name] : Bands())
        m_band->addItem(QString::fromUtf8(name));
    m_bandWidth = new QDoubleSpinBox(page);
    m_bandWidth->setRange(5, kMaxBandMm);
    m_bandWidth->setDecimals(0);
    // Stays at 20 mm until the user changes it or SetGround loads a ground that has a band.
    m_bandWidth->setValue(20);
    m_bandWidth->setSuffix(QStringLiteral(" mm"));
    auto* colours = new QHBoxLayout;
    for (int k = 0; k < 3; ++k)
        colours->addWidget(MakeColourButton(k));
    form->addRow(QStringLiteral("柄"), m_pattern);
    form->addRow(QStringLiteral("色の組"), m_preset);
    form->addRow(QString(), colours);
    form->addRow(QStringLiteral("大きさ"), m_scale);
    form->addRow(QStringLiteral("傾き"), m_angle);
    form->addRow(QStringLiteral("散らし方の番号"), m_seed);
    form->addRow(QStringLiteral("置く所"), m_band);
    form->addRow(QStringLiteral("帯の幅"), m_bandWidth);
    connect(m_pattern, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        // Another pattern starts at its own size and, unless the user chose colours, in its own.
        const WagaraLook defaults = DefaultWagaraLook(WagaraKindTable()[static_cast<size_t>(index)].kind);
        // Setting the size emits valueChanged, which would call Changed as well; the flag holds
        // that back so the preview is redrawn once, by the call below.
        m_filling = true;
        m_scale->setValue(defaults.scaleMm);
        m_filling = false;
        Changed();
    });
    connect(m_preset, &QComboBox::currentIndexChanged, this, &CardBackgroundDlg::PresetChosen);
    // The cast holds because both boxes in the list were created above as QDoubleSpinBox. A
    // QSpinBox added here would compile but be cast to the wrong type.
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{m_scale, m_bandWidth})
        connect(static_cast<QDoubleSpinBox*>(box), &QDoubleSpinBox::valueChanged, this, &CardBackgroundDlg::Changed);
    for (QSpinBox* box : {m_angle, m_seed})
        connect(box, &QSpinBox::valueChanged, this, &CardBackgroundDlg::Changed);
    connect(m_band, &QComboBox::currentIndexChanged, this, &CardBackgroundDlg::Changed);
    return page;
}

QWidget* CardBackgroundDlg::MakePicturePage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_browserPictures = new BrowserPicturePicker(page);
    m_browserPictures->setMinimumHeight(kPickerHeight);
    m_picture = new QLineEdit(page);
    auto* browse = new QPushButton(QStringLiteral("参照..."), page);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_picture, 1);
    pathRow->addWidget(browse);
    m_fit = new QComboBox(page);
    m_fit->addItems({QStringLiteral("はがき全体を覆う"), QStringLiteral("はがきに収める")});
    form->addRow(
        new QLabel(QString::fromUtf8(m_browserPictures->count() > 0 ? kBrowserPictures : kNoBrowserPictures), page));
    form->addRow(m_browserPictures);
    form->addRow(QStringLiteral("画像"), pathRow);
    form->addRow(QStringLiteral("合わせ方"), m_fit);
    form->addRow(QStringLiteral("余白の色"), MakeColourButton(0));
    connect(m_browserPictures, &BrowserPicturePicker::PicturePicked, this, [this](const std::string& path) {
        // setText does not emit editingFinished, so the preview has to be updated by hand here, as
        // in ChoosePicture.
        m_picture->setText(FilePathText(path));
        Changed();
    });
    connect(browse, &QPushButton::clicked, this, &CardBackgroundDlg::ChoosePicture);
    // A typed path is taken on Enter or when the box loses focus, not at each keystroke, so the
    // preview is not asked to draw half-typed paths.
    connect(m_picture, &QLineEdit::editingFinished, this, &CardBackgroundDlg::Changed);
    connect(m_fit, &QComboBox::currentIndexChanged, this, &CardBackgroundDlg::Changed);
    return page;
}

void CardBackgroundDlg::ChooseColour(int index)
{
    const std::optional<QColor> chosen =
        OperationDialogService::Instance().ChooseColour(m_colours[static_cast<size_t>(index)], this);
    // No colour chosen leaves the colours, the preset and the preview as they were.
    if (!chosen)
        return;
    m_colours[static_cast<size_t>(index)] = *chosen;
    ShowColours();
    // Colours of one's own are no preset's.
    if (m_kind->currentIndex() == static_cast<int>(GroundKind::Pattern)) {
        // Moving the preset box to its last row emits its signal; with the flag set PresetChosen
        // returns at once, and Changed runs only once, at the end.
        m_filling = true;
        m_preset->setCurrentIndex(m_preset->count() - 1);
        m_filling = false;
    }
    Changed();
}

void CardBackgroundDlg::ChoosePicture()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("背景の画像"), m_picture->text(),
                                                      QString::fromUtf8(kPictureFilter));
    // An empty path means the file dialog was cancelled, so the present picture is kept.
    if (path.isEmpty())
        return;
    m_picture->setText(path);
    // Keeps the browser list in step with a path that did not come from it.
    m_browserPictures->ShowChosen(FilePathBytes(path));
    Changed();
}

// Copies the chosen preset's colours over the shared ones. The last row lies past the end of the
// presets, so choosing it keeps the present colours and only refreshes the preview.
void CardBackgroundDlg::PresetChosen()
{
    if (m_filling)
        return;
    const int index = m_preset->currentIndex();
    if (index >= 0 && static_cast<size_t>(index) < WagaraPresets().size()) {
        const std::vector<DesignRgb>& colours = WagaraPresets()[static_cast<size_t>(index)].colours;
        // Bounded by both sizes: a preset with two colours leaves the third as it was, and one
        // with more than three has the rest ignored.
        for (size_t k = 0; k < colours.size() && k < m_colours.size(); ++k)
            m_colours[k] = QColorOf(colours[k]);
        ShowColours();
    }
    Changed();
}

// Must follow each change to m_colours, since the buttons hold painted icons and do not look at
// the array themselves.
void CardBackgroundDlg::ShowColours()
{
    for (size_t k = 0; k < m_colourCopies.size(); ++k)
        for (QPushButton* button : m_colourCopies[k])
            button->setIcon(Swatch(m_colours[k]));
}

// The one way to the preview. It does nothing while m_filling is set, so code that sets the flag
// must clear it and then call this.
void CardBackgroundDlg::Changed()
{
    if (!m_filling)
        m_preview->SetGround(Ground());
}

// Builds a look from the controls, filling just the fields the chosen kind uses; what is set on
// the other pages stays in the dialog but is not part of the result.
GroundLook CardBackgroundDlg::Ground() const
{
    GroundLook ground;
    // A combo box with no selection gives -1; it is read as row 0 here and for the pattern and
    // band boxes below.
    const int kind = std::max(0, m_kind->currentIndex());
    ground.kind = Kinds()[static_cast<size_t>(kind)].first;
    switch (ground.kind) {
    case GroundKind::None: break;
    case GroundKind::Colour: ground.colours = {RgbOf(m_colours[0])}; break;
    case GroundKind::Gradient:
        ground.colours = {RgbOf(m_colours[0]), RgbOf(m_colours[1])};
        ground.gradient = m_gradientShape->currentIndex() == 1 ? GradientShape::Radial : GradientShape::Linear;
        ground.angleDeg = m_gradientAngle->value();
        break;
    case GroundKind::Pattern: {
        WagaraLook& pattern = ground.pattern;
        // Starts from the pattern's defaults so that fields without a control of their own hold
        // proper values, then overwrites those the page offers.
        pattern =
            DefaultWagaraLook(WagaraKindTable()[static_cast<size_t>(std::max(0, m_pattern->currentIndex()))].kind);
        pattern.colours = {RgbOf(m_colours[0]), RgbOf(m_colours[1]), RgbOf(m_colours[2])};
        pattern.scaleMm = m_scale->value();
        pattern.angleDeg = m_angle->value();
        pattern.seed = static_cast<uint32_t>(m_seed->value());
        ground.band = Bands()[static_cast<size_t>(std::max(0, m_band->currentIndex()))].first;
        // An all-over pattern reports width 0 whatever the width box shows; the box keeps its
        // number for when a band is chosen again.
        ground.bandMm = ground.band == BandEdge::None ? 0 : m_bandWidth->value();
        break;
    }
    case GroundKind::Picture:
        ground.colours = {RgbOf(m_colours[0])};
        ground.picturePath = FilePathBytes(m_picture->text());
        ground.fit = m_fit->currentIndex() == 1 ? PictureFit::Fit : PictureFit::Cover;
        // A picture ground without a path is returned as a default look, dropping the margin
        // colour and the fit too, although the picture page stays open.
        if (ground.picturePath.empty())
            ground = GroundLook{};
        break;
    }
    return ground;
}

// Fills every page, not just the one for ground.kind, so that switching the kind later starts from
// sensible settings. The flag is up throughout, which also stops the pattern box from replacing
// the card's own pattern size with the default one.
void CardBackgroundDlg::SetGround(const GroundLook& ground)
{
    m_filling = true;
    const auto setColours = [this](const std::vector<DesignRgb>& colours) {
        for (size_t k = 0; k < colours.size() && k < m_colours.size(); ++k)
            m_colours[k] = QColorOf(colours[k]);
    };
    setColours(ground.colours);
    m_kind->setCurrentIndex(static_cast<int>(ground.kind));
    m_pages->setCurrentIndex(static_cast<int>(ground.kind));
    m_gradientShape->setCurrentIndex(ground.gradient == GradientShape::Radial ? 1 : 0);
    // Adding 360 before the remainder brings negative angles from -360 up into the box's range:
    // -90 becomes 270 and 360 becomes 0. Fractions are cut off, so 45.7 shows as 45.
    m_gradientAngle->setValue(static_cast<int>(ground.angleDeg + 360) % 360);
    const WagaraLook pattern =
        ground.kind == GroundKind::Pattern ? ground.pattern : DefaultWagaraLook(WagaraKind::Seigaiha);
    m_pattern->setCurrentIndex(m_pattern->findText(QString::fromUtf8(WagaraKindOf(pattern.kind).name)));
    if (ground.kind == GroundKind::Pattern)
        setColours(pattern.colours);
    // Begins at the own-colours row and moves to a preset only when all its colours equal the
    // pattern's; if two presets are equal, the later one is shown.
    int preset = m_preset->count() - 1;
    for (size_t k = 0; k < WagaraPresets().size(); ++k) {
        if (WagaraPresets()[k].colours == pattern.colours)
            preset = static_cast<int>(k);
    }
    m_preset->setCurrentIndex(preset);
    // With no ground on the card, the default pattern's colours are loaded if they are a preset's,
    // so the swatches match the preset shown. The other kinds have already loaded colours of their
    // own, which this must not overwrite.
    if (ground.kind != GroundKind::Pattern && preset < static_cast<int>(WagaraPresets().size()) &&
        ground.kind == GroundKind::None)
        setColours(pattern.colours);
    m_scale->setValue(pattern.scaleMm);
    m_angle->setValue(static_cast<int>(pattern.angleDeg));
    // Clamped while still unsigned: seed 0 shows as 1 and 4000000000 as 9999, whereas a cast to
    // int first would make the large one negative.
    m_seed->setValue(static_cast<int>(std::clamp<uint32_t>(pattern.seed, 1, 9999)));
    m_band->setCurrentIndex(static_cast<int>(ground.band));
    if (ground.band != BandEdge::None)
        m_bandWidth->setValue(ground.bandMm);
    m_picture->setText(FilePathText(ground.picturePath));
    m_browserPictures->ShowChosen(ground.picturePath);
    m_fit->setCurrentIndex(ground.fit == PictureFit::Fit ? 1 : 0);
    // Cleared before Changed, which would otherwise skip the one preview update that shows all of
    // the above.
    m_filling = false;
    ShowColours();
    Changed();
}
