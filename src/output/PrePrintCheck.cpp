/*
 * Looks for things that would spoil an output and asks the user whether to go on. PurposeOf turns
 * the action into a purpose, CheckBeforePrinting collects the problems for it from pictures,
 * texts, sender items and the ground, and AskAboutProblems shows them in one question.
 * ConfirmPrePrintCheck does this for a single action; ConfirmFurtherProblems leaves out what an
 * earlier action's check already reports. Problems are told apart by their message text, both
 * within one check and between two.
 */
#include "output/PrePrintCheck.h"

#include <QRawFont>

#include <algorithm>

#include "card/CardGround.h"
#include "model/CHagiroDoc.h"
#include "model/ShiftJis.h"
#include "output/CardPrinter.h"
#include "platform/MessageService.h"
#include "text/CClptext.h"
#include "text/FontRealization.h"

namespace {

constexpr double kMmPerInch = 25.4;
// How much of a text names it in a message.
constexpr int kTextQuoteLength = 12;

// The order must follow the sender slots: CheckBeforePrinting uses one index for this table,
// items.senders and m_nSenderShow.
const char* const kSenderItemNames[kSenderItemCount] = {"郵便番号", "住所",  "氏名",  "家族1", "家族2",
                                                        "家族3",    "家族4", "家族5", "家族6", "電話番号"};

// The lossy conversion always leaves some text to show, even when a stored string is not valid
// Shift-JIS.
QString Utf8Of(const std::string& shiftJis)
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(shiftJis));
}

QString Quote(const QString& text)
{
    QString flat = text;
    // The pair "\r\n" is replaced first so that it becomes one space; taking '\n' first would
    // leave a stray '\r' in the message. After that, 12 characters stay whole, while 13 are cut to
    // 12 and an ellipsis.
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat.size() > kTextQuoteLength ? flat.left(kTextQuoteLength) + QStringLiteral("…") : flat;
}

// The card area as printing covers it: one unit wider and higher than the rectangle's size.
bool InsideCard(const RECT& rect, const QRect& rcCard)
{
    // For an area 282 units wide starting at x = 0, a right edge of 283 is still inside and 284 is
    // cut.
    return rect.left >= rcCard.x() && rect.top >= rcCard.y() && rect.right <= rcCard.x() + rcCard.width() + 1 &&
           rect.bottom <= rcCard.y() + rcCard.height() + 1;
}

