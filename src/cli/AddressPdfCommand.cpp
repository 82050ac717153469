// address-pdf OUT.pdf [--book PATH] [--year Y] [--group G] [--include-mourning] [--skip-sent] [--kind KIND]
//   [--card ordinary|new-year|private|reply-out|reply-back|reply] [--horizontal]
//   [--digits auto|kanji|kanji-tens|upright|pair] [--hyphen long|bar|no]
//   [--font ipa-mincho|ipa-gothic|bizud-mincho|bizud-gothic] [--no-sender] [--boxes|--no-boxes]
//   [--onchu company|person] [--no-air-mail] [--nudge DX,DY] [--offset DX,DY] [--from N]
// A print run of address sides into a PDF of 100 x 148 mm pages, one card a page (an unfolded
// 往復はがき takes two 200 x 148 mm pages, its two faces), with the address-side options saved
// in the profile unless given here (nudge in tenths of a millimetre for the chosen card type,
// offset in millimetres). The year defaults to the coming New Year's from November on; a
// household in mourning gets no 年賀状 unless --include-mourning. Skipped contacts are listed
// on standard output, one line each: 除外, the name and the reason, separated by tabs. Every
// warning a card's layout gives is a line on standard error (注意, the name, the warning); the
// run still completes and exits 3 when any card has one.
#include <QPrinter>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "address/AddressFromContact.h"
#include "address/AddressRunSelection.h"
#include "address/AddressStore.h"
#include "address/CardYear.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "output/AddressPages.h"
#include "output/AddressRunTexts.h"
#include "output/AddressSenderData.h"
#include "output/AddressSideSettings.h"
#include "platform/AddressMessages.h"
#include "platform/AppGlobals.h"
#include "platform/PrinterFileOutput.h"
#include "platform/ProfileFile.h"
#include "platform/SafeFileWrite.h"
#include "platform/SenderProfile.h"

