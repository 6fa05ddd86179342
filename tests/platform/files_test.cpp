/*
 * Tests platform::readFile and platform::saveFile inside a Sandbox folder. readFile reads regular
 * files up to a byte limit and refuses anything else. saveFile replaces a file whole, keeps an
 * existing file's permissions, and on failure throws an Error reading "Unable to write to <path>"
 * without leaving partial or stray files; a file-size limit stands in for a full disk. The link
 * test saves through symbolic links placed in folders that reachableFolder names either directly
 * or as "/proc/self/fd/N/". Helpers gather a recursive listing, raw file bytes, and the error a
 * save meets under a refusal that is imposed and then lifted.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/folders.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/permissions.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"

using namespace platform;
using testing_support::Sandbox;
namespace fs = std::filesystem;

TEST(ReadFile, ReadsRegularFilesUpToTheLimit) {
    Sandbox box;
    box.write("a.txt", "0123456789");
    box.makeFolder("folder");
    EXPECT_EQ(readFile(box.path("a.txt")), QByteArray("0123456789"));
    // With a limit of 4 the first four bytes come back rather than a refusal.
    EXPECT_EQ(readFile(box.path("a.txt"), 4), QByteArray("0123"));
    EXPECT_EQ(readFile(box.path("missing")), std::nullopt);
    EXPECT_EQ(readFile(box.path("folder")), std::nullopt);
    // /dev/zero is not a regular file, so it is refused even though a limit would stop the read.
    EXPECT_EQ(readFile(QStringLiteral("/dev/zero"), 4), std::nullopt);
}

TEST(SaveFile, ReplacesWholeOrRefusesAndKeepsTheOldBytes) {
    Sandbox box;
    const std::string made = box.path("new.txt").toStdString();
    // Under umask 027 a new file may get at most owner read/write and group read. The mask is
    // restored right after the save, so only this one creation is affected.
    const mode_t mask = ::umask(027);
    saveFile(box.path("new.txt"), "one\r\n");
    ::umask(mask);
    EXPECT_EQ(box.read("new.txt"), QByteArray("one\r\n"));
    using fs::perms;
    EXPECT_EQ(fs::status(made).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read)
        << "as any file made there";
    // Giving the existing file an unusual mode shows that the next save keeps the old file's
    // permissions instead of taking new ones.
    fs::permissions(made, perms::owner_read | perms::owner_write | perms::others_read);
    saveFile(box.path("new.txt"), "two");
    EXPECT_EQ(box.read("new.txt"), QByteArray("two"));
    EXPECT_EQ(fs::status(made).permissions(),
              perms::owner_read | perms::owner_write | perms::others_read);

    box.makeFolder("folder");
    box.write("locked.txt", "old");
    QFile::setPermissions(box.path("locked.txt"), QFile::ReadOwner);
    const testing_support::OrdinaryPermissions ordinary;
    // Confirms the read-only file really cannot be written, so the refusal below is not passing
    // for another reason.
    ASSERT_FALSE(testing_support::mayWrite(QFile::encodeName(box.path("locked.txt")).constData()));
    // Three refusals: a folder where the file should be, a parent folder that does not exist, and
    // a read-only file.
    for (const QString& name : {QStringLiteral("folder"), QStringLiteral("missing/x.txt"),
                                QStringLiteral("locked.txt")}) {
        try {
            saveFile(box.path(name), "new");
            // Reached only if saveFile returned instead of throwing.
            ADD_FAILURE() << name.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + box.path(name));
        }
    }
    EXPECT_EQ(box.read("locked.txt"), QByteArray("old"));
    // The refused save into "missing/" must not create that folder.
    EXPECT_FALSE(box.exists("missing"));
}

TEST(SaveFile, AFullDiskLeavesTheOldFileOrNoneAndSaysSo) {
    // Qt holds up to 16 KB before it writes them out: texts on both sides of that.
    struct Case {
        const char* what;
        // A negative size means the save creates the file instead of replacing one.
        qsizetype oldSize;  // no old file when negative
        qsizetype newSize;
        // The file-size limit, in bytes, in force during the save only.
        rlim_t room;
        bool saved;
    } cases[] = {
        {"a small new file, no room", -1, 1000, 0, false},
        {"a small new file, cut short", -1, 10000, 4096, false},
        {"a large new file, cut short", -1, 40000, 16384, false},
        {"a small file over an old one", 300, 10000, 8192, false},
        {"a large file over an old one", 20000, 40000, 30000, false},
        {"the room there is", 300, 4096, 4096, true},
        {"a byte more", 300, 4097, 4096, false},
    };
    for (const auto& c : cases) {
        Sandbox box;
        // std::max keeps the size non-negative in the no-old-file cases, where old stays unused.
        const QByteArray old(std::max<qsizetype>(c.oldSize, 0), 'o');
        if (c.oldSize >= 0) box.write("cal.ini", old);
        const QByteArray text(c.newSize, 'n');
        bool saved = true;
        {
            // The limit is scoped to this block, so the checks that follow run without it.
            const testing_support::FileSizeLimit limit(c.room);
            ASSERT_TRUE(limit.inEffect()) << c.what;
            try {
                saveFile(box.path("cal.ini"), text);
            } catch (const Error& e) {
                saved = false;
                EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + box.path("cal.ini"))
                    << c.what;
            }
        }
        EXPECT_EQ(saved, c.saved) << c.what;
        // Hidden entries are listed too, so a leftover temporary file of any name is caught.
        const QStringList left =
            QDir(box.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // After a success, or when an old file existed, cal.ini must be the only entry, holding
        // the new or the old bytes. Otherwise the folder must be empty, with no truncated file
        // left.
        if (c.saved || c.oldSize >= 0) {
            EXPECT_EQ(left, QStringList{"cal.ini"}) << c.what;
            EXPECT_EQ(box.read("cal.ini"), c.saved ? text : old) << c.what;
        } else {
            EXPECT_TRUE(left.isEmpty()) << c.what << ": " << left.join(' ').toStdString();
        }
    }
}

namespace {

// Every name below a folder, by its bytes, relative to it.
std::set<std::string> everything(const std::string& folder) {
    // The iterator does not follow links to folders by default, so each link is listed once by
    // name. Names are kept as std::string bytes, so names Qt cannot hold still compare.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

std::string contents(const std::string& file) {
    // Opened in binary mode so bytes come back unchanged; a missing file yields an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What refuses a first save through a link, the file it leads to left as it was; a second
// save, with it lifted, goes through.
enum class Refusal { none, readOnlyFile, readOnlyFolder, fullDisk };

struct LinkRow {
    const char* what;
    bool unnamable;  // the links lie in a folder Qt reaches as "/proc/self/fd/N/"
    // A target starting with '@' has the '@' replaced by the sandbox root before the link is made.
    std::vector<std::pair<std::string, std::string>> links;  // name, what it holds ("@" the box)
    // Empty means every save through the link must be refused.
    std::string written;                                     // below the box; empty: refused
    Refusal refusal = Refusal::none;
};

// The error saving "new" meets; empty when it saved.
QString saveError(const QString& file) {
    // An empty QString stands for a successful save.
    try {
        saveFile(file, "new");
        return {};
    } catch (const Error& e) {
        return e.message();
    }
}

// The error a save meets under a refusal, lifted again after.
QString saveErrorUnder(Refusal refusal, const fs::path& target, const QString& file) {
    // For a read-only folder, write permission comes off the folder holding the target; otherwise
    // off the target itself.
    const fs::path refusing = refusal == Refusal::readOnlyFolder ? target.parent_path() : target;
    // Saved so the exact permissions can be put back after the save.
    const fs::perms permissions = fs::status(refusing).permissions();
    std::optional<testing_support::FileSizeLimit> limit;
    if (refusal == Refusal::fullDisk) {
        // A limit of zero bytes makes any write to a file fail.
        limit.emplace(0);
        EXPECT_TRUE(limit->inEffect()) << "no file-size limit";
    } else {
        // Only the write bits are removed, so the target can still be read and compared
        // afterwards.
        fs::permissions(refusing,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    QString error;
    {
        const testing_support::OrdinaryPermissions ordinary;
        // Fails the test if the refusal is not actually in force.
        EXPECT_TRUE(limit || !testing_support::mayWrite(refusing.c_str())) << "still writable";
        error = saveError(file);
    }
    // The limit is dropped and permissions restored before returning, so the second save in the
    // caller can succeed.
    limit.reset();
    fs::permissions(refusing, permissions);
    return error;
}

}  // namespace

TEST(SaveFile, SavesThroughLinksToTheFileTheyLeadToAndKeepsThem) {
    const std::string other = "other\xc7\xd1\xb1\xdb";
    // A name Qt cannot hold, as an unpacked archive leaves it.
    const std::string korean = "sub/\xc7\xd1\xb1\xdb.ini";
    // Rows vary where the link lies (a plain folder or one reached through /proc/self/fd), how it
    // points (relative, absolute, through a chain), and whether its target exists, is a folder or
    // has a name Qt cannot hold.
    const LinkRow rows[] = {
        {"a relative link from a folder Qt cannot name",
         true,
         {{"cal.ini", "../shared.ini"}},
         "shared.ini"},
        {"a relative link from a folder Qt names",
         false,
         {{"cal.ini", "../shared.ini"}},
         "shared.ini"},
        {"a chain of links",
         true,
         {{"cal.ini", "next.ini"}, {"next.ini", "../shared.ini"}},
         "shared.ini"},
        {"a link by its full path", true, {{"cal.ini", "@shared.ini"}}, "shared.ini"},
        {"a link that leads nowhere yet", true, {{"cal.ini", "../sub/new.ini"}}, "sub/new.ini"},
        {"a link into another folder Qt cannot name",
         true,
         {{"cal.ini", "../" + other + "/x.ini"}},
         other + "/x.ini"},
        {"a relative link to a name Qt cannot hold", false, {{"cal.ini", "../" + korean}}, korean},
        {"a relative link to a name Qt cannot hold, from a folder Qt cannot name",
         true,
         {{"cal.ini", "../" + korean}},
         korean},
        {"a full path to a name Qt cannot hold", false, {{"cal.ini", "@" + korean}}, korean},
        {"a full path to a name Qt cannot hold, from a folder Qt cannot name",
         true,
         {{"cal.ini", "@" + korean}},
         korean},
        {"a name Qt cannot hold, read-only",
         true,
         {{"cal.ini", "../" + korean}},
         korean,
         Refusal::readOnlyFile},
        {"a name Qt cannot hold, in a read-only folder",
         false,
         {{"cal.ini", "@" + korean}},
         korean,
         Refusal::readOnlyFolder},
        {"a name Qt cannot hold, on a full disk",
         true,
         {{"cal.ini", "@" + korean}},
         korean,
         Refusal::fullDisk},
        {"a link to a folder", true, {{"cal.ini", "../sub"}}, ""},
        {"a link into a folder that is not there", true, {{"cal.ini", "../gone/x.ini"}}, ""},
    };
    // The files there before, with permissions of their own that a save keeps.
    const std::string olds[] = {"shared.ini", korean};
    // Mode 0640, which every old file gets and must still have after each save.
    const fs::perms permissions =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Sandbox box;
        const std::string root = box.path().toStdString();
        box.makeFolder("sub");
        box.makeFolder("plain");
        box.makeUnnamableFolder("other");
        for (const std::string& old : olds) {
            // Each old file holds "old", which a refused save must leave in place.
            std::ofstream(root + old) << "old";
            fs::permissions(root + old, permissions);
        }
        // The links go into a folder reached through /proc/self/fd or into a plain one, as the row
        // says.
        const std::string folder =
            row.unnamable ? box.makeUnnamableFolder("kv").toStdString() : root + "plain";
        for (auto [link, target] : row.links) {
            if (target.starts_with('@')) target = root + target.substr(1);
            fs::create_symlink(target, folder + '/' + link);
        }
        // The assertion shows that the /proc/self/fd form is used exactly when the row expects it.
        const QString name = reachableFolder(QByteArray::fromStdString(folder));
        ASSERT_EQ(name.startsWith(QStringLiteral("/proc/self/fd/")), row.unnamable)
            << name.toStdString();
        // Snapshot taken before any save; a refused save must leave the tree exactly like this.
        std::set<std::string> expected = everything(root);
        const QString file = name + "cal.ini";
        const QString unable = QStringLiteral("Unable to write to ") + file;

        if (row.refusal != Refusal::none) {
            // Under the refusal, the save must throw, keep the target's "old" bytes and create
            // nothing new.
            EXPECT_EQ(saveErrorUnder(row.refusal, root + row.written, file), unable) << "refused";
            EXPECT_EQ(contents(root + row.written), "old");
            EXPECT_EQ(everything(root), expected) << "a file left behind";
        }
        // The second save, with the refusal lifted, succeeds unless written is empty.
        EXPECT_EQ(saveError(file), row.written.empty() ? unable : QString());
        if (!row.written.empty()) {
            EXPECT_EQ(contents(root + row.written), "new");
            // A save through a link to a missing file adds that file, so it joins the expected
            // tree.
            expected.insert(row.written);
        }
        EXPECT_EQ(everything(root), expected) << "written elsewhere, or left a file behind";
        // Each link must still exist with its original target, so the save wrote through it rather
        // than replacing it with a file.
        for (auto [link, target] : row.links) {
            if (target.starts_with('@')) target = root + target.substr(1);
            EXPECT_EQ(fs::read_symlink(folder + '/' + link), fs::path(target)) << link;
        }
        // Files not written keep "old"; every old file, written or not, keeps mode 0640.
        for (const std::string& old : olds) {
            if (old != row.written) {
                EXPECT_EQ(contents(root + old), "old") << old;
            }
            EXPECT_EQ(fs::status(root + old).permissions(), permissions) << old;
        }
    }
}