// The smallest rectangle around both, used to measure a text together with its shadow.
RECT Union(const RECT& a, const RECT& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Pixels per inch of a picture on the postcard: the fewer of the two directions.
int PrintedDpi(const CClipDIB2& clip, const QSize& postcardMm, const QRect& rcCard)
{
    // The rectangle's size is converted from view units to millimetres, each direction with its
    // own scale. A picture 600 pixels wide across the full width of a vertical card covers 93 mm,
    // which gives 600 * 25.4 / 93 = 163.9, cut to 163 dpi.
    const RECT& rc = clip.ImageRect();
    const double widthMm = static_cast<double>(rc.right - rc.left) * postcardMm.width() / rcCard.width();
    const double heightMm = static_cast<double>(rc.bottom - rc.top) * postcardMm.height() / rcCard.height();
    // An empty or reversed rectangle has no resolution. Returning the minimum avoids a division by
    // zero and raises no warning, since only values below it are reported.
    if (widthMm <= 0 || heightMm <= 0)
        return kMinPrintDpi;
    return static_cast<int>(std::min(clip.Width() * kMmPerInch / widthMm, clip.Height() * kMmPerInch / heightMm));
}

void CheckPictures(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, CheckPurpose purpose,
                   std::vector<PrintProblem>& problems)
{
    const QSize postcardMm = PostcardSizeMm(card.IsVertical());
    for (size_t slot = 0; slot < kPictureSlotCount; ++slot) {
        const CClipDIB2* clip = items.pictures[slot].get();
        // The record and the live item must both say there is a picture; a slot whose file could
        // not be loaded is passed over.
        if (card.m_nImgState[slot] != IMG_PRESENT || !clip || !clip->HasPicture())
            continue;
        const QString file = Utf8Of(card.m_strImgPath[slot]);
        const int dpi = PrintedDpi(*clip, postcardMm, rcCard);
        // Resolution is not judged for the screen, but the edge check below applies to every
        // purpose.
        if (purpose != CheckPurpose::Screen && dpi < kMinPrintDpi)
            problems.push_back({PrintProblemKind::LowResolution,
                                QStringLiteral("画像の解像度が足りません（%1 dpi、%2 dpi以上が必要）：%3")
                                    .arg(dpi)
                                    .arg(kMinPrintDpi)
                                    .arg(file)});
        if (!InsideCard(clip->ImageRect(), rcCard))
            problems.push_back(
                {PrintProblemKind::CutAtEdge, QStringLiteral("画像がはがきの端で切れます：%1").arg(file)});
    }
}

// How near the rectangle comes to an edge of a はがき the card area is printed on, in millimetres.
double DistanceToHagakiEdgeMm(const RECT& rect, bool vertical, const QRect& rcCard)
{
    const QSize paper = vertical ? QSize(100, 148) : QSize(148, 100);
    // The sheet's full size is given as the printable page, with pixel counts of 0 because only
    // millimetres are needed here. Using the printing code's own placement keeps this distance in
    // step with it.
    const CardPlace place = PrintTargetPlace(vertical, rcCard.size(), {paper.width(), paper.height(), 0, 0});
    const double mmPerUnit = place.sizeMm.width() / rcCard.width();
    const double left = place.cornerMm.x() + (rect.left - rcCard.x()) * mmPerUnit;
    const double top = place.cornerMm.y() + (rect.top - rcCard.y()) * mmPerUnit;
    const double right = place.cornerMm.x() + (rect.right - rcCard.x()) * mmPerUnit;
    const double bottom = place.cornerMm.y() + (rect.bottom - rcCard.y()) * mmPerUnit;
    // Each value is the gap between one side of the rectangle and the same side of the sheet, and
    // the smallest decides. It turns negative when the rectangle reaches past the sheet.
    return std::min({left, top, paper.width() - right, paper.height() - bottom});
}

// Adds at most two problems for one text: one about a missing glyph, and one about its position.
void CheckText(const CClptext& text, const QString& name, const CHagiroDoc& card, const QRect& rcCard,
               std::vector<PrintProblem>& problems)
{
    const QString content = Utf8Of(text.Text());
    const QRawFont font = QRawFont::fromFont(RealizeFont(text.m_lf));
    // Going through UCS-4 keeps a character outside the basic plane in one piece, where QString's
    // own units would split it into two surrogates.
    for (const char32_t character : content.toUcs4()) {
        // Line breaks, other control characters and both kinds of space need no visible glyph, so
        // a font without them is no problem.
        if (character < U' ' || character == U' ' || character == U'\u3000')
            continue;
        // An invalid font can confirm no character, so the first visible one is reported as
        // missing.
        if (!font.isValid() || !font.supportsCharacter(static_cast<uint>(character))) {
            problems.push_back({PrintProblemKind::MissingGlyph,
                                QStringLiteral("%1の文字「%2」はフォント「%3」にありません")
                                    .arg(name, QString::fromUcs4(&character, 1), FaceNameOf(text.m_lf))});
            // One missing character is enough to name the font; without the break a long text
            // could fill the message with similar lines.
            break;
        }
    }
    // The shadow is printed too, so it can be cut even where the letters themselves fit.
    const RECT extent = text.m_bShadow == 1 ? Union(text.m_rcText, text.m_rcShadow) : text.m_rcText;
    // A text that is already cut is not also reported as close to the edge. One lying exactly at
    // the margin passes, as the comparison is strict.
    if (!InsideCard(extent, rcCard))
        problems.push_back({PrintProblemKind::CutAtEdge, QStringLiteral("%1がはがきの端で切れます").arg(name)});
    else if (DistanceToHagakiEdgeMm(extent, card.IsVertical(), rcCard) < kTextEdgeMarginMm)
        problems.push_back({PrintProblemKind::NearCutEdge,
                            QStringLiteral("%1がはがきの端から%2 mm以内にあり、裁断やずれで欠けることがあります")
                                .arg(name)
                                .arg(kTextEdgeMarginMm, 0, 'f', 0)});
}

}  // namespace

