#pragma once
// How a printer takes its postcards, kept per printer name in the profile's PRINTFEED section
// beside its offsets: from a tray at the top (the rear tray, manual feed) or a cassette at the
// bottom, and whether it prints on the face lying up or the face lying down. The both-sides run
// tells from it how to put the printed stack back for the other side; the calibration sheet
// helps the user find it out.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class ProfileFile;

enum class FeedTray { Top, Bottom };  // 上から / 下から
enum class PrintedFace { Up, Down };  // 表を上 / 表を下: the face that is printed lies up or down

struct PrinterFeed {
    FeedTray tray = FeedTray::Top;
    PrintedFace face = PrintedFace::Up;
    bool operator==(const PrinterFeed&) const = default;
};

// The words of the choices as the dialogs offer them, in the order of the enums, and the feed
// the chosen rows make.
QStringList FeedTrayChoices();
QStringList PrintedFaceChoices();
PrinterFeed FeedOfChoices(int trayRow, int faceRow);

// The profile's words for a feed ("TOP UP", "BOTTOM DOWN" ...); nothing for other text.
std::string PrinterFeedText(PrinterFeed feed);
std::optional<PrinterFeed> ParsePrinterFeed(const std::string& text);

class PrinterFeeds {
public:
    explicit PrinterFeeds(ProfileFile& profile) : m_profile(profile) {}

    // The usual rear tray (top, printed face up) for a printer never set or a value not understood.
    PrinterFeed FeedFor(const QString& printer) const;
    // False, and nothing stored, when the name is empty or the profile cannot be written.
    bool SetFeed(const QString& printer, PrinterFeed feed);

    // The feed of a printer in the profile behind the program's print commands (the usual one
    // without a profile).
    static PrinterFeed AppFeedFor(const QString& printer);

private:
    ProfileFile& m_profile;
};
