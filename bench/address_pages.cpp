// A print run of 100 address sides into a PDF: laying out and drawing every card, against the
// same 100 pages of plain text (each card's words as horizontal lines in the same face and
// sizes) written in the same run. The counter x_plain_text is the run's time as a multiple of
// that baseline; it should stay within 3.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "output/AddressPages.h"
#include "support/Measure.h"
#include "support/RunBenchmarks.h"

namespace {

// Each iteration writes two PDFs from the same recipients and sender: the plain one while the
// benchmark's timer is paused, then the address sides while it runs. WallSeconds times both, so
// their sums can be divided whatever the library's own timer counted. Both runs index the
// recipients up to kCards, so the list must hold at least that many.
constexpr int kCards = 100;

std::vector<AddressRecipient> Recipients()
{
    std::vector<AddressRecipient> recipients;
    for (int i = 0; i < kCards; ++i) {
        AddressRecipient recipient;
        recipient.person = {"佐々木", "太郎" + std::to_string(i), "様"};
        // The three remainders mix short and full cards: card 0 gets joint names, a company and a
        // second address line, card 1 gets none of them.
        if (i % 3 == 0)
            recipient.joint = {{"", "花子", "様"}, {"", "健", "くん"}};
        if (i % 5 == 0) {
            recipient.company = "株式会社サンプル商事";
            recipient.department = "営業部";
            recipient.title = "部長";
        }
        // Stays at seven digits over the whole run: card 99 gets 1000001 + 99 * 977 = 1096724.
        recipient.postalCode = std::to_string(1000001 + i * 977);
        recipient.address1 =
            "神奈川県横浜市西区みなとみらい" + std::to_string(i % 9 + 1) + "-" + std::to_string(i + 1) + "-3";
        if (i % 2 == 0)
            recipient.address2 = "ランドマークタワー" + std::to_string(100 + i) + "号室";
        recipients.push_back(recipient);
    }
    return recipients;
}

AddressSender Sender()
{
    AddressSender sender;
    sender.postalCode = "5300001";
    sender.address1 = "大阪府大阪市北区梅田3-1-1";
    sender.person = {"山田", "一郎", ""};
    sender.joint = {{"", "花子", ""}};
    return sender;
}

void PdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetPostcardPaper(printer);
}

void AddressRun(const std::vector<AddressRecipient>& recipients, const AddressSender& sender, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, path);
    PageRun run;
    run.count = kCards;
    // Holds references to the parameters, so it may be called only while this function runs.
    run.layoutOf = [&](int index) {
        return LayOutAddressSide(recipients[static_cast<size_t>(index)], &sender, AddressLayoutOptions{});
    };
    PrintAddressPages(printer, run, AddressFace::IpaMincho, {});
}

// Each card's words as horizontal lines: the name at the name's size, the rest at the address's.
void PlainTextRun(const std::vector<AddressRecipient>& recipients, const AddressSender& sender, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, path);
    // Declared after the printer and so destroyed before it, which ends the painting while the
    // printer still exists.
    QPainter painter(&printer);
    QFont name(FamilyOf(AddressFace::IpaMincho));
    // Font pixel sizes are whole numbers; under the 0.01 scale set for each page, 1050 comes out
    // as 10.5 units of the card transform.
    name.setPixelSize(1050);
    QFont text = name;
    text.setPixelSize(550);
    for (int index = 0; index < kCards; ++index) {
        // The printer starts on its first page, so 100 cards need only 99 breaks.
        if (index > 0)
            printer.newPage();
        SetCardTransform(painter, {});
        painter.scale(0.01, 0.01);
        const AddressRecipient& recipient = recipients[static_cast<size_t>(index)];
        QStringList lines = {QString::fromStdString(recipient.postalCode),
                             QString::fromStdString(recipient.address1),
                             QString::fromStdString(recipient.address2),
                             QString::fromStdString(recipient.company),
                             QString::fromStdString(recipient.department),
                             QString::fromStdString(recipient.title),
                             QString::fromStdString(sender.postalCode + sender.address1),
                             QString::fromStdString(sender.person.family + sender.person.given)};
        painter.setFont(text);
        // Empty fields keep their place, so the eight baselines run from 1000 to 6600, above the
        // names at 9000.
        for (int line = 0; line < lines.size(); ++line)
            painter.drawText(QPointF(500, 1000 + line * 800), lines[line]);
        painter.setFont(name);
        QString names =
            QString::fromStdString(recipient.person.family + recipient.person.given + recipient.person.honorific);
        for (const AddressPerson& joint : recipient.joint)
            names += QString::fromStdString(joint.given + joint.honorific);
        painter.drawText(QPointF(500, 9000), names);
    }
}

void BM_AddressSidePdf(benchmark::State& state)
{
    // Deleted with both PDFs when the function returns; each iteration overwrites the same two
    // files.
    QTemporaryDir folder;
    const std::vector<AddressRecipient> recipients = Recipients();
    const AddressSender sender = Sender();
    double address = 0;
    double baseline = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baseline +=
            WallSeconds([&] { PlainTextRun(recipients, sender, folder.filePath(QStringLiteral("plain.pdf"))); });
        state.ResumeTiming();
        address += WallSeconds([&] { AddressRun(recipients, sender, folder.filePath(QStringLiteral("address.pdf"))); });
    }
    state.counters["x_plain_text"] = address / baseline;
    state.counters["plain_text_ms"] = 1000 * baseline / static_cast<double>(state.iterations());
}
// The paused baseline doesn't count towards the library's measured time, so a fixed count bounds
// the real work: five iterations write ten PDFs.
BENCHMARK(BM_AddressSidePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while being constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
