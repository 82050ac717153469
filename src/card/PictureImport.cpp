/*
 * Loads card pictures in two steps. ReadPicture decodes a file or carried bytes into a clip and
 * keeps the outcome in a PictureRead; TellRead then shows the message that belongs to it and hands
 * the clip over. For one picture the steps follow each other directly; for many, the decoding runs
 * as parallel tasks and the telling follows on the calling thread, in the order of the pictures.
 */
#include "card/PictureImport.h"

#include <QString>

#include <cerrno>

#include "card/HandOff.h"
#include "card/TasksTogether.h"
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
    // ENOTDIR means that a part of the path is not a folder. Other reasons for a failed open, such
    // as denied access, are not a missing file.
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
    // Looked up before the bytes are chosen, so a carried photo also needs a known extension.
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
    // If the clip does not take the picture, clip stays null although the read succeeded; TellRead
    // therefore tests the clip, not the read.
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
    // Returns without a box so the caller can name the missing files together. With EachTold the
    // same case falls through to the message below and still returns FileMissing.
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

}  // namespace

CardPictureRead ReloadCardPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path, const PackedPhoto* packed,
                                  MissingFiles missing)
{
    // Emptied first, so that every failure leaves the caller with a null clip.
    clip.reset();
    return TellRead(ReadPicture(path, packed), clip, path, missing);
}

std::vector<CardPictureRead> ReloadCardPictures(const std::vector<CardPictureToRead>& pictures, MissingFiles missing,
                                                const PictureReadProgress& progress)
{
    for (const CardPictureToRead& picture : pictures)
        picture.clip->reset();
    // Sized before the tasks start: each task writes only its own element, so the vector needs no
    // lock.
    std::vector<PictureRead> reads(pictures.size());
    RunTasksTogether(
        pictures.size(), [&](size_t i) { reads[i] = ReadPicture(*pictures[i].path, pictures[i].packed); }, progress);
    std::vector<CardPictureRead> results;
    results.reserve(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i)
        results.push_back(TellRead(std::move(reads[i]), *pictures[i].clip, *pictures[i].path, missing));
    return results;
}

int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path)
{
    return ReloadCardPicture(clip, path, nullptr, MissingFiles::EachTold) == CardPictureRead::Read ? 1 : 0;
}
