/*
 * Checks which paths count as absolute and how a path is made full against the current folder, by
 * text rules that leave bytes outside UTF-8 as they are.
 */
#include "platform/core/PathName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PathNameTest, OnlyAPathStartingWithASlashIsAbsolute) {
    const struct {
        const char* path;
        bool absolute;
    } cases[] = {
        {"/d/a.lpk", true}, {"/", true},        {"a.lpk", false}, {":x.lpk", false},
        {"~/a.lpk", false}, {"./a.lpk", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute);
    }
}

TEST(PathNameTest, FullPathResolvesAgainstTheCurrentFolderAndKeepsEveryByte) {
    const std::string here = QFile::encodeName(QDir::currentPath()).toStdString();
    // Repeated slashes, single dots and a final slash disappear. In /../d/.. the first step up
    // stays at the root and the second cancels d, which leaves /. Names such as ..a only begin
    // with dots and are kept.
    const struct {
        const char* path;
        std::string full;
    } cases[] = {
        {"/d/a.lpk", "/d/a.lpk"},
        {"a.lpk", here + "/a.lpk"},
        {":x.lpk", here + "/:x.lpk"},
        {"caf\xe9.lpk", here + "/caf\xe9.lpk"},
        {"/d/\xff\xfe/a b.lpk", "/d/\xff\xfe/a b.lpk"},
        {"./sub/../a.lpk", here + "/a.lpk"},
        {"//d///e/./a.lpk/", "/d/e/a.lpk"},
        {"/../d/..", "/"},
        {"/d/..a/a..", "/d/..a/a.."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FullPath(c.path), c.full);
    }
}

} // namespace