namespace {

// A vector and not a map: the order written here is the order Accepted lists the words in, and
// several words may stand for one value, as in kKinds.
template <typename Value>
using Words = std::vector<std::pair<std::string, Value>>;

// The match is exact, so case counts: "Long" is not "long". Returns a copy of the value, or
// nullopt when no word fits.
template <typename Value>
std::optional<Value> Named(const Words<Value>& words, const std::string& text)
{
    for (const auto& [word, value] : words)
        if (word == text)
            return value;
    return std::nullopt;
}

// Joins the words for an error message; kHyphens gives "long, bar, no". The separator is left out
// only while the list is still empty, that is, before the first word.
template <typename Value>
std::string Accepted(const Words<Value>& words)
{
    std::string list;
    for (const auto& [word, value] : words)
        list += (list.empty() ? "" : ", ") + word;
    return list;
}

// The words of --card. They also appear in its error message through Accepted, so a new card type
// added here is accepted and listed at once.
const Words<AddressCardType> kCards = {
    {"ordinary", AddressCardType::Ordinary},      {"new-year", AddressCardType::NewYear},
    {"private", AddressCardType::Private},        {"reply-out", AddressCardType::ReplyOutgoing},
    {"reply-back", AddressCardType::ReplyReturn}, {"reply", AddressCardType::ReplyUnfolded}};
const Words<DigitStyle> kDigits = {{"auto", DigitStyle::Auto},
                                   {"kanji", DigitStyle::KanjiPositional},
                                   {"kanji-tens", DigitStyle::KanjiTens},
                                   {"upright", DigitStyle::Upright},
                                   {"pair", DigitStyle::SideBySide}};
const Words<HyphenStyle> kHyphens = {
    {"long", HyphenStyle::LongVowel}, {"bar", HyphenStyle::VerticalBar}, {"no", HyphenStyle::No}};
const Words<AddressFace> kFaces = {{"ipa-mincho", AddressFace::IpaMincho},
                                   {"ipa-gothic", AddressFace::IpaGothic},
                                   {"bizud-mincho", AddressFace::BizUdMincho},
                                   {"bizud-gothic", AddressFace::BizUdGothic}};
const Words<OnchuChoice> kOnchu = {{"company", OnchuChoice::Organisation}, {"person", OnchuChoice::Person}};
// The kinds the print-run window offers, by their words or in Latin letters.
const Words<CardKind> kKinds = {{"年賀状", CardKind::Nengajo},           {"暑中見舞い", CardKind::ShochuMimai},
                                {"寒中見舞い", CardKind::KanchuMimai},   {"喪中はがき", CardKind::MochuHagaki},
                                {"nengajo", CardKind::Nengajo},          {"shochu-mimai", CardKind::ShochuMimai},
                                {"kanchu-mimai", CardKind::KanchuMimai}, {"mochu-hagaki", CardKind::MochuHagaki}};

// Everything one run needs. AddressPdfCommand first fills in the profile's settings, the current
// card year and the skipping of mourning households; ParseRequest then overwrites only what the
// arguments name.
struct RunRequest {
    std::string out;
    std::optional<std::string> book;
    RunChoice choice;
    AddressSideSettings settings;
    PrinterOffsetMm offset;
    // Kept apart until all options are read, because the card type it belongs to may be given
    // after it.
    std::optional<std::pair<double, double>> nudge;  // for the chosen card type, in tenths of a mm
    // Counted from 1 among the cards that remain after skipping, not among all contacts of the
    // book.
    int from = 1;
};

using Problem = std::optional<std::string>;

// The options without a value, each setting its part of the request.
const std::map<std::string, std::function<void(RunRequest&)>>& Switches()
{
    // Each handler only assigns, so of two opposite switches the later one wins: --boxes
    // --no-boxes ends with no boxes. A switch added here needs no change in ParseRequest.
    static const std::map<std::string, std::function<void(RunRequest&)>> switches = {
        {"--skip-mourning", [](RunRequest& r) { r.choice.skipMourning = true; }},
        {"--include-mourning", [](RunRequest& r) { r.choice.skipMourning = false; }},
        {"--skip-sent", [](RunRequest& r) { r.choice.skipSent = true; }},
        {"--horizontal", [](RunRequest& r) { r.settings.layout.direction = AddressDirection::Horizontal; }},
        {"--no-sender", [](RunRequest& r) { r.settings.layout.sender = false; }},
        {"--boxes", [](RunRequest& r) { r.settings.layout.drawBoxes = true; }},
        {"--no-boxes", [](RunRequest& r) { r.settings.layout.drawBoxes = false; }},
        {"--no-air-mail", [](RunRequest& r) { r.settings.layout.airMail = false; }},
    };
    return switches;
}

// Sets into only when the word is known; otherwise it stays as it was and the message lists the
// usable words. "--hyphen dash" is answered with "long, bar, no".
template <typename Value>
Problem Choose(const Words<Value>& words, const std::string& option, const std::string& value, Value& into)
{
    const std::optional<Value> chosen = Named(words, value);
    if (!chosen)
        return "オプションの値が正しくありません: " + option + " " + value + "（使える値: " + Accepted(words) + "）";
    into = *chosen;
    return std::nullopt;
}

// The counterpart of Choose for numbers: accepted says in words which range the option takes, and
// must agree with the check in the handler that calls this.
Problem BadNumber(const std::string& option, const std::string& value, const std::string& accepted)
{
    return "オプションの値が正しくありません: " + option + " " + value + "（" + accepted + "）";
}

// The options with a value; nullopt from the handler when the value is good.
using ValueOption = std::function<Problem(RunRequest&, const std::string& option, const std::string& value)>;

// Each handler checks its value before it touches the request, so a refused value changes nothing.
// The option's own name is passed along for the message. Repeating an option replaces the earlier
// value.
const std::map<std::string, ValueOption>& ValueOptions()
{
    static const std::map<std::string, ValueOption> options = {
        {"--book",
         [](RunRequest& r, const std::string&, const std::string& v) -> Problem {
             r.book = v;
             return {};
         }},
        {"--group",
         [](RunRequest& r, const std::string&, const std::string& v) -> Problem {
             r.choice.group = v;
             return {};
         }},
        {"--year",
         [](RunRequest& r, const std::string& o, const std::string& v) -> Problem {
             // Both ends belong to the range, as the message says; text that is no whole number
             // gets the same answer as a year outside it.
             const std::optional<int> year = WholeNumberIn(v, 1900, 9999);
             if (!year)
                 return BadNumber(o, v, "1900 から 9999 の年");
             r.choice.year = *year;
             return {};
         }},
        {"--kind",
         [](RunRequest& r, const std::string& o, const std::string& v) { return Choose(kKinds, o, v, r.choice.kind); }},
        {"--from",
         [](RunRequest& r, const std::string& o, const std::string& v) -> Problem {
             // Only the lower bound can be checked here. Whether there are that many cards is
             // known after the selection, so AddressPdfCommand checks the upper one.
             const std::optional<int> from = WholeNumber(v);
             if (!from || *from < 1)
                 return BadNumber(o, v, "1 以上の番号");
             r.from = *from;
             return {};
         }},
        {"--card", [](RunRequest& r, const std::string& o,
                      const std::string& v) { return Choose(kCards, o, v, r.settings.layout.cardType); }},
        {"--digits", [](RunRequest& r, const std::string& o,
                        const std::string& v) { return Choose(kDigits, o, v, r.settings.layout.digits); }},
        {"--hyphen", [](RunRequest& r, const std::string& o,
                        const std::string& v) { return Choose(kHyphens, o, v, r.settings.layout.hyphens); }},
        {"--font", [](RunRequest& r, const std::string& o,
                      const std::string& v) { return Choose(kFaces, o, v, r.settings.face); }},
        {"--onchu", [](RunRequest& r, const std::string& o,
                       const std::string& v) { return Choose(kOnchu, o, v, r.settings.layout.onchu); }},
        {"--nudge",
         [](RunRequest& r, const std::string& o, const std::string& v) -> Problem {
             const auto pair = NumberPair(v);
             // The limit is shared with the settings, but the message below spells it out as 50;
             // change both together.
             const double limit = AddressSideSettings::kNudgeLimit;
             if (!pair || std::abs(pair->first) > limit || std::abs(pair->second) > limit)
                 return BadNumber(o, v, "0.1 mm 単位で ±50 までの DX,DY");
             // Fractions are still kept here; ParseRequest cuts them off when it stores the nudge
             // as whole tenths of a millimetre.
             r.nudge = pair;
             return {};
         }},
        {"--offset",
         [](RunRequest& r, const std::string& o, const std::string& v) -> Problem {
             // Millimetres here, while --nudge counts tenths: --offset 1,0 and --nudge 10,0 name
             // the same distance. The offset applies to the run whatever the card type.
             const auto pair = NumberPair(v);
             if (!pair || std::abs(pair->first) > 10 || std::abs(pair->second) > 10)
                 return BadNumber(o, v, "mm 単位で ±10 までの DX,DY");
             r.offset = {pair->first, pair->second};
             return {};
         }},
    };
    return options;
}

// Reads the options into request; the message for the first one that is wrong, or nullopt.
Problem ParseRequest(const std::vector<std::string>& args, RunRequest& request)
{
    const auto& valueOptions = ValueOptions();
    // Switches are tried first, then options with a value, then anything else that begins with two
    // dashes is refused; what is left is the output path.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const auto found = Switches().find(arg); found != Switches().end()) {
            found->second(request);
        } else if (const auto option = valueOptions.find(arg); option != valueOptions.end()) {
            if (i + 1 >= args.size())
                return "オプションに値がありません: " + arg;
            // The increment steps over the value, so it is never read as an option itself. That
            // lets --nudge -5,10 work, and also means that "--group --boxes" takes "--boxes" as
            // the group's name.
            if (Problem problem = option->second(request, arg, args[++i]))
                return problem;
        } else if (arg.starts_with("--")) {
            return "知らないオプションです: " + arg;
        } else if (request.out.empty()) {
            request.out = arg;
        } else {
            // A second path. The bare word "usage" is a marker, not a message: AddressPdfCommand
            // replaces it with the full usage line.
            return "usage";
        }
    }
    if (request.out.empty())
        return "usage";
    // Done after the loop, when the card type is final, whether it came from the profile or from a
    // --card before or after --nudge. Only that type's entry is replaced; the other types keep the
    // profile's nudges. The casts cut towards zero, so 12.7,-3.2 becomes 12,-3.
    if (const auto& nudge = request.nudge) {
        request.settings.nudges[static_cast<size_t>(request.settings.layout.cardType)] = {
            static_cast<int>(nudge->first), static_cast<int>(nudge->second)};
    }
    return std::nullopt;
}

