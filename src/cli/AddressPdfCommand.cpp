// address-pdf OUT.pdf [--book PATH] [--year Y] [--group G] [--skip-mourning] [--skip-sent] [--kind KIND]
//   [--card ordinary|new-year|private|reply-out|reply-back] [--horizontal]
//   [--digits kanji|kanji-tens|upright|pair] [--hyphen long|bar|no]
//   [--font ipa-mincho|ipa-gothic|bizud-mincho|bizud-gothic] [--no-sender] [--boxes]
//   [--nudge DX,DY] [--offset DX,DY] [--from N]
// A print run of address sides into a PDF of 100 x 148 mm pages, one card a page, with the
// address-side options saved in the profile unless given here (nudge in tenths of a millimetre
// for the chosen card type, offset in millimetres). Skipped contacts are listed on standard
// output, one line each: 除外, the name and the reason, separated by tabs.
#include <QPrinter>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "address/AddressFromContact.h"
#include "address/AddressRunSelection.h"
#include "address/AddressStore.h"
#include "address/CardYear.h"
#include "addressui/AddressMessages.h"
#include "addressui/AddressPages.h"
#include "addressui/AddressRunTexts.h"
#include "addressui/AddressSenderData.h"
#include "addressui/AddressSideSettings.h"
#include "app/CHagiroApp.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "platform/AppGlobals.h"
#include "platform/PrinterFileOutput.h"
#include "platform/SafeFileWrite.h"

namespace {

template <typename Value>
std::optional<Value> Named(const std::map<std::string, Value>& names, const std::string& text)
{
    const auto found = names.find(text);
    return found == names.end() ? std::nullopt : std::optional<Value>(found->second);
}

struct RunRequest {
    std::string out;
    std::optional<std::string> book;
    RunChoice choice;
    AddressSideSettings settings;
    PrinterOffsetMm offset;
    int from = 1;
};

// Reads the options into request; the message for the first one that is wrong, or nullopt.
std::optional<std::string> ParseRequest(const std::vector<std::string>& args, RunRequest& request)
{
    static const std::map<std::string, AddressCardType> cards = {
        {"ordinary", AddressCardType::Ordinary}, {"new-year", AddressCardType::NewYear},
        {"private", AddressCardType::Private}, {"reply-out", AddressCardType::ReplyOutgoing},
        {"reply-back", AddressCardType::ReplyReturn}};
    static const std::map<std::string, DigitStyle> digits = {
        {"kanji", DigitStyle::KanjiPositional}, {"kanji-tens", DigitStyle::KanjiTens},
        {"upright", DigitStyle::Upright}, {"pair", DigitStyle::SideBySide}};
    static const std::map<std::string, HyphenStyle> hyphens = {
        {"long", HyphenStyle::LongVowel}, {"bar", HyphenStyle::VerticalBar}, {"no", HyphenStyle::No}};
    static const std::map<std::string, AddressFace> faces = {
        {"ipa-mincho", AddressFace::IpaMincho}, {"ipa-gothic", AddressFace::IpaGothic},
        {"bizud-mincho", AddressFace::BizUdMincho}, {"bizud-gothic", AddressFace::BizUdGothic}};

    AddressLayoutOptions& layout = request.settings.layout;
    std::optional<std::pair<double, double>> nudge;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        const auto bad = [&] { return "オプションの値が正しくありません: " + arg + " " + value; };
        if (arg == "--skip-mourning") {
            request.choice.skipMourning = true;
        } else if (arg == "--skip-sent") {
            request.choice.skipSent = true;
        } else if (arg == "--horizontal") {
            layout.direction = AddressDirection::Horizontal;
        } else if (arg == "--no-sender") {
            layout.sender = false;
        } else if (arg == "--boxes") {
            layout.drawBoxes = true;
        } else if (arg.starts_with("--")) {
            if (!hasValue)
                return "オプションに値がありません: " + arg;
            ++i;
            if (arg == "--book") {
                request.book = value;
            } else if (arg == "--group") {
                request.choice.group = value;
            } else if (arg == "--year") {
                const std::optional<int> year = WholeNumber(value);
                if (!year || *year < 1900 || *year > 9999)
                    return bad();
                request.choice.year = *year;
            } else if (arg == "--kind") {
                const std::optional<CardKind> kind = CardKindFromText(value);
                if (!kind)
                    return bad();
                request.choice.kind = *kind;
            } else if (arg == "--from") {
                const std::optional<int> from = WholeNumber(value);
                if (!from || *from < 1)
                    return bad();
                request.from = *from;
            } else if (arg == "--card") {
                const auto card = Named(cards, value);
                if (!card)
                    return bad();
                layout.cardType = *card;
            } else if (arg == "--digits") {
                const auto style = Named(digits, value);
                if (!style)
                    return bad();
                layout.digits = *style;
            } else if (arg == "--hyphen") {
                const auto style = Named(hyphens, value);
                if (!style)
                    return bad();
                layout.hyphens = *style;
            } else if (arg == "--font") {
                const auto face = Named(faces, value);
                if (!face)
                    return bad();
                request.settings.face = *face;
            } else if (arg == "--nudge") {
                nudge = NumberPair(value);
                if (!nudge || std::abs(nudge->first) > AddressSideSettings::kNudgeLimit ||
                    std::abs(nudge->second) > AddressSideSettings::kNudgeLimit)
                    return bad();
            } else if (arg == "--offset") {
                const auto offset = NumberPair(value);
                if (!offset || std::abs(offset->first) > 10 || std::abs(offset->second) > 10)
                    return bad();
                request.offset = {offset->first, offset->second};
            } else {
                return "知らないオプションです: " + arg;
            }
        } else if (request.out.empty()) {
            request.out = arg;
        } else {
            return "usage";
        }
    }
    if (request.out.empty())
        return "usage";
    if (nudge) {
        request.settings.nudges[static_cast<size_t>(layout.cardType)] = {static_cast<int>(nudge->first),
                                                                         static_cast<int>(nudge->second)};
    }
    return std::nullopt;
}

