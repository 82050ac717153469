// An opened card's pictures decode together on a few threads; what the card gets, and what the
// user is told, must be exactly what reading them one after the other gives, and a waiting
// window hears how far the decoding is on its own thread.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "card/PictureImport.h"
#include "model/CClipDIB2.h"
#include "model/PackedPhotos.h"
#include "platform/MessageService.h"

namespace {

struct Outcome {
    std::vector<CardPictureRead> results;
    std::vector<std::vector<uint8_t>> pictures;  // empty where no clip
    std::vector<QString> messages;

    bool operator==(const Outcome&) const = default;
};

struct Picture {
    std::string path;
    const PackedPhoto* packed;
};

template <typename Reload>
Outcome Reloaded(size_t count, Reload&& reload)
{
    ScriptedMessageService messages;
    std::vector<std::unique_ptr<CClipDIB2>> clips(count);
    for (auto& clip : clips)
        clip = std::make_unique<CClipDIB2>();  // a clip left from before is always replaced
    Outcome outcome;
    outcome.results = reload(clips);
    for (const auto& clip : clips)
        outcome.pictures.push_back(
            clip ? std::vector<uint8_t>(clip->Dib().Data(), clip->Dib().Data() + clip->Dib().Size())
                 : std::vector<uint8_t>{});
    outcome.messages = messages.Texts();
    return outcome;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(PictureReload, TogetherGivesWhatOneAfterTheOtherGives)
{
    QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)).toStdString(); };
    QImage photo(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 3, y * 5, 90));
    ASSERT_TRUE(photo.save(QString::fromStdString(path("a.jpg")), "JPG", 90));
    photo.fill(Qt::white);
    ASSERT_TRUE(photo.save(QString::fromStdString(path("white.bmp")), "BMP"));
    QFile broken(QString::fromStdString(path("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8\xFF\xE0 not a picture");
    broken.close();
    // A photo the card carries whose file is gone, and one that is carried damaged though its
    // file is there: the carried bytes decide.
    const std::vector<uint8_t> carried = FileBytes(path("a.jpg"));
    const std::vector<uint8_t> damaged(carried.begin(), carried.begin() + 40);
    const PackedPhoto gone{path("gone.jpg"), carried};
    const PackedPhoto cut{path("a.jpg"), damaged};

    // Fewer, as many and more pictures than threads; failures between and at the ends.
    const std::vector<Picture> all = {
        {path("broken.jpg"), nullptr}, {path("a.jpg"), nullptr},         {path("missing.jpg"), nullptr},
        {path("white.bmp"), nullptr},  {path("card.xyz"), nullptr},      {path("gone.jpg"), &gone},
        {path("a.jpg"), &cut},         {path("no/folder.jpg"), nullptr}, {path("a.jpg"), nullptr},
        {path("broken.jpg"), nullptr},
    };
    for (const MissingFiles missing : {MissingFiles::EachTold, MissingFiles::Collected})
        for (const size_t count : {size_t{1}, size_t{4}, all.size()}) {
            const std::vector<Picture> some(all.begin(), all.begin() + static_cast<long>(count));
            const Outcome alone = Reloaded(count, [&](std::vector<std::unique_ptr<CClipDIB2>>& clips) {
                std::vector<CardPictureRead> results;
                for (size_t i = 0; i < count; ++i)
                    results.push_back(ReloadCardPicture(clips[i], some[i].path, some[i].packed, missing));
                return results;
            });
            std::vector<CardPictureToRead> pictures;
            const auto toRead = [&](std::vector<std::unique_ptr<CClipDIB2>>& clips) {
                pictures.clear();
                for (size_t i = 0; i < count; ++i)
                    pictures.push_back({&clips[i], &some[i].path, some[i].packed});
                return pictures;
            };
            const Outcome together = Reloaded(count, [&](std::vector<std::unique_ptr<CClipDIB2>>& clips) {
                return ReloadCardPictures(toRead(clips), missing);
            });
            const std::thread::id caller = std::this_thread::get_id();
            std::vector<std::pair<size_t, size_t>> heard;
            bool heardOnCaller = true;
            const Outcome waited = Reloaded(count, [&](std::vector<std::unique_ptr<CClipDIB2>>& clips) {
                return ReloadCardPictures(toRead(clips), missing, [&](size_t done, size_t total) {
                    heard.emplace_back(done, total);
                    heardOnCaller = heardOnCaller && std::this_thread::get_id() == caller;
                });
            });
            const auto name = ::testing::Message() << count << " pictures, " << static_cast<int>(missing);
            EXPECT_EQ(together, alone) << name;
            EXPECT_EQ(waited, alone) << name;
            EXPECT_TRUE(heardOnCaller) << name;
            ASSERT_FALSE(heard.empty()) << name;
            EXPECT_EQ(heard.back(), std::make_pair(count, count)) << name;
            for (size_t i = 1; i < heard.size(); ++i)
                EXPECT_LE(heard[i - 1].first, heard[i].first) << name;
        }
    // The ten pictures as the user sees them, for one of the rounds above.
    const Outcome told = Reloaded(all.size(), [&](std::vector<std::unique_ptr<CClipDIB2>>& clips) {
        std::vector<CardPictureToRead> pictures;
        for (size_t i = 0; i < all.size(); ++i)
            pictures.push_back({&clips[i], &all[i].path, all[i].packed});
        return ReloadCardPictures(pictures, MissingFiles::Collected);
    });
    using R = CardPictureRead;
    EXPECT_EQ(told.results, (std::vector<R>{R::Failed, R::Read, R::FileMissing, R::Read, R::Failed, R::Read, R::Failed,
                                            R::FileMissing, R::Read, R::Failed}));
    EXPECT_EQ(told.messages.size(), 4u);  // the broken files twice, the unknown extension, the cut carried photo
}
