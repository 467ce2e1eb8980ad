// The user's files: written whole over a regular file or a new name, and
// nothing else at the name touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "astro/savefile.h"

namespace {

namespace fs = std::filesystem;
using astro::SaveStatus;

// Fixture giving each test its own directory, made by mkdtemp and removed with everything in it by
// TearDown, so the entry count can be checked exactly.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "savefile.XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string at(const char* name) const { return (dir / name).string(); }
    // chmod after writing sets the exact mode whatever the umask is; 0444 is what makes the file
    // read-only.
    static void Write(const std::string& path, const std::string& text, mode_t mode = 0644) {
        std::ofstream(path, std::ios::binary) << text;
        ::chmod(path.c_str(), mode);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Nothing but the named entries: no temporary file left behind.
    std::size_t Entries() const { return std::size_t(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
};

TEST_F(SaveFileTest, EachKindOfTargetIsWrittenOrLeftAsItIs) {
    Write(at("regular"), "old");
    Write(at("private"), "old", 0600);
    Write(at("readonly"), "old", 0444);
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
    // A character device of its own when the test may make one (root), else a link to one.
    const bool device = ::mknod(at("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    if (!device) fs::create_symlink("/dev/null", at("device"));
    Write(at("pointee"), "old");
    fs::create_symlink(at("pointee"), at("live-link"));
    fs::create_symlink(at("nowhere"), at("dangling-link"));
    fs::create_directory(at("folder"));
    // Binding the socket is what creates a socket entry at the name. The zeroed addr keeps
    // sun_path null-terminated after the copy.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = at("socket");
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    sockPath.copy(addr.sun_path, sockPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    struct Case {
        const char* name;
        SaveStatus status;
        mode_t type;  // what stands at the name afterwards
        mode_t mode;  // its permission bits when written
    };
    // umask can only be read by setting it, so it is set and then put back. A new file is expected
    // to get 0666 without the masked bits.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const Case& c : {Case{"regular", SaveStatus::Written, S_IFREG, 0644},
                          Case{"private", SaveStatus::Written, S_IFREG, 0600},
                          Case{"new", SaveStatus::Written, S_IFREG, 0666 & ~mask},
                          Case{"readonly", SaveStatus::ReadOnly, S_IFREG, 0},
                          Case{"fifo", SaveStatus::NotAFile, S_IFIFO, 0},
                          Case{"device", device ? SaveStatus::NotAFile : SaveStatus::Link,
                               mode_t(device ? S_IFCHR : S_IFLNK), 0},
                          Case{"socket", SaveStatus::NotAFile, S_IFSOCK, 0},
                          Case{"live-link", SaveStatus::Link, S_IFLNK, 0},
                          Case{"dangling-link", SaveStatus::Link, S_IFLNK, 0},
                          Case{"folder", SaveStatus::Folder, S_IFDIR, 0}}) {
        SCOPED_TRACE(c.name);
        const std::string path = at(c.name);
        struct stat before {};
        // lstat looks at links themselves, so the device, link and dangling-link cases compare the
        // entry at the name and not its target.
        const bool existed = ::lstat(path.c_str(), &before) == 0;
        const astro::SaveResult r = astro::SaveFile(path, "new text");
        EXPECT_EQ(r.status, c.status) << r.why;
        EXPECT_EQ(r.ok(), r.why.empty());
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, c.type);
        // A written file keeps the mode of the file it replaced (0644, 0600), or gets the default
        // for a new name.
        if (c.status == SaveStatus::Written) {
            EXPECT_EQ(after.st_mode & 07777, c.mode);
            EXPECT_EQ(Read(path), "new text");
        } else {
            // The very same entry, not a copy put in its place, with its mode.
            ASSERT_TRUE(existed);
            // The same inode and mode show that the entry was neither rewritten through nor
            // swapped for a copy.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            if (S_ISREG(after.st_mode)) {
                EXPECT_EQ(Read(path), "old");
            }
        }
    }
    ::close(sock);
    // The live link's target still holds its old text, and the dangling link's target was not
    // created.
    EXPECT_EQ(Read(at("pointee")), "old");  // nothing went through the link
    EXPECT_FALSE(fs::exists(at("nowhere")));
    // Eleven: the ten prepared names plus "new". Any temporary file left by SaveFile would raise
    // the count.
    EXPECT_EQ(Entries(), 11u);
    // The reason text for a refused read-only file mentions "read-only".
    EXPECT_NE(astro::SaveFile(at("readonly"), "x").why.find("read-only"), std::string::npos);
}

TEST_F(SaveFileTest, AConfirmedReadOnlyFileIsReplacedAndStaysReadOnly) {
    Write(at("plan.ics"), "old", 0444);
    // replaceReadOnly lets a read-only regular file be replaced, and the new file gets the old
    // 0444 mode.
    const astro::SaveResult r = astro::SaveFile(at("plan.ics"), "new", {.replaceReadOnly = true});
    EXPECT_TRUE(r.ok()) << r.why;
    EXPECT_EQ(Read(at("plan.ics")), "new");
    struct stat st {};
    ASSERT_EQ(::stat(at("plan.ics").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // The confirmation is for a read-only file only: a FIFO stays.
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
    EXPECT_EQ(astro::SaveFile(at("fifo"), "new", {.replaceReadOnly = true}).status, SaveStatus::NotAFile);
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    Write(at("plan.csv"), "old");
    // A missing parent folder is a Failed status that gives a reason.
    const astro::SaveResult missing = astro::SaveFile(at("no-folder/plan.csv"), "new");
    EXPECT_EQ(missing.status, SaveStatus::Failed);
    EXPECT_FALSE(missing.why.empty());
    // The full device of the system is a device: never written, never replaced.
    EXPECT_EQ(astro::SaveFile("/dev/full", "new").status, SaveStatus::NotAFile);
    // An empty path also fails and does not go through any other status.
    EXPECT_EQ(astro::SaveFile("", "new").status, SaveStatus::Failed);
    EXPECT_EQ(Read(at("plan.csv")), "old");
    // After all these failures the folder holds only plan.csv, with its old text.
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
