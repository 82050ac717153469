#include "card/PictureImport.h"

#include <QString>

#include <cerrno>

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

CardPictureRead ReloadCardPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path, const PackedPhoto* packed,
                                  MissingFiles missing)
{
    clip.reset();
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr) {
        Tell(kMsgExtensionCheck);
        return CardPictureRead::Failed;
    }
    LoadedPicture loaded;
    const PictureLoadResult read =
        packed ? LoadPictureBytes(path, packed->bytes, {}, loaded) : format->load(FileSystemPath(path), {}, loaded);
    const bool notThere = !packed && FileNotThere(read.status);
    if (notThere && missing == MissingFiles::Collected)
        return CardPictureRead::FileMissing;
    auto made = std::make_unique<CClipDIB2>();
    if (!read || !made->Adopt(std::move(loaded))) {
        TellPictureFailure(PictureFailureText(FailureMessageOf(*format, read)), read.status, path);
        return notThere ? CardPictureRead::FileMissing : CardPictureRead::Failed;
    }
    TellPictureWarning(read.status, path);
    clip = std::move(made);
    return CardPictureRead::Read;
}

int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path)
{
    return ReloadCardPicture(clip, path, nullptr, MissingFiles::EachTold) == CardPictureRead::Read ? 1 : 0;
}
