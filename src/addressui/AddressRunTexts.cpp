/*
 * Turns skip reasons, layout warnings and contacts into the short Japanese texts shown in the
 * lists, each by a plain lookup without state.
 */
#include "addressui/AddressRunTexts.h"

QString SkipReasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::Mourning:
        return QStringLiteral("喪中");
    case SkipReason::Closed:
        return QStringLiteral("年賀状じまい");
    case SkipReason::NoAddress:
        return QStringLiteral("住所がありません");
    case SkipReason::AlreadySent:
        return QStringLiteral("今年はもう送りました");
    }
    // Reached only by a value outside the listed reasons.
    return {};
}

QString WarningText(const AddressWarning& warning)
{
    const QString text = QString::fromStdString(warning.text);
    switch (warning.kind) {
    case AddressWarningKind::BelowReadableSize:
        return QStringLiteral("文字が小さくなりすぎています: %1").arg(text);
    case AddressWarningKind::TitleWithSama:
        return QStringLiteral("敬称が重なっています: %1").arg(text);
    case AddressWarningKind::OnchuWithPerson:
        return QStringLiteral("御中と個人名は一緒に書けません: %1").arg(text);
    case AddressWarningKind::NoPostalCode:
        return QStringLiteral("郵便番号が7桁ではありません: %1").arg(text);
    }
    // A kind without wording of its own still shows the warning's raw text.
    return text;
}

QString ContactLabel(const Contact& contact)
{
    // A contact with neither name nor company gives an empty label.
    const std::string name = contact.FullName();
    return QString::fromStdString(name.empty() ? contact.company : name);
}
