/*
 * Translates between a printer's feed, the rows of two choice lists and the text kept in the
 * profile, with one table serving both directions of the text. FeedFor and SetFeed meet under the
 * key that PrinterProfileKey makes from the printer's name. A missing entry, an unknown text or an
 * empty name all read as the default feed, so callers get no error to handle.
 */
#include "output/PrinterFeed.h"

#include "output/PrinterOffsets.h"
#include "platform/ProfileFile.h"

namespace {

const std::string kFeedSection = "PRINTFEED";

// clang-format off
struct FeedWords {
    PrinterFeed feed;
    const char* text;
};
constexpr FeedWords kFeedWords[] = {
    {{FeedTray::Top,    PrintedFace::Up},   "TOP UP"},
    {{FeedTray::Top,    PrintedFace::Down}, "TOP DOWN"},
    {{FeedTray::Bottom, PrintedFace::Up},   "BOTTOM UP"},
    {{FeedTray::Bottom, PrintedFace::Down}, "BOTTOM DOWN"},
};
// clang-format on

}  // namespace

QStringList FeedTrayChoices()
{
    return {QStringLiteral("上から（背面トレイ・手差し）"), QStringLiteral("下から（前面のカセット）")};
}

QStringList PrintedFaceChoices()
{
    return {QStringLiteral("表を上（上を向いた面に印刷される）"), QStringLiteral("表を下（下を向いた面に印刷される）")};
}

PrinterFeed FeedOfChoices(int trayRow, int faceRow)
{
    // Only row 1 picks the second choice. Any other row, such as -1 for no selection, gives Top or
    // Up, so the order of the two lists above must match these tests.
    return {trayRow == 1 ? FeedTray::Bottom : FeedTray::Top, faceRow == 1 ? PrintedFace::Down : PrintedFace::Up};
}

std::string PrinterFeedText(PrinterFeed feed)
{
    for (const FeedWords& words : kFeedWords)
        if (words.feed == feed)
            return words.text;
    return kFeedWords[0].text;
}

std::optional<PrinterFeed> ParsePrinterFeed(const std::string& text)
{
    // The comparison is exact: "top up" in small letters gives nothing.
    for (const FeedWords& words : kFeedWords)
        if (text == words.text)
            return words.feed;
    return std::nullopt;
}

PrinterFeed PrinterFeeds::FeedFor(const QString& printer) const
{
    if (printer.isEmpty())
        return {};
    const std::optional<std::string> value = m_profile.Read(kFeedSection, PrinterProfileKey(printer));
    return value ? ParsePrinterFeed(*value).value_or(PrinterFeed{}) : PrinterFeed{};
}

bool PrinterFeeds::SetFeed(const QString& printer, PrinterFeed feed)
{
    if (printer.isEmpty())
        return false;
    return m_profile.WriteString(kFeedSection, PrinterProfileKey(printer), PrinterFeedText(feed));
}

PrinterFeed PrinterFeeds::AppFeedFor(const QString& printer)
{
    ProfileFile* profile = PrinterOffsets::AppProfile();
    return profile ? PrinterFeeds(*profile).FeedFor(printer) : PrinterFeed{};
}
