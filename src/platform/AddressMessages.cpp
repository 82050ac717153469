// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "platform/AddressMessages.h"

#include <algorithm>

namespace {

// The core's texts are taken as UTF-8 bytes here; an empty one gives an empty string, so a status
// or problem without detail can be passed through as it is.
QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Words for one problem, without file name or line, which ImportProblemText puts in front. The
// detail is used only where the sentence has a place for it, and what it must hold depends on the
// issue: a count for FieldCountDiffers and TooManyFields, a charset name for UnknownCharset, the
// root element's name for NotContactXml.
QString IssueText(const ImportProblem& problem)
{
    const QString detail = Utf8(problem.detail);
    switch (problem.issue) {
    case ImportIssue::UnknownEncoding:
        return QStringLiteral("文字コードを判別できません（UTF-8、UTF-16、Shift-JIS、EUC-JP のいずれでもありません）。");
    case ImportIssue::TooLarge: return QStringLiteral("ファイルが大きすぎます。");
    case ImportIssue::UnclosedQuote:
        return QStringLiteral("引用符（\"）が閉じられないままファイルが終わっています。");
    case ImportIssue::TextAfterQuote:
        return QStringLiteral("閉じた引用符の後に文字があります（そのまま読み込みました）。");
    case ImportIssue::FieldCountDiffers:
        return QStringLiteral("項目の数が見出しと違います（%1 個）。見出しの分だけ読み込みました。").arg(detail);
    case ImportIssue::TooManyFields:
        return QStringLiteral("項目が多すぎます。初めの %1 個だけ読み込みました。").arg(detail);
    case ImportIssue::TooManyCells:
        return QStringLiteral("項目が多すぎます。ここから先は読み込みませんでした。");
    case ImportIssue::NoColumns:
        return QStringLiteral("住所録の項目にあたる列がありません。列の割り当てを指定してください。");
    case ImportIssue::MissingColon: return QStringLiteral("「:」のない行です（%1）。").arg(detail);
    case ImportIssue::OutsideCard:
        return QStringLiteral("BEGIN:VCARD と END:VCARD の外に項目があります（%1）。").arg(detail);
    case ImportIssue::UnclosedCard: return QStringLiteral("この連絡先に END:VCARD がありません。");
    case ImportIssue::UnknownCharset: return QStringLiteral("文字コード %1 の文字を読めません。").arg(detail);
    case ImportIssue::BadQuotedPrintable:
        return QStringLiteral("quoted-printable の符号が壊れています（%1）。そのまま読み込みました。").arg(detail);
    case ImportIssue::BadValue: return QStringLiteral("読めない値を無視しました（%1）。").arg(detail);
    // A detail may end in a column mark made of ": #" and a number, which is reworded for the
    // reader: "X: #12" becomes "X: 12 列目". A detail without the mark is shown unchanged.
    case ImportIssue::NotKept: {
        QString what = detail;
        // The search runs from the end, so an earlier ": #" that belongs to the item's own text
        // stays in place. With "X: #12" the mark is found at 1, left(1) keeps "X", and mid(1 + 3)
        // skips the mark's three characters and yields "12".
        const qsizetype number = what.lastIndexOf(QStringLiteral(": #"));
        if (number >= 0)
            what = what.left(number) + QStringLiteral(": %1 列目").arg(what.mid(number + 3));
        return QStringLiteral("保存できなかった項目: %1").arg(what);
    }
    case ImportIssue::EmptyContact:
        return QStringLiteral("何も書かれていないため読み飛ばしました。");
    case ImportIssue::BadXml:
        return QStringLiteral("XML として壊れているため読み込めません（%1）。").arg(detail);
    case ImportIssue::NotContactXml:
        return QStringLiteral("ContactXML のファイルではありません（最初の要素が %1 です）。").arg(detail);
    }
    // Reached only by a value that has no case above; the switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a newly added issue.
    return {};
}

}  // namespace

// The result is empty only for StoreError::None or a value without a case. What the detail must
// hold follows from the sentence it lands in: the book's name or path where it stands after 住所録,
// as in NoBook, ReadOnly, Busy and NewerVersion, but a free explanation where it comes on a line
// of its own or after a colon. Whoever fills a StoreStatus has to keep to this for each error.
QString StoreErrorText(const StoreStatus& status)
{
    const QString detail = Utf8(status.detail);
    switch (status.error) {
    case StoreError::None: return {};
    case StoreError::CannotOpen: return QStringLiteral("住所録を開けません。\n%1").arg(detail);
    case StoreError::NoBook:
        return QStringLiteral("住所録 %1 はありません。ファイル名を確かめてください（新しい住所録は読み込みで作られます）。")
            .arg(detail);
    case StoreError::EmptyFile:
        return QStringLiteral("%1 は空のファイルで、住所録ではありません。ファイルはそのままにしました。").arg(detail);
    case StoreError::Damaged:
        return QStringLiteral("住所録が壊れています: %1\n壊れた住所録には書き込みません（ファイルはそのままです）。").arg(detail);
    case StoreError::ReadOnly:
        return QStringLiteral("住所録 %1 は読み取り専用のため変更できません。").arg(detail);
    case StoreError::Busy:
        return QStringLiteral("住所録 %1 は他のプログラムが使っているため書き込めませんでした。変更は保存されていません。")
            .arg(detail);
    case StoreError::NewerVersion:
        return QStringLiteral("住所録 %1 は新しいバージョンの hagiro で作られているため開けません。").arg(detail);
    case StoreError::BackupFailed:
        return QStringLiteral("住所録を新しい形式にする前の控えを保存できませんでした。住所録は変更していません。\n%1")
            .arg(detail);
    case StoreError::MigrationFailed:
        return QStringLiteral("住所録を新しい形式にできませんでした。住所録は元のままです。\n%1").arg(detail);
    case StoreError::ReadFailed: return QStringLiteral("住所録を読み込めません。\n%1").arg(detail);
    case StoreError::WriteFailed:
        return QStringLiteral("住所録に書き込めませんでした。変更は保存されていません。\n%1").arg(detail);
    case StoreError::NotFound: return QStringLiteral("見つかりません（%1）。").arg(detail);
    }
    return {};
}

