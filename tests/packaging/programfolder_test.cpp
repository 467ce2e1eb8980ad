// Where the program finds its data: beside the executable in a build tree,
// in <prefix>/share/nox for an installed program wherever the tree was put.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui/programfolder.h"

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct Layout {
    const char* name;
    QStringList files;  // created under the temporary root ("dir/" makes a folder)
    const char* expected;
};

class ProgramFolderLayouts : public testing::TestWithParam<Layout> {};

TEST_P(ProgramFolderLayouts, FindsTheDataFolderFromTheExecutablesFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir().mkpath(root.filePath(QStringLiteral("prefix/bin")));
    for (const QString& f : GetParam().files) {
        if (f.endsWith(QLatin1Char('/')))
            QDir().mkpath(root.filePath(f));
        else
            Touch(root.filePath(f));
    }
    const QString found = gui::ProgramFolderOf(root.filePath(QStringLiteral("prefix/bin")));
    EXPECT_EQ(QDir::cleanPath(found), QDir::cleanPath(root.filePath(QString::fromLatin1(GetParam().expected))));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFolderLayouts,
    testing::Values(
        // A build tree: the data beside the program wins over any installed folder.
        Layout{"BuildTree", {"prefix/bin/citylist.txt", "prefix/share/nox/citylist.txt"}, "prefix/bin"},
        // Installed under any prefix (or DESTDIR): found relative to bin/.
        Layout{"Installed", {"prefix/share/nox/citylist.txt"}, "prefix/share/nox"},
        // A folder named citylist.txt beside the program is no city list.
        Layout{"FolderIsNoCityList", {"prefix/bin/citylist.txt/", "prefix/share/nox/"}, "prefix/share/nox"},
        // Neither: the executable's folder, where the start-up reports the missing city list.
        Layout{"Nothing", {}, "prefix/bin"}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