// One line on standard error per warning of the card; true when there was any.
bool ReportWarnings(const Contact& contact, const AddressLayout& layout, AddressFace face)
{
    // The face is passed as well as the layout, since the warning texts depend on both.
    const QStringList lines = CardWarningTexts(layout, face);
    for (const QString& line : lines)
        std::cerr << "注意\t" << ContactLabel(contact).toStdString() << "\t" << line.toStdString() << "\n";
    return !lines.isEmpty();
}

// Works in an order that leaves the output alone as long as possible: options, book, selection and
// --from are all checked before the printer and the PDF file are set up. Returns 0 for a finished
// PDF, 3 for a finished one with warnings, and what CliFail returns when the run stops.
int AddressPdfCommand(const std::vector<std::string>& args)
{
    ProfileFile profile(ProfileFile::DefaultPath());
    RunRequest request;
    // These defaults must be in place before ParseRequest, which would otherwise have its results
    // overwritten by the profile.
    request.settings = LoadAddressSideSettings(profile);
    request.choice.year = CurrentCardYear();
    request.choice.skipMourning = true;
    // The usage text is taken from the registration at the end, so it is written once; the key
    // must match the registered name.
    if (const std::optional<std::string> error = ParseRequest(args, request))
        return CliFail(*error == "usage" ? "usage: address-pdf " + CliCommands().at("address-pdf").usage : *error);

    const std::filesystem::path bookPath =
        request.book ? std::filesystem::path(*request.book) : DefaultAddressBookPath();
    StoreStatus status;
    // Read-only, because a print run from here changes nothing in the book, not even a sent mark.
    const std::unique_ptr<AddressStore> store = AddressStore::Open(bookPath, BookAccess::ReadOnly, status);
    if (!store)
        return CliFail(StoreErrorText(status).toStdString());
    std::vector<Contact> book;
    status = store->ReadAll(book);
    if (!status.Ok())
        return CliFail("住所録を開けません: " + bookPath.string() + " (" + status.detail + ")");

    // The skipped contacts are listed before the check for an empty selection, so a run that ends
    // with nothing to print still says why each contact was left out.
    const RunSelection selection = SelectForRun(book, request.choice);
    for (const SkippedContact& skipped : selection.skipped)
        std::cout << "除外\t" << ContactLabel(skipped.contact).toStdString() << "\t"
                  << SkipReasonText(skipped.reason).toStdString() << "\n";
    if (selection.cards.empty())
        return CliFail("印刷する宛名がありません");
    // With 12 cards, --from 12 prints from the last one and --from 13 is refused.
    if (request.from > static_cast<int>(selection.cards.size()))
        return CliFail("その番号の宛名はありません: " + std::to_string(request.from));

    // Fills the program's global sender data from the profile; the sender is then derived from it
    // and may be absent, in which case the layout gets a null pointer.
    ReadSenderData(profile, g_SenderData);
    const std::optional<AddressSender> sender = AddressSenderOf(g_SenderData);
    const AddressLayoutOptions options = request.settings.LayoutOptions();
    QPrinter printer(QPrinter::HighResolution);
    PrinterFileOutput file(printer, request.out);
    std::string reason = "PDFを作れませんでした";
    // Asked before any page is drawn, so an output that cannot be written ends the run early. The
    // reason starts as a general text and is reused for Finish.
    if (!file.Ready(reason))
        return CliFail(WriteFailureText("PDFファイルに書けません", request.out, reason));
    // The paper and the exact page size both come from this one page; taking them from different
    // card types would make them disagree.
    const AddressPage page = PageOf(options.cardType);
    SetPostcardPaper(printer, page);
    file.KeepExactPageSize(page.width, page.height);
    PageRun run;
    // Turns the number counted from 1 into an index from 0. The count stays that of the whole
    // selection, not of the rest: --from 5 with 12 cards gives first 4 and count 12.
    run.first = request.from - 1;
    run.count = static_cast<int>(selection.cards.size());
    bool warned = false;
    // Called by the print run for a card's layout, with an index into the whole selection. It
    // captures by reference, so selection, sender, options and warned must outlive
    // PrintAddressPages, as they do here.
    run.layoutOf = [&](int index) {
        const Contact& contact = selection.cards[static_cast<size_t>(index)];
        AddressLayout layout = LayOutAddressSide(RecipientOf(contact), sender ? &*sender : nullptr, options);
        // ReportWarnings has to stand on the left: with warned first, the short circuit would
        // silence every card after the first one with a warning.
        warned = ReportWarnings(contact, layout, request.settings.face) || warned;
        return layout;
    };
    // Finish is reached only when the run ended as Finished; a run that stopped in any other way
    // is reported as a failure without it.
    if (PrintAddressPages(printer, run, request.settings.face, request.offset) != PageRunEnd::Finished ||
        !file.Finish(reason))
        return CliFail(WriteFailureText("PDFファイルに書けません", request.out, reason));
    return warned ? 3 : 0;
}

// The initializer runs at program start and enters the command in the table; the variable itself
// exists only to make that happen.
const bool registered = RegisterCliCommand(
    "address-pdf", {"OUT.pdf [--book PATH] [--year Y] [--group G] [--include-mourning] [--skip-sent] [--kind KIND] "
                    "[--card TYPE] [--horizontal] [--digits STYLE] [--hyphen STYLE] [--font FACE] [--no-sender] "
                    "[--boxes|--no-boxes] [--onchu company|person] [--no-air-mail] [--nudge DX,DY] [--offset DX,DY] "
                    "[--from N]",
                    AddressPdfCommand});

}  // namespace
