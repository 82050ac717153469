// The card view with 20 pictures of 4000 x 3000 pixels, auto-fitted: one drag step (move one
// picture and repaint what changed), one step of a handle's drag on the same picture, and opening the card (reload and replay of all 20) against
// decoding the 20 files alone, in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "card/PostcardDocument.h"
#include "codecs/JpegDecode.h"
#include "editor/CHagiroView.h"
#include "editor/PictureHandles.h"
#include "platform/AppGlobals.h"
#include "platform/MessageService.h"
#include "support/RunBenchmarks.h"

namespace {

constexpr int kPictures = 20;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Twenty photo-like JPEG files (smooth colour fields with fine detail), written once.
const std::vector<std::string>& PictureFiles()
{
    static QTemporaryDir dir;
    static std::vector<std::string> files;
    if (files.empty()) {
        QImage photo(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                line[x] = qRgb((x / 16) % 256, (y / 12) % 256, ((x ^ y) & 63) + 96);
        }
        const QString first = dir.path() + QStringLiteral("/p0.jpg");
        photo.save(first, "JPG", 85);
        for (int i = 0; i < kPictures; ++i) {
            const QString path = dir.path() + QStringLiteral("/p%1.jpg").arg(i);
            if (i > 0)
                QFile::copy(first, path);
            files.push_back(path.toStdString());
        }
    }
    return files;
}

struct OpenCard {
    std::unique_ptr<PostcardDocument> document = std::make_unique<PostcardDocument>();
    std::unique_ptr<CHagiroView> view;

    OpenCard()
    {
        document->OnNewCard(CardOrientation::Vertical);
        CHagiroDoc& card = document->Card();
        const std::vector<std::string>& files = PictureFiles();
        for (int i = 0; i < kPictures; ++i) {
            const size_t slot = static_cast<size_t>(i);
            card.m_nImgState[slot] = IMG_PRESENT;
            card.m_strImgPath[slot] = files[slot];
            card.m_nImgX[slot] = 20 + (i % 4) * 10;
            card.m_nImgY[slot] = 25 + (i / 4) * 40;
        }
        view = std::make_unique<CHagiroView>(document.get());
        view->OnInitialUpdate();
        view->resize(view->sizeHint());
        view->show();
        // Painting reaches the screen only once the platform has exposed the window.
        QElapsedTimer waited;
        waited.start();
        while (!(view->windowHandle() && view->windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        view->viewport()->repaint();
    }
    ~OpenCard() { view.reset(); }
};

void Send(CHagiroView& view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF point(view.CardToView(at));
    QMouseEvent event(type, point, view.viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// The pressed pointer moved back and forth by 3 units each step, then released.
void Swing(benchmark::State& state, CHagiroView& view, QPoint at)
{
    int step = 3;
    for (auto _ : state) {
        at += QPoint(step, step);
        step = -step;
        Send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    Send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The baseline keeps the 20 decoded pictures, as an opened card must: freeing each one at once
// would let the allocator hand the same warm pages to the next and hide the cost of fresh memory.
void BM_DecodeTwentyFiles(benchmark::State& state)
{
    const std::vector<std::string>& files = PictureFiles();
    for (auto _ : state) {
        std::vector<DibBlock> decoded;
        for (const std::string& file : files)
            decoded.push_back(JpegDecode(file).picture);
        benchmark::DoNotOptimize(decoded.data());
        state.PauseTiming();
        decoded.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeTwentyFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// Decoding each file and dropping it at once, for comparison.
void BM_DecodeTwentyFilesOneAtATime(benchmark::State& state)
{
    const std::vector<std::string>& files = PictureFiles();
    for (auto _ : state)
        for (const std::string& file : files)
            benchmark::DoNotOptimize(JpegDecode(file));
}
BENCHMARK(BM_DecodeTwentyFilesOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenCardWithTwentyPictures(benchmark::State& state)
{
    PictureFiles();
    for (auto _ : state) {
        OpenCard card;
        benchmark::DoNotOptimize(card.view.get());
        state.PauseTiming();
        card.view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCardWithTwentyPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DragStep(benchmark::State& state)
{
    OpenCard card;
    card.document->SetToolMode(TOOL_MOVE);
    // The topmost picture (slot 19) at (50, 185) is taken and moved back and forth by 3 pixels.
    QPoint at(60, 200);
    Send(*card.view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (!card.view->PressState().dragging || card.view->PressState().hitKind != HIT_IMAGE ||
        card.view->PressState().index != 19) {
        state.SkipWithError("the press did not take the top picture");
        return;
    }
    Swing(state, *card.view, at);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// The same top picture selected, one step of a handle's drag: its corner (which stretches the
// picture) or the turning handle, against BM_DragStep above.
void HandleDragStep(benchmark::State& state, PictureHandle handle)
{
    OpenCard card;
    card.document->SetToolMode(TOOL_MOVE);
    const QPoint inside(60, 200);
    Send(*card.view, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    Send(*card.view, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    const RECT& shown = card.view->Session().Picture(19)->ImageRect();
    QPoint at = HandleCentre(QRect(shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top), handle);
    Send(*card.view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (!card.view->PressState().dragging || card.view->Session().Selection().SinglePicture() != 19) {
        state.SkipWithError("the press did not take the top picture's handle");
        return;
    }
    Swing(state, *card.view, at);
}

void BM_CornerHandleStep(benchmark::State& state)
{
    HandleDragStep(state, PictureHandle::BottomRight);
}
BENCHMARK(BM_CornerHandleStep)->Unit(benchmark::kMillisecond);

void BM_TurningHandleStep(benchmark::State& state)
{
    HandleDragStep(state, PictureHandle::Rotate);
}
BENCHMARK(BM_TurningHandleStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedMessageService quiet;
    return RunBenchmarks(argc, argv);
}
