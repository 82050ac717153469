// check IN.pst [--book PATH | --addresses]: the check before printing, one line per problem on
// standard output (low-resolution picture, character missing from its font, item cut at the
// card's edge). With an address book (--addresses: the program's own) the address sides are checked
// too, laid out as address-pdf lays them out (the profile's settings and sender): a line
// 宛名面, the name and the characters no installed face holds, per card that has any. Exit 0 when
// there is no problem, 3 otherwise, 1 when the card or the book cannot be read.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "address/AddressFromContact.h"
#include "address/AddressRunSelection.h"
#include "address/AddressStore.h"
#include "address/CardYear.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "output/AddressRunTexts.h"
#include "output/AddressSenderData.h"
#include "output/AddressSidePainter.h"
#include "output/AddressSideSettings.h"
#include "output/PrePrintCheck.h"
#include "platform/AddressMessages.h"
#include "platform/AppGlobals.h"
#include "platform/ProfileFile.h"
#include "platform/SenderProfile.h"

namespace {

constexpr int kExitProblemsFound = 3;
const char* const kUsage = "usage: check IN.pst [--book PATH | --addresses]";

struct CheckRequest {
    std::string card;
    std::optional<std::filesystem::path> book;
};

std::optional<CheckRequest> ParseCheck(const std::vector<std::string>& args)
{
    CheckRequest request;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--addresses" && !request.book)
            request.book = DefaultAddressBookPath();
        else if (args[i] == "--book" && i + 1 < args.size() && !request.book)
            request.book = args[++i];
        else if (!args[i].starts_with("--") && request.card.empty())
            request.card = args[i];
        else
            return std::nullopt;
    }
    if (request.card.empty())
        return std::nullopt;
    return request;
}

// Every contact with an address, mourning or not: a 寒中見舞い goes to them too.
bool ReadCardsToCheck(const std::filesystem::path& path, std::vector<Contact>& cards, std::string& error)
{
    StoreStatus status;
    const std::unique_ptr<AddressStore> store = AddressStore::Open(path, BookAccess::ReadOnly, status);
    if (!store) {
        error = StoreErrorText(status).toStdString();
        return false;
    }
    std::vector<Contact> book;
    if (status = store->ReadAll(book); !status.Ok()) {
        error = "住所録を開けません: " + path.string() + " (" + status.detail + ")";
        return false;
    }
    RunChoice choice;
    choice.year = CurrentCardYear();
    choice.skipMourning = false;
    cards = SelectForRun(book, choice).cards;
    return true;
}

// One line per address side holding characters no installed face has; how many there were.
int ReportMissingCharacters(const std::vector<Contact>& cards)
{
    const ProfileFile profile(ProfileFile::DefaultPath());
    const AddressSideSettings settings = LoadAddressSideSettings(profile);
    ReadSenderData(profile, g_SenderData);
    const std::optional<AddressSender> sender = AddressSenderOf(g_SenderData);
    const AddressLayoutOptions options = settings.LayoutOptions();
    int found = 0;
    for (const Contact& contact : cards) {
        const AddressLayout layout = LayOutAddressSide(RecipientOf(contact), sender ? &*sender : nullptr, options);
        if (const std::u32string missing = MissingCharacters(layout, settings.face); !missing.empty()) {
            std::cout << "宛名面\t" << ContactLabel(contact).toStdString() << "\t"
                      << MissingCharactersText(missing).toStdString() << '\n';
            ++found;
        }
    }
    return found;
}

int CheckCommand(const std::vector<std::string>& args)
{
    const std::optional<CheckRequest> request = ParseCheck(args);
    if (!request)
        return CliFail(kUsage);
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(request->card, batch, error))
        return CliFail(error);
    std::vector<Contact> cards;
    if (request->book && !ReadCardsToCheck(*request->book, cards, error))
        return CliFail(error);
    const std::vector<PrintProblem> problems = CheckBeforePrinting(batch.Slots(), batch.card, batch.rcCard);
    for (const PrintProblem& problem : problems)
        std::cout << problem.text.toStdString() << '\n';
    const int addressSides = ReportMissingCharacters(cards);
    return problems.empty() && addressSides == 0 ? 0 : kExitProblemsFound;
}

const bool registered = RegisterCliCommand("check", {"IN.pst [--book PATH | --addresses]", CheckCommand});

}  // namespace
