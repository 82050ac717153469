// One small edit recorded on a card session (a text moved: the card compared before and after,
// a step pushed), on a card carrying 20 MB of photos against the same card carrying none, in the
// same run. The third measures what comparing the whole card file would cost (written out twice),
// the price an edit would pay if the photos were compared byte for byte.
// Target: the carrying card's edit within 1.5 times the empty card's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "card/CardSession.h"
#include "card/PostcardDocument.h"
#include "model/Archive.h"
#include "model/PackedPhotos.h"
#include "platform/MessageService.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr size_t kPhotoBytes = 1u << 20;
constexpr int kPhotoCount = 20;

// A card with one text and, when asked, twenty photos of 1 MB carried in it.
struct EditedCard {
    std::unique_ptr<PostcardDocument> document = std::make_unique<PostcardDocument>();
    std::unique_ptr<CardSession> session;

    explicit EditedCard(bool carryPhotos)
    {
        document->OnNewCard(CardOrientation::Vertical);
        CHagiroDoc& card = document->Card();
        card.m_nTextState[0] = 1;
        card.m_strText[0] = "謹賀新年";
        if (carryPhotos) {
            std::vector<std::vector<uint8_t>> files(kPhotoCount, std::vector<uint8_t>(kPhotoBytes));
            std::vector<PackedPhoto> photos;
            for (int i = 0; i < kPhotoCount; ++i) {
                for (size_t b = 0; b < kPhotoBytes; ++b)
                    files[static_cast<size_t>(i)][b] = static_cast<uint8_t>(b * 131 + static_cast<size_t>(i));
                photos.push_back({"/photos/" + std::to_string(i) + ".jpg", files[static_cast<size_t>(i)]});
            }
            card.m_extensionBlocks.Set(kPackedPhotosMarker, kPackedPhotosVersion, EncodePackedPhotos(photos));
        }
        session = std::make_unique<CardSession>(*document);
    }

    void MoveText()
    {
        session->RecordEdit(QStringLiteral("移動"), [this] { ++document->Card().m_TextStyle[0].m_nX; });
    }
};

void BM_EditCardWithoutPhotos(benchmark::State& state)
{
    EditedCard card(false);
    for (auto _ : state)
        card.MoveText();
}

void BM_EditCardCarryingPhotos(benchmark::State& state)
{
    EditedCard card(true);
    for (auto _ : state)
        card.MoveText();
}

// The whole file written out for the card before and after, as a plain comparison would.
void BM_WholeFileComparedTwice(benchmark::State& state)
{
    EditedCard card(true);
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            CHagiroDoc copy = card.document->Card();
            ArchiveWriter writer;
            copy.Serialize(writer);
            benchmark::DoNotOptimize(writer.Bytes().data());
        }
    }
}

BENCHMARK(BM_EditCardWithoutPhotos)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EditCardCarryingPhotos)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WholeFileComparedTwice)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ScriptedMessageService messages;
    return RunBenchmarks(argc, argv);
}