int AddressPdfCommand(const std::vector<std::string>& args)
{
    CHagiroApp app;
    RunRequest request;
    request.settings = LoadAddressSideSettings(app.Profile());
    request.choice.year = CurrentCardYear();
    request.choice.skipMourning = false;
    if (const std::optional<std::string> error = ParseRequest(args, request))
        return CliFail(*error == "usage" ? "usage: address-pdf " + CliCommands().at("address-pdf").usage : *error);

    const std::filesystem::path bookPath = request.book ? std::filesystem::path(*request.book) : DefaultAddressBookPath();
    StoreStatus status;
    const std::unique_ptr<AddressStore> store = AddressStore::Open(bookPath, BookAccess::ReadOnly, status);
    if (!store)
        return CliFail(StoreErrorText(status).toStdString());
    std::vector<Contact> book;
    status = store->ReadAll(book);
    if (!status.Ok())
        return CliFail("住所録を開けません: " + bookPath.string() + " (" + status.detail + ")");

    const RunSelection selection = SelectForRun(book, request.choice);
    for (const SkippedContact& skipped : selection.skipped)
        std::cout << "除外\t" << ContactLabel(skipped.contact).toStdString() << "\t"
                  << SkipReasonText(skipped.reason).toStdString() << "\n";
    if (selection.cards.empty())
        return CliFail("印刷する宛名がありません");
    if (request.from > static_cast<int>(selection.cards.size()))
        return CliFail("その番号の宛名はありません: " + std::to_string(request.from));

    app.LoadSenderData();
    const std::optional<AddressSender> sender = AddressSenderOf(g_SenderData);
    const AddressLayoutOptions options = request.settings.LayoutOptions();
    QPrinter printer(QPrinter::HighResolution);
    PrinterFileOutput file(printer, request.out);
    std::string reason = "PDFを作れませんでした";
    if (!file.Ready(reason))
        return CliFail(WriteFailureText("PDFファイルに書けません", request.out, reason));
    SetPostcardPaper(printer);
    PageRun run;
    run.first = request.from - 1;
    run.count = static_cast<int>(selection.cards.size());
    run.layoutOf = [&](int index) {
        return LayOutAddressSide(RecipientOf(selection.cards[static_cast<size_t>(index)]),
                                 sender ? &*sender : nullptr, options);
    };
    if (PrintAddressPages(printer, run, request.settings.face, request.offset) != PageRunEnd::Finished ||
        !file.Finish(reason))
        return CliFail(WriteFailureText("PDFファイルに書けません", request.out, reason));
    return 0;
}

const bool registered = RegisterCliCommand(
    "address-pdf", {"OUT.pdf [--book PATH] [--year Y] [--group G] [--skip-mourning] [--skip-sent] [--kind KIND] [--card TYPE] "
                    "[--horizontal] [--digits STYLE] [--hyphen STYLE] [--font FACE] [--no-sender] [--boxes] "
                    "[--nudge DX,DY] [--offset DX,DY] [--from N]",
                    AddressPdfCommand});

} // namespace
