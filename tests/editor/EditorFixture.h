#pragma once
// A card window's view on a document, built from records the test sets, shown on the offscreen
// platform, with scripted boxes, file dialogs and editor dialogs; picture files written in a
// temporary folder; mouse events sent to the view as the desktop would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "card/PostcardDocument.h"
#include "codecs/GifEncode.h"
#include "editor/CHagiroView.h"
#include "editor/EditorDialogs.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/Archive.h"
#include "platform/AppGlobals.h"
#include "platform/CommandIds.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

namespace editor_test {

inline void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline bool WriteBytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// A 24-bit block of one colour (never white, which the loaders make transparent).
inline DibBlock SolidDib(int width, int height, uint8_t red, uint8_t green, uint8_t blue)
{
    DibBlock block = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel =
                block.Data() + kInfoHeaderSize + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    return block;
}

inline std::vector<uint8_t> BmpFile(const DibBlock& dib)
{
    std::vector<uint8_t> file{'B', 'M'};
    Put32(file, static_cast<uint32_t>(14 + dib.Size()));
    Put32(file, 0);
    Put32(file, 14 + kInfoHeaderSize);
    file.insert(file.end(), dib.Data(), dib.Data() + dib.Size());
    return file;
}

// An 8-bit GIF of one colour index (entry 1 red).
inline std::vector<uint8_t> GifFile(int width, int height)
{
    PaletteEntries entries{};
    entries[1] = {200, 0, 0, 0};
    DibBlock block = DibNew8FromEntries(width, height, entries);
    std::fill(block.Data() + kPaletteDibPrefix, block.Data() + block.Size(), uint8_t{1});
    std::vector<uint8_t> out;
    GifEncodeBytes(block, out);
    return out;
}

// The 8-byte header of a clip file: kind word, version, and nothing after it.
inline std::vector<uint8_t> ClipHeaderOnly(uint16_t kind)
{
    std::vector<uint8_t> file;
    Put16(file, kind);
    Put16(file, 1);
    Put32(file, 0);
    return file;
}

// A kind-5 clip file: the picture, then an 8-bit mask showing every pixel.
inline std::vector<uint8_t> Clip2File(int width, int height)
{
    const DibBlock picture = SolidDib(width, height, 0, 0, 200);
    PaletteEntries entries{};
    for (int i = 0; i < 256; ++i)
        entries[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                                           0};
    DibBlock mask = DibNew8FromEntries(width, height, entries);
    std::fill(mask.Data() + kPaletteDibPrefix, mask.Data() + mask.Size(), uint8_t{255});
    const uint32_t rows = static_cast<uint32_t>(mask.Size() - kPaletteDibPrefix);
    WriteLE32(mask.Data() + 20, rows);
    std::vector<uint8_t> file;
    Put16(file, 5);
    Put16(file, 0);
    Put32(file, static_cast<uint32_t>(picture.Size()));
    file.insert(file.end(), picture.Data(), picture.Data() + picture.Size());
    file.insert(file.end(), mask.Data(), mask.Data() + mask.Size());
    return file;
}

// Painting reaches the screen only once the platform has exposed the window.
inline void WaitForExposure(QWidget& widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture()
    {
        g_SenderData = SenderData{};
        g_SenderData.szPostal = "100-0001";
        g_SenderData.szAddress = "Tokyo";
        g_SenderData.szName = "Hagiro";
        g_SenderData.bRegistered = 1;
        g_bAutoFit = 1;
        QApplication::clipboard()->clear();
        document = std::make_unique<PostcardDocument>();
    }
    ~EditorFixture() override
    {
        view.reset();
        document.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CHagiroDoc& Card() { return document->Card(); }

    // A new card as the application makes it.
    void NewCard(int kind = CARD_VERTICAL)
    {
        document->OnNewCard(kind == CARD_HORIZONTAL ? CardOrientation::Horizontal : CardOrientation::Vertical);
    }

    // The view over the records as they stand, shown and drawn once.
    void OpenView()
    {
        view = std::make_unique<CHagiroView>(document.get());
        view->OnInitialUpdate();
        view->resize(view->sizeHint());
        view->show();
        WaitForExposure(*view);
        view->OnActivateView(true);
        Paint();
    }

    void Paint() { view->viewport()->repaint(); }

    // The card's pixels without the tool's selection frames, and the bytes it would be saved as.
    struct CardSnapshot {
        QImage pixels;
        std::vector<uint8_t> bytes;
    };
    CardSnapshot Snapshot()
    {
        QImage image(view->ScrollSize(), QImage::Format_RGB32);
        const ToolMode mode = Card().m_nToolMode;
        Card().m_nToolMode = TOOL_DISPLAY;
        {
            QPainter painter(&image);
            view->OnDraw(painter);
        }
        Card().m_nToolMode = mode;
        CHagiroDoc copy = Card();
        ArchiveWriter writer;
        copy.Serialize(writer);
        return {image, writer.Bytes()};
    }

    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    std::string WritePicture(const QString& name, const std::vector<uint8_t>& bytes)
    {
        EXPECT_TRUE(WriteBytes(Path(name), bytes));
        return Path(name).toStdString();
    }
    std::string WriteBmp(const QString& name, int width, int height)
    {
        return WritePicture(name, BmpFile(SolidDib(width, height, 200, 0, 0)));
    }

    // A present picture slot as a card file keeps it.
    void SetPicture(int slot, const std::string& path, int x, int y)
    {
        const size_t i = static_cast<size_t>(slot);
        Card().m_nImgState[i] = IMG_PRESENT;
        Card().m_strImgPath[i] = path;
        Card().m_nImgX[i] = x;
        Card().m_nImgY[i] = y;
    }
    // A present horizontal text slot at (x, y).
    void SetText(int slot, const std::string& text, int x, int y)
    {
        const size_t i = static_cast<size_t>(slot);
        Card().m_nTextState[i] = 1;
        Card().m_strText[i] = text;
        Card().m_TextStyle[i].SetHorizontalFont();
        Card().m_TextStyle[i].m_nX = x;
        Card().m_TextStyle[i].m_nY = y;
    }
    void SetSender(int item, const std::string& text, int x, int y)
    {
        const size_t k = static_cast<size_t>(item);
        Card().m_nSenderShow[k] = 1;
        Card().m_strSender[k] = text;
        Card().m_SenderStyle[k].SetHorizontalFont();
        Card().m_SenderStyle[k].m_nX = x;
        Card().m_SenderStyle[k].m_nY = y;
    }

    void Mouse(QEvent::Type type, QPoint cardPoint, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(view->CardToView(cardPoint));
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    // Alt held: the dragged item follows the mouse exactly, snapping to no guide.
    void MoveFreelyTo(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::AltModifier); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }

    void Run(int command) { ASSERT_TRUE(view->RunCommand(command)); }
    void Tool(ToolMode mode) { document->SetToolMode(mode); }

    RECT PictureRect(int slot) const { return view->Session().Picture(slot)->ImageRect(); }

    QTemporaryDir dir;
    ScriptedMessageService messages;
    ScriptedFileDialogs fileDialogs;
    ScriptedEditorDialogs editorDialogs;
    std::unique_ptr<PostcardDocument> document;
    std::unique_ptr<CHagiroView> view;
};

inline std::vector<QString> Texts(const ScriptedMessageService& messages)
{
    return messages.Texts();
}

}  // namespace editor_test
