// Inputs found by fuzzing that cost time or memory out of all proportion, each against a
// baseline of the same size (or the same picture) measured in the same run:
//   csv_row_of_separators: one row of 600000 commas against a book of ordinary contacts of the
//     same byte count; held_per_byte is what the read table holds per input byte.
//   vcard_soft_breaks: a quoted-printable line of 20000 soft breaks after an open quote against
//     ordinary vCards of the same byte count.
//   jpeg_scan_bomb: a 256 x 256 progressive JPEG of 20000 empty scans against the same picture
//     in 10 scans.
// x_baseline is the input's time over the baseline's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "address/AddressFile.h"
#include "address/CsvReader.h"
#include "codecs/JpegDecode.h"
#include "support/Measure.h"

namespace {

size_t HeldBytes(const CsvTable& table)
{
    size_t held = table.rows.capacity() * sizeof(CsvRow);
    for (const CsvRow& row : table.rows) {
        held += row.fields.capacity() * sizeof(std::string);
        for (const std::string& field : row.fields)
            held += field.capacity() > 15 ? field.capacity() + 1 : 0;
    }
    return held;
}

std::string OrdinaryCsv(size_t size)
{
    std::string csv = "姓,名,郵便番号,住所1\r\n";
    for (int i = 0; csv.size() < size; ++i)
        csv += "山田" + std::to_string(i) + ",太郎,100-0001,東京都千代田区千代田" + std::to_string(i % 9) + "\r\n";
    return csv;
}

std::string OrdinaryVcards(size_t size)
{
    std::string cards;
    for (int i = 0; cards.size() < size; ++i)
        cards +=
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Yamada" + std::to_string(i) + ";Taro\r\nTEL:03-1234-5678\r\nEND:VCARD\r\n";
    return cards;
}

std::string SoftBreaksAfterAnOpenQuote()
{
    std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Yamada;Taro\r\nNOTE;ENCODING=QUOTED-PRINTABLE;X=\"a:";
    for (int i = 0; i < 20000; ++i)
        card += "=41=\r\n";
    return card + "B\r\nEND:VCARD\r\n";
}

void Segment(std::vector<uint8_t>& out, uint8_t marker, const std::vector<uint8_t>& payload)
{
    const size_t length = payload.size() + 2;
    out.insert(out.end(), {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    out.insert(out.end(), payload.begin(), payload.end());
}

// A grey 256 x 256 progressive JPEG: its DC scan, then the given number of AC scans, each one end-of-band
// run over all 1024 blocks.
std::vector<uint8_t> ProgressiveJpeg(int acScans)
{
    std::vector<uint8_t> out{0xFF, 0xD8};
    std::vector<uint8_t> quant{0x00};
    quant.insert(quant.end(), 64, 1);
    Segment(out, 0xDB, quant);
    Segment(out, 0xC2, {8, 1, 0, 1, 0, 1, 1, 0x11, 0});
    std::vector<uint8_t> dc{0x00, 1};
    dc.insert(dc.end(), 15, 0);
    dc.push_back(0x00);
    Segment(out, 0xC4, dc);
    std::vector<uint8_t> ac{0x10, 1};
    ac.insert(ac.end(), 15, 0);
    ac.push_back(0xA0);  // an end-of-band run of 2^10 blocks
    Segment(out, 0xC4, ac);
    Segment(out, 0xDA, {1, 1, 0x00, 0, 0, 0});
    out.insert(out.end(), 1024 / 8, 0);
    for (int i = 0; i < acScans; ++i) {
        Segment(out, 0xDA, {1, 1, 0x00, 1, 63, 0});
        out.insert(out.end(), {0x00, 0x1F});  // the code and 10 zero bits, padded with ones
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

template <typename Work>
double Best(Work&& work)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i)
        best = std::min(best, Measure(work).cpuSeconds);
    return best;
}

void BM_CsvRowOfSeparators(benchmark::State& state)
{
    const std::string hostile = "姓,名\r\n" + std::string(600000, ',') + "x\r\n";
    const std::string baseline = OrdinaryCsv(hostile.size());
    auto read = [](const std::string& text) {
        AddressFileContent content = ParseAddressBytes("in.csv", text);
        benchmark::DoNotOptimize(ContactsOf(content));
    };
    for (auto _ : state)
        read(hostile);
    state.counters["x_baseline"] = Best([&] { read(hostile); }) / Best([&] { read(baseline); });
    state.counters["held_per_byte"] = static_cast<double>(HeldBytes(ReadCsv(hostile))) / hostile.size();
    state.counters["baseline_held_per_byte"] = static_cast<double>(HeldBytes(ReadCsv(baseline))) / baseline.size();
}

void BM_VcardSoftBreaks(benchmark::State& state)
{
    const std::string hostile = SoftBreaksAfterAnOpenQuote();
    const std::string baseline = OrdinaryVcards(hostile.size());
    auto read = [](const std::string& text) {
        AddressFileContent content = ParseAddressBytes("in.vcf", text);
        benchmark::DoNotOptimize(ContactsOf(content));
    };
    for (auto _ : state)
        read(hostile);
    state.counters["x_baseline"] = Best([&] { read(hostile); }) / Best([&] { read(baseline); });
}

void BM_JpegScanBomb(benchmark::State& state)
{
    const std::vector<uint8_t> bomb = ProgressiveJpeg(20000);
    const std::vector<uint8_t> ordinary = ProgressiveJpeg(10);
    if (!JpegDecodeBytes(ordinary.data(), ordinary.size()).picture)
        state.SkipWithError("the ordinary picture does not decode");
    auto decode = [](const std::vector<uint8_t>& file) {
        benchmark::DoNotOptimize(JpegDecodeBytes(file.data(), file.size()).picture.Data());
    };
    for (auto _ : state)
        decode(bomb);
    state.counters["x_baseline"] = Best([&] { decode(bomb); }) / Best([&] { decode(ordinary); });
}

BENCHMARK(BM_CsvRowOfSeparators)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcardSoftBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegScanBomb)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