// The list keeps the order of the checks: pictures, texts, sender items, then the ground. An empty
// list means nothing was found.
std::vector<PrintProblem> CheckBeforePrinting(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                              CheckPurpose purpose, double bleedMm)
{
    std::vector<PrintProblem> problems;
    CheckPictures(items, card, rcCard, purpose, problems);
    for (size_t slot = 0; slot < kTextSlotCount; ++slot) {
        const CClptext* text = items.texts[slot].get();
        if (card.m_nTextState[slot] == 1 && text)
            CheckText(*text, QStringLiteral("テキスト「%1」").arg(Quote(Utf8Of(text->Text()))), card, rcCard, problems);
    }
    for (size_t item = 0; item < kSenderItemCount; ++item) {
        const CClptext* sender = items.senders[item].get();
        if (card.m_nSenderShow[item] == 1 && sender)
            CheckText(*sender, QStringLiteral("差出人の%1").arg(QString::fromUtf8(kSenderItemNames[item])), card,
                      rcCard, problems);
    }
    // Missing bleed matters only for a file sent to a print service, and only when the card has a
    // ground that could leave a white line at the cut.
    if (purpose == CheckPurpose::PrintService && bleedMm <= 0 && !CardGroundOf(card).Empty())
        problems.push_back({PrintProblemKind::GroundWithoutBleed,
                            QStringLiteral("背景に塗り足しがありません。裁断がずれると白い線が出ます")});
    // The same words twice (two copies of one picture) say nothing new.
    std::vector<PrintProblem> once;
    for (PrintProblem& problem : problems) {
        // Only the wording is compared, not the kind; the first of several equal messages stays in
        // its place.
        const bool seen = std::any_of(once.begin(), once.end(),
                                      [&](const PrintProblem& earlier) { return earlier.text == problem.text; });
        if (!seen)
            once.push_back(std::move(problem));
    }
    return once;
}

QString OutputActionName(OutputAction action)
{
    switch (action) {
    case OutputAction::Print: return QStringLiteral("印刷");
    case OutputAction::PrintPreview: return QStringLiteral("印刷プレビュー");
    case OutputAction::SavePdf: return QStringLiteral("PDF書き出し");
    case OutputAction::SavePng: return QStringLiteral("PNG書き出し");
    case OutputAction::SaveJpeg: return QStringLiteral("JPEG書き出し");
    case OutputAction::SaveGif: return QStringLiteral("GIF書き出し");
    case OutputAction::PrintServiceFile: return QStringLiteral("印刷サービス用の書き出し");
    }
    // Reached only by a value outside the enumeration, since every named action returns above.
    return {};
}

// GIF alone counts as output for the screen, so it alone skips the resolution check; PDF, PNG and
// JPEG are held to paper's demands.
CheckPurpose PurposeOf(OutputAction action)
{
    if (action == OutputAction::SaveGif)
        return CheckPurpose::Screen;
    return action == OutputAction::PrintServiceFile ? CheckPurpose::PrintService : CheckPurpose::Paper;
}

namespace {

// True means the output may go on. With no problems that is decided without a dialog; otherwise
// only OK continues.
bool AskAboutProblems(const std::vector<PrintProblem>& problems, OutputAction action, QWidget* parent)
{
    if (problems.empty())
        return true;
    QString text = QStringLiteral("%1の前に、次の点を確かめてください：\n").arg(OutputActionName(action));
    for (const PrintProblem& problem : problems)
        text += QStringLiteral("\n・") + problem.text;
    text += QStringLiteral("\n\nこのまま続けますか？");
    return AfxMessage(text, MsgIcon::Warning, MsgButtons::OkCancel, parent) == MsgResult::Ok;
}

}  // namespace

bool ConfirmPrePrintCheck(const OutputCard& output, QWidget* parent, OutputAction action, double bleedMm)
{
    return AskAboutProblems(CheckBeforePrinting(output.items, output.card, output.rcCard, PurposeOf(action), bleedMm),
                            action, parent);
}

// For an action that follows one the user was already asked about. After a check for printing, a
// print service file without bleed raises only the ground warning, provided the card is unchanged.
bool ConfirmFurtherProblems(const OutputCard& output, QWidget* parent, OutputAction action, OutputAction shownBefore,
                            double bleedMm)
{
    // Runs the earlier check again instead of relying on a stored list, and leaves the bleed at
    // its default, so bleedMm affects the new action alone.
    const std::vector<PrintProblem> before =
        CheckBeforePrinting(output.items, output.card, output.rcCard, PurposeOf(shownBefore));
    std::vector<PrintProblem> further;
    for (PrintProblem& problem :
         CheckBeforePrinting(output.items, output.card, output.rcCard, PurposeOf(action), bleedMm)) {
        // A message whose wording differs in any way, even in one number, counts as new and is
        // shown.
        if (std::none_of(before.begin(), before.end(),
                         [&](const PrintProblem& shown) { return shown.text == problem.text; }))
            further.push_back(std::move(problem));
    }
    return AskAboutProblems(further, action, parent);
}
