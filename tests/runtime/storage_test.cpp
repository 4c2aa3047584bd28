/*
 * Checks what stores and files leave on disk when things go well, when writing is refused and when
 * the process dies. Stores are changed in memory and written later, so tests either let a tick
 * pass, call flush() or commit(), or call launch() again, which ends the running game with its
 * last write and starts another that reads from disk. The mayWrite hook counts or refuses writes,
 * and onDisk() looks at the files behind the store's back.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/io/json.h"
#include "runtime/io/store.h"
#include "support/game_test.h"

namespace qf {
namespace {

using namespace std::string_literals;

class Storage : public GameTest {
protected:
    // Without the sample server's threads the process can safely fork.
    Storage() {
        launch({"--set", "consent_url=http://unused/", "--set", "sdk_url=http://unused/"});
    }

    File onDisk(const std::string& name) const { return File(dataDir / "stores" / name); }

    /// Saves a large value in a child process whose files cannot grow past a few bytes, so that the
    /// signal comes in the middle of the write. Gives the child's status.
    static int saveUntilTheDiskIsFull(void (*onFull)(int)) {
        // The limit and the signal handler stay in the child, so the parent can go on writing.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Ignoring the signal makes the write fail with an error instead, and the child then
            // exits with 1 because flush() gives false.
            std::signal(SIGXFSZ, onFull);
            openStore("saves").setText("look", std::string(5000, 'x'));
            // _exit skips the exit handlers and destructors inherited from the parent, which could
            // otherwise write files a second time.
            _exit(openStore("saves").flush() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(Storage, AChangedStoreIsWrittenByTheEndOfTheTickAndAtExit) {
    int writes = 0;
    // The condition holds each time: the hook only counts.
    files().mayWrite = [&](const auto&) { return ++writes > 0; };
    openStore("saves").setInteger("hair", -3);
    openStore("saves").setText("name", "Zoë");
    drive->waitTicks(1);
    EXPECT_EQ(onDisk("saves.json").read(), R"({"hair":-3,"name":"Zoë"})");
    // Setting the value it already has, or merely opening a store, is no change, so the count
    // stays at 1.
    openStore("saves").setInteger("hair", -3);
    openStore("untouched");
    drive->waitTicks(5);
    EXPECT_EQ(writes, 1);

    // No tick passes before launch(), so these two changes are saved by the write at exit.
    openStore("saves").remove("hair");
    // Taken as a path, this name would lead from the stores folder to "a" in the data directory.
    // The store must work under that name without creating it.
    openStore("../a/b").setFlag("seen", true);
    launch();
    EXPECT_FALSE(openStore("saves").has("hair"));
    EXPECT_EQ(openStore("saves").text("name"), "Zoë");
    EXPECT_TRUE(openStore("../a/b").flag("seen"));
    EXPECT_FALSE(exists(dataDir / "a"));
}

TEST_F(Storage, EachDamagedStoreIsSetAsideAndTheStoreStartsEmpty) {
    // An empty file, JSON cut short, JSON that is not an object, and bytes that are no text.
    const std::string damaged[] = {"", R"({"hair":)", "[1]", "\xff\xfe"};
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(onDisk("saves.json").write(bytes));
        EXPECT_FALSE(openStore("saves").has("hair"));
        openStore("saves").setInteger("hair", 1);
        // Saves the new store and makes the next openStore() read from disk, where the next damage
        // is put.
        launch();
    }
    // The copies are numbered from 1 in order of discovery, so a later one does not replace an
    // earlier one.
    for (int n = 1; const std::string& bytes : damaged) {
        EXPECT_EQ(onDisk("saves.json.damaged-" + std::to_string(n++)).read(), bytes);
    }
    EXPECT_EQ(openStore("saves").integer("hair"), 1);
}

TEST_F(Storage, AnUnwritableStoreKeepsWorkingAndIsTriedAgainAtExit) {
    int attempts = 0;
    // Never true, so it counts and refuses. Ten ticks with one attempt show that a failed write is
    // not repeated every tick.
    files().mayWrite = [&](const auto&) { return ++attempts < 0; };
    openStore("saves").setInteger("hair", 4);
    drive->waitTicks(10);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(openStore("saves").integer("hair"), 4);
    files().mayWrite = nullptr;
    launch();
    EXPECT_EQ(openStore("saves").integer("hair"), 4);
}

TEST_F(Storage, ACommitThatFailsOrThrowsLeavesNoTrace) {
    Store& store = openStore("saves");
    // commit() runs the changes and tells whether they reached the disk.
    ASSERT_TRUE(store.commit([&] { store.setInteger("hair", 1); }));
    const auto halfASave = [&] {
        store.setInteger("hair", 2);
        throw std::runtime_error("a part is missing");
    };
    EXPECT_THROW(store.commit(halfASave), std::runtime_error);
    files().mayWrite = [](const auto&) { return false; };
    EXPECT_FALSE(store.commit([&] { store.setInteger("dress", 3); }));
    // A missing integer reads as 0, so the sum is 1 only if "hair" is back at 1 and "dress" is
    // gone.
    EXPECT_EQ(store.integer("hair") + store.integer("dress"), 1);
    files().mayWrite = nullptr;
    launch();
    EXPECT_EQ(onDisk("saves.json").read(), R"({"hair":1})");
}

TEST_F(Storage, AStoreSurvivesAKillOrAFullDiskInTheMiddleOfAWrite) {
    openStore("saves").setText("look", "old");
    // The old value has to be on disk before the fork, as it is what must survive both children.
    ASSERT_TRUE(openStore("saves").flush());
    EXPECT_PRED1(testing::KilledBySignal(SIGKILL),
                 saveUntilTheDiskIsFull([](int) { raise(SIGKILL); }));
    EXPECT_PRED1(testing::ExitedWithCode(1), saveUntilTheDiskIsFull(SIG_IGN));
    launch();
    EXPECT_EQ(openStore("saves").text("look"), "old");
}

TEST_F(Storage, NoPathLeadsOutOfItsPlace) {
    // The s suffix keeps the zero byte inside the last path; a plain literal would end at "x".
    for (const std::string& path : {"../x"s, "a/../../x"s, (dataDir / "x").string(), "x\0y"s}) {
        EXPECT_FALSE(files().resolve(Place::Documents, path).write("data")) << path;
    }
    EXPECT_TRUE(is_empty(dataDir));
    // Two dots within a name are harmless, and the missing folder is created.
    EXPECT_TRUE(files().resolve(Place::Pictures, "new/a..b").write("data"));
    EXPECT_EQ(File(dataDir / "pictures/new/a..b").read(), "data");
}

TEST_F(Storage, ATextFileIsCountedAndNeverCutShort) {
    const File file = files().resolve(Place::User, "text");
    EXPECT_FALSE(file.readText());
    ASSERT_TRUE(file.writeText("Zoë"));
    // The text follows its length in bytes, high byte first; "Zoë" takes 4 bytes in UTF-8. Two
    // bytes can count to 65535, so one more is refused and the file keeps its former text.
    EXPECT_EQ(file.read(), "\0\4Zoë"s);
    ASSERT_TRUE(file.writeText(std::string(65535, 'x')));
    EXPECT_FALSE(file.writeText(std::string(65536, 'y')));
    EXPECT_EQ(file.readText(), std::string(65535, 'x'));
    // Promises 5 bytes but holds 4.
    ASSERT_TRUE(file.write("\0\5four"s));
    EXPECT_FALSE(file.readText());
}

TEST_F(Storage, JsonMayBeLongButNotDeep) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(64)));
    EXPECT_FALSE(parseJson(nested(65)));
    // After the escaped quote the string is still open, so its brackets are text. In the next line
    // the backslash itself is escaped, the string ends, and the brackets nest 100 deep.
    EXPECT_TRUE(parseJson(R"(["\")" + nested(99) + R"("])"));
    EXPECT_FALSE(parseJson(R"(["\\",)" + nested(99) + "]"));
    const Json many(200'000, Json::object());
    EXPECT_EQ(parseJson(jsonText(many)).value().size(), many.size());
}

}  // namespace
}  // namespace qf
