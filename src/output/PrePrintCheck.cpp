#include "output/PrePrintCheck.h"

#include <QRawFont>

#include <algorithm>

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

const char* const kSenderItemNames[kSenderItemCount] = {"郵便番号", "住所", "氏名", "家族1", "家族2", "家族3",
                                                        "家族4", "家族5", "家族6", "電話番号"};

QString Utf8Of(const std::string& shiftJis) { return QString::fromStdString(ShiftJisToUtf8Lossy(shiftJis)); }

QString Quote(const QString& text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat.size() > kTextQuoteLength ? flat.left(kTextQuoteLength) + QStringLiteral("…") : flat;
}

// The card area as printing covers it: one unit wider and higher than the rectangle's size.
bool InsideCard(const RECT& rect, const QRect& rcCard)
{
    return rect.left >= rcCard.x() && rect.top >= rcCard.y() && rect.right <= rcCard.x() + rcCard.width() + 1 &&
           rect.bottom <= rcCard.y() + rcCard.height() + 1;
}

RECT Union(const RECT& a, const RECT& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Pixels per inch of a picture on the postcard: the fewer of the two directions.
int PrintedDpi(const CClipDIB2& clip, const QSize& postcardMm, const QRect& rcCard)
{
    const RECT& rc = clip.ImageRect();
    const double widthMm = static_cast<double>(rc.right - rc.left) * postcardMm.width() / rcCard.width();
    const double heightMm = static_cast<double>(rc.bottom - rc.top) * postcardMm.height() / rcCard.height();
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
        if (card.m_nImgState[slot] != IMG_PRESENT || !clip || !clip->HasPicture())
            continue;
        const QString file = Utf8Of(card.m_strImgPath[slot]);
        const int dpi = PrintedDpi(*clip, postcardMm, rcCard);
        if (purpose == CheckPurpose::Paper && dpi < kMinPrintDpi)
            problems.push_back({PrintProblemKind::LowResolution,
                                QStringLiteral("画像の解像度が足りません（%1 dpi、%2 dpi以上が必要）：%3")
                                    .arg(dpi)
                                    .arg(kMinPrintDpi)
                                    .arg(file)});
        if (!InsideCard(clip->ImageRect(), rcCard))
            problems.push_back({PrintProblemKind::CutAtEdge, QStringLiteral("画像がはがきの端で切れます：%1").arg(file)});
    }
}

void CheckText(const CClptext& text, const QString& name, const QRect& rcCard, std::vector<PrintProblem>& problems)
{
    const QString content = Utf8Of(text.Text());
    const QRawFont font = QRawFont::fromFont(RealizeFont(text.m_lf));
    for (const char32_t character : content.toUcs4()) {
        if (character < U' ' || character == U' ' || character == U'\u3000')
            continue;
        if (!font.isValid() || !font.supportsCharacter(static_cast<uint>(character))) {
            problems.push_back({PrintProblemKind::MissingGlyph,
                                QStringLiteral("%1の文字「%2」はフォント「%3」にありません")
                                    .arg(name, QString::fromUcs4(&character, 1), FaceNameOf(text.m_lf))});
            break;
        }
    }
    const RECT extent = text.m_bShadow == 1 ? Union(text.m_rcText, text.m_rcShadow) : text.m_rcText;
    if (!InsideCard(extent, rcCard))
        problems.push_back({PrintProblemKind::CutAtEdge, QStringLiteral("%1がはがきの端で切れます").arg(name)});
}

}  // namespace

std::vector<PrintProblem> CheckBeforePrinting(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                              CheckPurpose purpose)
{
    std::vector<PrintProblem> problems;
    CheckPictures(items, card, rcCard, purpose, problems);
    for (size_t slot = 0; slot < kTextSlotCount; ++slot) {
        const CClptext* text = items.texts[slot].get();
        if (card.m_nTextState[slot] == 1 && text)
            CheckText(*text, QStringLiteral("テキスト「%1」").arg(Quote(Utf8Of(text->Text()))), rcCard, problems);
    }
    for (size_t item = 0; item < kSenderItemCount; ++item) {
        const CClptext* sender = items.senders[item].get();
        if (card.m_nSenderShow[item] == 1 && sender)
            CheckText(*sender, QStringLiteral("差出人の%1").arg(QString::fromUtf8(kSenderItemNames[item])), rcCard,
                      problems);
    }
    return problems;
}

bool ConfirmPrePrintCheck(const OutputCard& output, QWidget* parent, CheckPurpose purpose)
{
    const std::vector<PrintProblem> problems = CheckBeforePrinting(output.items, output.card, output.rcCard, purpose);
    if (problems.empty())
        return true;
    QString text = QStringLiteral("印刷すると次の点が気になります：\n");
    for (const PrintProblem& problem : problems)
        text += QStringLiteral("\n・") + problem.text;
    text += QStringLiteral("\n\nこのまま続けますか？");
    return AfxMessage(text, MsgIcon::Warning, MsgButtons::OkCancel, parent) == MsgResult::Ok;
}
