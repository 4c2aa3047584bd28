/*
 * Puts the file-based and the cookie-based storage manager through the same checks by means of a
 * typed fixture, then looks at what is peculiar to each. Values go in through the manager and come
 * back after refused writes and a relaunch, or the stored bytes and keys are examined directly.
 * Each load gets a default or a filled target, so a load that finds nothing shows as an unchanged
 * value.
 */
#include "game/storage/storage_manager_cookies.h"
#include "game/storage/storage_manager_file.h"
#include "runtime/io/json.h"
#include "support/game_test.h"

namespace qf {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

template <class Manager>
class EitherStorage : public RuntimeTest {
protected:
    EitherStorage() { storage.gameTitle("Quillfen"); }

    // Works on a copy and returns it, so getting {9} back means that loadArr() left its target
    // alone.
    std::vector<int> loadOver(std::vector<int> target) {
        storage.loadArr(target, "list.svf");
        return target;
    }

    Manager storage;
};

using Managers = testing::Types<StorageManagerFile, StorageManagerCookies>;
TYPED_TEST_SUITE(EitherStorage, Managers, );

TYPED_TEST(EitherStorage, RecordsOutliveTheRunAndAFailedSave) {
    EXPECT_EQ(this->storage.loadInt(7, "number.svf"), 7);
    EXPECT_THAT(this->loadOver({9}), ElementsAre(9));
    EXPECT_TRUE(this->storage.saveInt(-12, "number.svf"));
    EXPECT_TRUE(this->storage.saveArr({15, 0, -3}, "list.svf"));

    files().mayWrite = [](const auto&) { return false; };
    EXPECT_FALSE(this->storage.saveInt(1, "number.svf"));
    EXPECT_FALSE(this->storage.saveArr({1}, "list.svf"));
    // The refused save must not have damaged the older list, neither now nor after the relaunch.
    EXPECT_THAT(this->loadOver({9}), ElementsAre(15, 0, -3));

    this->launch();
    EXPECT_EQ(this->storage.loadInt(7, "number.svf"), -12);
    EXPECT_THAT(this->loadOver({9}), ElementsAre(15, 0, -3));
}

using FileStorage = EitherStorage<StorageManagerFile>;

TEST_F(FileStorage, WritesCountedTextAndReadsWhateverItFinds) {
    const File file = files().resolve(Place::ApplicationStorage, "list.svf");
    storage.saveArr({15, -1, 20}, "list.svf");
    // Two length bytes come first, the high one leading: "15,-1,20" has 8 characters. The s suffix
    // keeps the zero byte from ending the literal.
    EXPECT_EQ(file.read(), "\0\x08"s + "15,-1,20");

    // Fractions are cut towards zero and unreadable or empty items count as 0, so 3.9 gives 3 and
    // -2.5 gives -2.
    file.writeText("3.9,x,,-2.5");
    EXPECT_THAT(loadOver({9}), ElementsAre(3, 0, 0, -2));
    EXPECT_EQ(storage.loadInt(7, "list.svf"), 0);
    file.writeText("");
    EXPECT_THAT(loadOver({9}), ElementsAre(0));
    EXPECT_EQ(storage.loadInt(7, "list.svf"), 7);
    // Unlike the empty text above, which loads as one item of 0, a file without any bytes counts
    // as missing.
    file.write("");
    EXPECT_THAT(loadOver({9}), ElementsAre(9));
    EXPECT_FALSE(storage.fileExist("list.svf"));
}

using CookieStorage = EitherStorage<StorageManagerCookies>;

TEST_F(CookieStorage, DropsOneDotAndSlashFromKeysAndSkipsWhatIsNoList) {
    Store& store = openStore("Quillfen");
    storage.saveInt(4, "a/b/c.d.e");
    // Only the first slash and the first dot are dropped; later ones stay in the key.
    EXPECT_EQ(store.integer("ab/cd.e"), 4);

    for (const Json& value : {Json(5), Json("1,2"), Json::array()}) {
        store.setValue("listsvf", value);
        EXPECT_THAT(loadOver({9}), ElementsAre(9)) << value;
    }
    EXPECT_FALSE(storage.saveBmd(Image(2, 2, 0), "bg1.png"));
    EXPECT_THAT(*store.text("bg1png"), testing::StartsWith("89504e47"));
}

}  // namespace
}  // namespace qf
