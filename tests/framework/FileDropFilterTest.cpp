/*
 * Checks which file name a dropped URL yields: one table pairs each URL with the exact bytes
 * expected from LocalFilePath, or with no value where the URL must be refused.
 */
#include "framework/FileDropFilter.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(FileDropFilterTest, ADroppedUrlGivesTheBytesOfTheFileName) {
    const struct {
        const char* name;
        QUrl url;
        // Bytes and not a QString, since a file name on Linux need not be UTF-8: %E9 must come
        // back as the single byte 0xE9. nullopt marks a URL that gives no path.
        std::optional<std::string> path;
    } cases[] = {
        {"byte that is not UTF-8", QUrl::fromEncoded("file:///d/caf%E9.lpk"), "/d/caf\xe9.lpk"},
        {"UTF-8", QUrl::fromEncoded("file:///d/Fr%C3%BChst%C3%BCck.lpk"),
         "/d/Fr\xc3\xbchst\xc3\xbc"
         "ck.lpk"},
        {"from a local file",
         QUrl::fromLocalFile(QString::fromUtf8("/d/my days/\xc3\xa9t\xc3\xa9.lpk")),
         "/d/my days/\xc3\xa9t\xc3\xa9.lpk"},
        {"blank and percent", QUrl::fromEncoded("file:///d/100%25%20sure.lpk"), "/d/100% sure.lpk"},
        {"this machine by name", QUrl::fromEncoded("file://localhost/d/a.lpk"), "/d/a.lpk"},
        {"another machine", QUrl::fromEncoded("file://elsewhere/d/a.lpk"), std::nullopt},
        {"not a file", QUrl::fromEncoded("https://example.org/d/a.lpk"), std::nullopt},
        {"NUL in the name", QUrl::fromEncoded("file:///d/a%00b.lpk"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalFilePath(c.url), c.path);
    }
}

} // namespace
