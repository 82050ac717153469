/*
 * Puts the outcome of address layout and card selection into Japanese sentences for the user. A
 * card's list takes one line from each layout warning, then at most one more naming the characters
 * its face cannot show.
 */
#include "output/AddressRunTexts.h"

#include "output/AddressSidePainter.h"

QString SkipReasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::Mourning: return QStringLiteral("喪中");
    case SkipReason::Closed: return QStringLiteral("年賀状じまい");
    case SkipReason::NoAddress: return QStringLiteral("住所がありません");
    case SkipReason::AlreadySent: return QStringLiteral("今年はもう送りました");
    }
    // Reached only by a value outside the enumeration; the caller then gets an empty text.
    return {};
}

QString WarningText(const AddressWarning& warning)
{
    const QString text = QString::fromStdString(warning.text);
    switch (warning.kind) {
    case AddressWarningKind::BelowReadableSize: return QStringLiteral("文字が小さくなりすぎています: %1").arg(text);
    case AddressWarningKind::TitleWithSama: return QStringLiteral("敬称が重なっています: %1").arg(text);
    case AddressWarningKind::OnchuWithPerson: return QStringLiteral("御中と個人名は一緒に書けません: %1").arg(text);
    // An empty text means there is no code at all; otherwise the text is the code that does not
    // have seven digits, and it is quoted.
    case AddressWarningKind::NoPostalCode:
        return text.isEmpty() ? QStringLiteral("郵便番号がありません")
                              : QStringLiteral("郵便番号が7桁ではありません: %1").arg(text);
    case AddressWarningKind::Foreign:
        return QStringLiteral("海外あての宛名です（横書き・ローマ字の順で印刷します）: %1").arg(text);
    case AddressWarningKind::CountryNotLatin:
        return QStringLiteral("国名を英語（ローマ字）で書いてください: %1").arg(text);
    // This kind and the two after it have fixed sentences, so their warning's text is not shown.
    case AddressWarningKind::SenderNotLatin:
        return QStringLiteral("差出人のローマ字表記が登録されていません（差出人を日本語のまま印刷します。"
                              "［登録］メニューの「あなたの住所、氏名登録...」で入力できます）");
    case AddressWarningKind::TextSqueezed:
        return QStringLiteral("住所が長すぎて収まりません（文字が重なるほど詰めています）");
    case AddressWarningKind::NoReturnAddress: return QStringLiteral("返信の宛名にする差出人が登録されていません");
    }
    return text;
}

QString MissingCharactersText(const std::u32string& characters)
{
    // Converting from UCS-4 keeps characters such as 𠮷 whole, which take two QChar units.
    return QStringLiteral("どの書体にもない文字があります: %1")
        .arg(QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size())));
}

QStringList CardWarningTexts(const AddressLayout& layout, AddressFace face)
{
    QStringList lines;
    for (const AddressWarning& warning : layout.warnings)
        lines << WarningText(warning);
    // MissingCharacters returns each character once, so one that occurs several times on the card
    // is still listed once.
    if (const std::u32string missing = MissingCharacters(layout, face); !missing.empty())
        lines << MissingCharactersText(missing);
    return lines;
}

QString ContactLabel(const Contact& contact)
{
    const std::string name = contact.FullName();
    return QString::fromStdString(name.empty() ? contact.company : name);
}
