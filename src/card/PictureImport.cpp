#include "card/PictureImport.h"

#include <QString>

#include "card/HandOff.h"
#include "model/CClipDIB2.h"
#include "platform/MessageService.h"

namespace {

void Tell(const char* text) { AfxMessage(QString::fromUtf8(text), MsgIcon::Information); }

} // namespace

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

int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path)
{
    clip.reset();
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr) {
        Tell(kMsgExtensionCheck);
        return 0;
    }
    LoadedPicture loaded;
    const PictureLoadResult read = format->load(FileSystemPath(path), {}, loaded);
    auto made = std::make_unique<CClipDIB2>();
    if (!read || !made->Adopt(std::move(loaded))) {
        TellPictureFailure(PictureFailureText(FailureMessageOf(*format, read)), read.status, path);
        return 0;
    }
    TellPictureWarning(read.status, path);
    clip = std::move(made);
    return 1;
}