// With a holder the error code is not looked at and the text speaks of a book in use, so a holder
// should be passed only along with a Busy status. Without one the result is that of
// StoreErrorText, whatever the error.
QString BookHolderText(const StoreStatus& status, const std::optional<BookHolder>& holder)
{
    if (!holder)
        return StoreErrorText(status);
    // The first arg call fills %1 and %2 together; %3 is left for the process number.
    return QStringLiteral("住所録 %1 は他のプログラム（%2、プロセス番号 %3）が使っているため書き込めませんでした。"
                          "変更は保存されていません。そのプログラムを閉じてから、もう一度お試しください。")
        .arg(Utf8(status.detail), Utf8(holder->program))
        .arg(holder->pid);
}

// The first element is taken as the newest without comparing days, so the list must come ordered
// newest first. The empty case has to return before front(), which is undefined on an empty
// vector.
QString LatestBackupText(const std::vector<BookBackup>& backups)
{
    if (backups.empty())
        return QStringLiteral("バックアップはありません。");
    return QStringLiteral("最新のバックアップ: %1（%2）").arg(Utf8(backups.front().path.string()), Utf8(backups.front().day));
}

QString ImportProblemText(const QString& fileName, const ImportProblem& problem)
{
    return QStringLiteral("%1 の %2 行目: %3").arg(fileName).arg(problem.line).arg(IssueText(problem));
}

// The detail is shown for CannotWrite alone; the other sentences need only the file name.
QString FileErrorText(const QString& fileName, FileError error, const std::string& detail)
{
    switch (error) {
    case FileError::None: return {};
    case FileError::CannotOpen: return QStringLiteral("ファイル %1 を開けません。").arg(fileName);
    case FileError::CannotWrite:
        return QStringLiteral("ファイル %1 に書き込めません。\n%2").arg(fileName, Utf8(detail));
    case FileError::TooLarge: return QStringLiteral("ファイル %1 は住所録としては大きすぎます。").arg(fileName);
    case FileError::UnknownEncoding:
        return QStringLiteral("ファイル %1 の文字コードを判別できません（UTF-8、Shift-JIS、EUC-JP のいずれでもありません）。")
            .arg(fileName);
    // Empty because the sentence for this error needs the contact's name too, which is not among
    // the parameters. ExportErrorText handles it before it comes here; another caller that may
    // meet this error must word it itself.
    case FileError::NotInEncoding: return {};
    }
    return {};
}

// For NotInEncoding the result's detail is the character that could not be written, and
// contactName tells where it stands. The other errors go on to FileErrorText, so an export without
// an error gives an empty text.
QString ExportErrorText(const QString& fileName, const ExportResult& result)
{
    if (result.error == FileError::NotInEncoding)
        return QStringLiteral("「%1」の「%2」は Shift-JIS にない文字のため、%3 を Shift-JIS (CP932) で書き出せません。"
                              "UTF-8 で書き出してください。")
            .arg(Utf8(result.contactName), Utf8(result.detail), fileName);
    return FileErrorText(fileName, result.error, result.detail);
}

QString ImportCountsText(const ImportCounts& counts, const ImportProblems& problems)
{
    // Only EmptyContact stands for a row left out as empty. The other problems are not counted,
    // since many of them concern rows that were read all the same, such as TextAfterQuote or
    // FieldCountDiffers.
    const auto unreadable = std::count_if(problems.begin(), problems.end(), [](const ImportProblem& problem) {
        return problem.issue == ImportIssue::EmptyContact;
    });
    // counts.skipped belongs to the duplicates, not to the 読み飛ばし figure, which comes from the
    // problem list. With added 10, merged 2, skipped 1 and three EmptyContact problems the text
    // shows 10, 3 and 3.
    return QStringLiteral("%1 件を読み込みました（重複 %2 件、読み飛ばし %3 件）")
        .arg(counts.added)
        .arg(counts.merged + counts.skipped)
        .arg(unreadable);
}
