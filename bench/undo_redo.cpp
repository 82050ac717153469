// Undo and redo of a picture operation in a card window holding one 4000 x 3000 photograph,
// auto-fitted, the redraw of the card included, against the redraw alone in the same run.
// Target: undo and redo each within 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "platform/AppGlobals.h"
#include "platform/MessageService.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

const std::string& PhotoFile()
{
    static QTemporaryDir dir;
    static std::string file;
    if (file.empty()) {
        QImage photo(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                line[x] = qRgb((x / 16) % 256, (y / 12) % 256, ((x ^ y) & 63) + 96);
        }
        file = (dir.path() + QStringLiteral("/photo.jpg")).toStdString();
        photo.save(QString::fromStdString(file), "JPG", 85);
    }
    return file;
}

// A vertical card with the photograph in slot 0, shown and drawn, and one sepia step on its history.
struct CardWithStep {
    std::unique_ptr<PostcardDocument> document = std::make_unique<PostcardDocument>();
    std::unique_ptr<CHagiroView> view;

    CardWithStep()
    {
        g_bAutoFit = 1;
        document->OnNewCard(CardOrientation::Vertical);
        CHagiroDoc& card = document->Card();
        card.m_nImgState[0] = IMG_PRESENT;
        card.m_strImgPath[0] = PhotoFile();
        view = std::make_unique<CHagiroView>(document.get());
        view->OnInitialUpdate();
        view->resize(view->sizeHint());
        view->show();
        Redraw();

        CardSession& session = view->Session();
        auto backup = std::make_unique<CClipDIB2>();
        backup->CopyFrom(session.Picture(0));
        const PictureEdit sepia{PictureEditKind::Sepia, {}};
        ApplyPictureEdit(*session.Picture(0), sepia, session.PictureArea());
        session.RecordPictureEdit(0, sepia, std::move(backup));
        Redraw();
    }

    // The card drawn as the window paints it.
    void Redraw()
    {
        QPainter painter(&canvas);
        view->OnDraw(painter);
    }

    QImage canvas{480, 350, QImage::Format_RGB32};
};

void BM_RepaintAlone(benchmark::State& state)
{
    CardWithStep card;
    for (auto _ : state)
        card.Redraw();
}

void BM_UndoWithRepaint(benchmark::State& state)
{
    CardWithStep card;
    for (auto _ : state) {
        card.view->UndoStack().Undo();
        card.Redraw();
        state.PauseTiming();
        card.view->UndoStack().Redo();
        card.Redraw();
        state.ResumeTiming();
    }
}

void BM_RedoWithRepaint(benchmark::State& state)
{
    CardWithStep card;
    for (auto _ : state) {
        state.PauseTiming();
        card.view->UndoStack().Undo();
        card.Redraw();
        state.ResumeTiming();
        card.view->UndoStack().Redo();
        card.Redraw();
    }
}

BENCHMARK(BM_RepaintAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoWithRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RedoWithRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedMessageService messages;
    return RunBenchmarks(argc, argv);
}
