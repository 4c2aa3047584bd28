/*
 * Tests the register of installed games, a comma-separated list of keys shared through several
 * storage places. The tests plant files, set the consent and then build the register, which loads
 * and saves according to the rights it finds at that moment. Later changes of consent count once
 * loadStorageRights is called. On iOS the app group takes the place of the files, and the folder
 * scan feeds the same register.
 */
#include "device/app_group_store.h"
#include "device/application_extension.h"
#include "privacy/advert_consent.h"
#include "runtime/core/strings.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;

class Register : public SdkTest {
protected:
    static File fileIn(Place place) {
        return files().resolve(place, "tarnwold/installedList/installedGames.str");
    }
    static Store& store() { return openStore("tarnwold/installedList"); }

    /// Boots in the EU with these purposes: the third allows writing and the fourth reading.
    void prepareWith(std::string_view purposes) {
        prepare("str_country=str_EU; int_iba=1;");
        AdvertConsent::instance().setPublisherLegitimateInterest(purposes);
    }
};

TEST_F(Register, MergesItsFourPlacesAndWritesTheListBackToThoseThatTakeIt) {
    prepare();
    fileIn(Place::ApplicationStorage).writeText("aaa,bbb,cc");
    fileIn(Place::Documents).writeText("bbb,ddd");
    // The first two bytes announce 65535 bytes of text, far more than follow, so this place yields
    // no keys and is later overwritten with the merged list.
    fileIn(Place::User).write("\xff\xff cut short");
    store().setText("list", "eee,aaa");
    // Set after the files are planted, so that one place can be read but refuses the save.
    files().mayWrite = [](const auto& path) { return !contains(path.string(), "storage/"); };

    StorageInstalledGames games(kKey);
    const std::string merged = "bbb,aaa,ddd,eee,ownkey";
    EXPECT_EQ(games.istalledGames(), merged);
    // Text is stored behind a two-byte length, high byte first: 0x16 is 22, the length of the
    // merged list. The explicit 2 keeps the zero byte, which would otherwise end the literal.
    EXPECT_EQ(fileIn(Place::Documents).read(), std::string("\0\x16", 2) + merged);
    EXPECT_EQ(fileIn(Place::User).readText(), merged);
    EXPECT_EQ(store().text("list"), merged);

    games.installedGamesRemoveThis("aaa");
    EXPECT_EQ(fileIn(Place::User).readText(), "bbb,ddd,eee,ownkey");
}

TEST_F(Register, WithoutTheRightToWriteItOnlyReadsItsOwnStorage) {
    prepareWith("0001");
    fileIn(Place::ApplicationStorage).writeText("aaa");
    fileIn(Place::User).writeText("bbb");
    StorageInstalledGames games(kKey);
    games.installedGamesRemoveThis("aaa");
    EXPECT_EQ(games.istalledGames(), "aaa");
    // Just the two planted files: neither the construction nor the removal has written a new one.
    EXPECT_THAT(filesWith("installedList"), SizeIs(2));
}

TEST_F(Register, ASaveWithoutTheRightToReadKeepsOtherGamesKeysAndLearnsNone) {
    prepareWith("001");
    fileIn(Place::Documents).writeText("aaa,bbb");
    StorageInstalledGames games(kKey);
    EXPECT_EQ(games.istalledGames(), kKey);
    // The own key is added to what the file holds, although the register itself does not reveal
    // the other keys.
    EXPECT_EQ(fileIn(Place::Documents).readText(), "aaa,bbb,ownkey");
    EXPECT_EQ(fileIn(Place::User).readText(), kKey);

    // The right comes too late for the list to be loaded.
    AdvertConsent::instance().setPublisherLegitimateInterest("0011");
    games.loadStorageRights();
    ASSERT_TRUE(games.enabledRead());
    // The register's list is empty after this, yet the file keeps "aaa,bbb", so a save must not
    // simply replace a file with the list in memory.
    games.installedGamesRemoveThis(kKey);
    EXPECT_EQ(games.istalledGames(), "");
    EXPECT_EQ(fileIn(Place::Documents).readText(), "aaa,bbb");
}

TEST_F(Register, OnIosTheAppGroupIsItsOnlyPlace) {
    launchShell({"--device", "ios"});
    // The app group cannot be had until the consent is settled.
    EXPECT_THROW(AppGroup::instance(), std::logic_error);
    settleConsent(kChild);
    fileIn(Place::ApplicationStorage).writeText("unread");
    AppGroup::instance().setKeyValue("installedGames", "aaa,bbb");
    EXPECT_EQ(StorageInstalledGames(kKey).istalledGames(), "bbb,aaa,ownkey");
    EXPECT_THAT(filesWith("installedList"), SizeIs(1));

    prepare(kChild, "ios");
    AppGroup& group = AppGroup::instance();
    EXPECT_EQ(group.getKeyValue("installedGames"), "bbb,aaa,ownkey");
    group.setKeyValue("other", "kept");
    group.RemoveKeyValue("installedGames");
    EXPECT_EQ(group.getKeyValue("installedGames"), std::nullopt);
    EXPECT_EQ(group.getKeyValue("other"), "kept");
    group.RemoveAll();
    EXPECT_EQ(group.getKeyValue("other"), std::nullopt);
}

TEST_F(Register, TheScanAddsTheGamesWhoseFoldersLieBesideOurs) {
    prepareWith("0011");
    for (const char* path : {"apps/com.maker.one/x", "apps/com.maker.two/x", "secret/x"}) {
        files().resolve(Place::User, path).write("");
    }
    const std::string own = setting("application_id");
    const auto scan = [](const std::string& ids, const char* keys) {
        VorKelt::scanInstalledGames(ids, keys);
        return VorKelt::storageInstalledGames()->istalledGames();
    };
    // Ids and keys are paired by position. Nothing is added here because our id comes with a
    // foreign key, nor in the next call, where our key comes with a foreign id.
    EXPECT_EQ(scan(own + ",com.maker.one", "otherkey,one"), "ownkey");
    EXPECT_EQ(scan("not.in.the.path,com.maker.one", "ownkey,one"), "ownkey");
    // Of these pairs only "one" has a folder beside ours. The missing folder, the paths leading
    // elsewhere and the empty id are passed over, and com.maker.two has no key to go with it.
    EXPECT_EQ(scan(own + ",com.maker.gone,../secret,..,,com.maker.one,com.maker.two",
                   "ownkey,gone,path,parent,empty,one"),
              "ownkey,one");

    AdvertConsent::instance().setPublisherLegitimateInterest("001");
    VorKelt::storageInstalledGames()->loadStorageRights();
    // Without the right to read, the scan adds nothing, but "one" from the earlier scan stays.
    EXPECT_EQ(scan(own + ",com.maker.two", "ownkey,two"), "ownkey,one");
}

}  // namespace
}  // namespace qf
