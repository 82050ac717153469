#include "card/PictureImport.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "card/HandOff.h"
#include "model/CClipDIB2.h"
#include "model/PackedPhotos.h"
#include "platform/MessageService.h"

namespace {

void Tell(const char* text)
{
    AfxMessage(QString::fromUtf8(text), MsgIcon::Information);
}

}  // namespace

void TellPictureFailure(const char* fixedMessage, const PictureStatus& status, const std::string& path)
{
    const std::string reason = PictureProblemText(status, FileSystemPath(path));
    AfxMessage(QString::fromUtf8(fixedMessage) + QStringLiteral("\n") + QString::fromStdString(reason),
               MsgIcon::Information);
}

void TellPictureWarning(const PictureStatus& status, const std::string& path)
{
    const std::string warning = PictureWarningText(status, FileSystemPath(path));
    if (!warning.empty())
        AfxMessage(QString::fromStdString(warning), MsgIcon::Warning);
}

namespace {

bool FileNotThere(const PictureStatus& status)
{
    return status.fault == PictureFault::CannotOpen && (status.systemError == ENOENT || status.systemError == ENOTDIR);
}

}  // namespace

namespace {

// A picture read and made into a clip but not yet told about: made without any message, so on
// any thread.
struct PictureRead {
    const PictureFormat* format = nullptr;
    PictureLoadResult read;
    bool notThere = false;
    std::unique_ptr<CClipDIB2> clip;  // null when it could not be made
};

PictureRead ReadPicture(const std::string& path, const PackedPhoto* packed)
{
    PictureRead r;
    r.format = PictureFormatOf(path);
    if (r.format == nullptr)
        return r;
    LoadedPicture loaded;
    r.read =
        packed ? LoadPictureBytes(path, packed->bytes, {}, loaded) : r.format->load(FileSystemPath(path), {}, loaded);
    r.notThere = !packed && FileNotThere(r.read.status);
    if (!r.read)
        return r;
    auto made = std::make_unique<CClipDIB2>();
    if (made->Adopt(std::move(loaded)))
        r.clip = std::move(made);
    return r;
}

CardPictureRead TellRead(PictureRead r, std::unique_ptr<CClipDIB2>& clip, const std::string& path, MissingFiles missing)
{
    if (r.format == nullptr) {
        Tell(kMsgExtensionCheck);
        return CardPictureRead::Failed;
    }
    if (r.notThere && missing == MissingFiles::Collected)
        return CardPictureRead::FileMissing;
    if (!r.clip) {
        TellPictureFailure(PictureFailureText(FailureMessageOf(*r.format, r.read)), r.read.status, path);
        return r.notThere ? CardPictureRead::FileMissing : CardPictureRead::Failed;
    }
    TellPictureWarning(r.read.status, path);
    clip = std::move(r.clip);
    return CardPictureRead::Read;
}

// Decoding holds no more than a few rows beside each picture, so memory does not limit the
// threads; four keep an opening card from starving the rest of the desktop.
constexpr unsigned kMostReadingThreads = 4;
// How often a waiting caller hears how far the decoding is.
constexpr std::chrono::milliseconds kProgressInterval{40};

}  // namespace

CardPictureRead ReloadCardPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path, const PackedPhoto* packed,
                                  MissingFiles missing)
{
    clip.reset();
    return TellRead(ReadPicture(path, packed), clip, path, missing);
}

std::vector<CardPictureRead> ReloadCardPictures(const std::vector<CardPictureToRead>& pictures, MissingFiles missing,
                                                const PictureReadProgress& progress)
{
    for (const CardPictureToRead& picture : pictures)
        picture.clip->reset();
    const size_t total = pictures.size();
    std::vector<PictureRead> reads(total);
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable decoded;
    size_t done = 0;
    const auto readSome = [&] {
        for (size_t i = next++; i < total; i = next++) {
            reads[i] = ReadPicture(*pictures[i].path, pictures[i].packed);
            const std::lock_guard<std::mutex> guard(lock);
            ++done;
            decoded.notify_all();
        }
    };
    const size_t threads =
        std::min<size_t>(total, std::clamp(std::thread::hardware_concurrency(), 1u, kMostReadingThreads));
    {
        std::vector<std::jthread> readers;
        for (size_t t = progress ? 0 : 1; t < threads; ++t)
            readers.emplace_back(readSome);
        if (!progress) {
            readSome();
        } else {
            std::unique_lock<std::mutex> guard(lock);
            for (;;) {
                const size_t now = done;
                guard.unlock();
                progress(now, total);
                guard.lock();
                if (now == total)
                    break;
                if (done == now)
                    decoded.wait_for(guard, kProgressInterval);
            }
        }
    }
    std::vector<CardPictureRead> results;
    results.reserve(total);
    for (size_t i = 0; i < total; ++i)
        results.push_back(TellRead(std::move(reads[i]), *pictures[i].clip, *pictures[i].path, missing));
    return results;
}

int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path)
{
    return ReloadCardPicture(clip, path, nullptr, MissingFiles::EachTold) == CardPictureRead::Read ? 1 : 0;
}
