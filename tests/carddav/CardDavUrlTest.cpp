// Which server addresses the sync talks to.
#include <gtest/gtest.h>

#include "carddav/CardDavUrl.h"

namespace {

// Needs no server: each text is turned into a URL and then judged.
TEST(CardDavUrlTest, PlainHttpOnlyOnTheLoopback)
{
    const struct {
        const char* text;
        ServerUrlCheck want;
    } cases[] = {
        {"https://dav.example.jp/remote.php/dav", ServerUrlCheck::Ok},
        {"dav.example.jp", ServerUrlCheck::Ok},  // https:// assumed
        {"http://127.0.0.1:5232/", ServerUrlCheck::Ok},
        {"http://127.1.2.3/", ServerUrlCheck::Ok},
        {"http://localhost:5232/", ServerUrlCheck::Ok},
        {"http://[::1]:5232/", ServerUrlCheck::Ok},
        {"http://dav.example.jp/", ServerUrlCheck::PlainHttp},
        {"http://192.168.0.10:5232/", ServerUrlCheck::PlainHttp},
        {"http://localhost.example.jp/", ServerUrlCheck::PlainHttp},
        {"http://[::ffff:10.0.0.1]/", ServerUrlCheck::PlainHttp},
        {"ftp://127.0.0.1/", ServerUrlCheck::NotAUrl},
        {"https://", ServerUrlCheck::NotAUrl},
        {"", ServerUrlCheck::NotAUrl},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckServerUrl(ServerUrlFromText(QString::fromUtf8(c.text))), c.want) << c.text;
}

}  // namespace
