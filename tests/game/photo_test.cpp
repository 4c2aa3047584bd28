/*
 * Checks what the result screen can store: photos, gallery pictures, the wallpaper and the quick
 * save. Picture tests compare the written bytes with scene(), so a control left in the shot fails
 * them, and compare the visible clips before and after. Others vary the photo permission or refuse
 * writes through files().mayWrite. The quick save tests write or damage the saved record and load
 * it back.
 */
#include "device/camera_roll.h"
#include "device/image_extension.h"
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "runtime/time/calendar.h"
#include "support/pictures.h"
#include "support/result_test.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pictures : public ResultTest {
protected:
    static void setPermission(PhotoPermission status) {
        findComponent<FolderImageExtension>()->setAuthorisationStatus(status);
    }

    // Lists the game's direct children in their stacking order, so comparing two lists also
    // catches a clip that came back in the wrong place.
    std::vector<std::string> shownClips() const {
        std::vector<std::string> names;
        for (const auto& child : game().children()) {
            if (child->visible()) names.push_back(child->name());
        }
        return names;
    }
};

TEST_F(Pictures, ThePhotoIsTheSceneAloneAndTheControlsComeBackAsTheyWere) {
    world.system.screenWidth = 2400;
    world.system.screenHeight = 1080;
    for (const Figure who : kFigures) {
        startInEditor(who);
        show();
        closeHouseAdvert();
        ASSERT_TRUE(drive->find("vorkeltMc.banner"));
        // Hidden beforehand so that restoring the controls by simply showing them all would fail
        // the comparison with before.
        drive->get("rateus_btn").setVisible(false);
        const auto before = shownClips();

        drive->tap("pic_btn");
        // The photo is named after the time 200 ms past the tap, kept to 32 bits. A clock at
        // 4294968096 gives 4294968296, and less 4294967296 that is 1000, so the name ends in 1000.
        const auto stamp = (currentTimeMs() + 200) % (1LL << 32);
        EXPECT_THAT(shownClips(), ElementsAre("save_mc"));
        drive->wait(450);

        const std::string photo = pictureBytes("Quillfen " + std::to_string(stamp) + ".jpg");
        // The content is PNG although the name ends in .jpg.
        EXPECT_TRUE(photo.starts_with("\x89PNG"));
        EXPECT_TRUE(samePixels(photo, scene()));
        EXPECT_EQ(shownClips(), before);
        EXPECT_EQ(drive->get<TextField>("wallpaper01.txt1").text(), "PICTURE SAVED!");
        EXPECT_FALSE(drive->canTap("replay_btn"));
        drive->tap("wallpaper01.okBtn");
        EXPECT_TRUE(drive->canTap("replay_btn"));
    }
}

TEST_F(Pictures, AFullDiskIsReportedAndTheNextPhotoWorks) {
    startQuietly(Figure::Boy);
    show();
    for (const bool room : {false, true}) {
        // The first pass refuses every write and the second allows them. The same notice reports
        // both, on frame 2 for the failure and frame 1 for the success.
        files().mayWrite = [room](const auto&) { return room; };
        drive->tap("pic_btn");
        tapWhenReady("wallpaper01.okBtn");
        EXPECT_EQ(drive->get<MovieClip>("wallpaper01").currentFrame(), room ? 1 : 2);
        EXPECT_EQ(pictureNames().size(), room ? 1U : 0U);
    }
}

TEST_F(Pictures, LeavingBeforeTheNoticeStillSavesThePhoto) {
    startQuietly(Figure::Girl);
    show();
    const auto dropped = droppedFailures();
    drive->tap("pic_btn");
    // By 250 ms the picture's own moment, 200 ms after the tap, has passed but the notice has not
    // come up. Leaving now must neither lose the photo nor let the late notice fail or block the
    // next screen.
    drive->wait(250);
    drive->tap("replay_btn");
    drive->wait(500);
    EXPECT_EQ(pictureNames().size(), 1U);
    EXPECT_TRUE(drive->canTap("music_mc"));
    EXPECT_EQ(droppedFailures(), dropped);
}

TEST_F(Pictures, GalleryAndWallpaperShowTheSceneAlone) {
    startQuietly(Figure::Girl, "android");
    show();
    drive->tap("stage.photoPrompt.allow");
    const auto before = shownClips();
    for (const char* button : {"btnSave", "btnWall"}) {
        drive->tap(button);
        drive->waitTicks(6);
    }
    // One picture for two buttons, because btnWall writes wallpaper.png instead of adding to the
    // gallery.
    ASSERT_EQ(pictureNames().size(), 1U);
    EXPECT_TRUE(samePixels(pictureBytes(pictureNames()[0]), scene()));
    EXPECT_TRUE(samePixels(files().resolve(Place::User, "wallpaper.png").read().value(), scene()));
    EXPECT_EQ(shownClips(), before);
}

TEST_F(Pictures, TheHouseAdvertWaitsForTheAnswerAboutPhotos) {
    for (const std::string answer : {"deny", "allow"}) {
        startInEditor(Figure::Girl, {"--device", "android"});
        show();
        // Stands for the focus changes around a system prompt: while the question about photos is
        // open, a return must bring neither the pause panel nor the advert.
        application().setFocused(false);
        application().setFocused(true);
        EXPECT_FALSE(drive->find("stage.leaveui"));
        EXPECT_FALSE(houseAdvertIsUp());

        drive->tap("stage.photoPrompt." + answer);
        EXPECT_FALSE(game().preloaderActive);
        closeHouseAdvert();
        EXPECT_EQ(drive->canTap("pic_btn"), answer == "allow");
    }
}

TEST_F(Pictures, EveryRefusalHidesTheButtonButNotTheHouseAdvert) {
    using enum PhotoPermission;
    startInEditor(Figure::Boy);
    // The game is not restarted between passes, so each status arrives as a change from the one
    // before it.
    for (const PhotoPermission status : {Restricted, Denied, Unknown, ShouldExplain}) {
        SCOPED_TRACE(static_cast<int>(status));
        setPermission(status);
        // A change that is an answer counts on any screen.
        if (status == Denied || status == ShouldExplain) closeHouseAdvert();
        show();
        closeHouseAdvert();
        EXPECT_FALSE(drive->get("pic_btn").visible());
        // Back to the editor, so that the next pass can open the result again.
        drive->tap("btn_mc.back_btn");
        drive->wait(kSettleMs);
    }
}

TEST_F(Pictures, WithoutACameraRollNothingIsAskedOrAdvertised) {
    startInEditor(Figure::Girl, {"--device", "android"});
    // Removed before the result opens. No prompt then stands in the way, so pic_btn can be tapped
    // at once, unlike in the android runs above.
    components().remove(CameraRoll::kComponentName);
    show();
    EXPECT_TRUE(drive->canTap("pic_btn"));
    EXPECT_FALSE(drive->get("btnSave").visible());
}

using QuickSaving = ResultTest;

TEST_F(QuickSaving, TheGirlComesBackAfterARestartAndAFailedSave) {
    startQuietly(Figure::Girl);
    pick(11, 7);
    pick(13, 3);
    drive->tap("wall_btn");
    drive->tap("wall_btn");
    const Image saved = scene();
    drive->tap("btnSave");
    EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextSvd"));

    pick(13, 4);
    // The refused write must leave the earlier save whole: the load after the restart has to bring
    // back item 3, not 4.
    files().mayWrite = [](const auto&) { return false; };
    drive->tap("btnSave");
    EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextErr"));

    startQuietly(Figure::Girl);
    // Makes sure that the match after loading is the work of the load and not of an unchanged
    // start.
    EXPECT_NE(scene(), saved);
    drive->tap("btnLoad");
    EXPECT_EQ(scene(), saved);
}

TEST_F(QuickSaving, OnlyAWholeRecordIsLoaded) {
    startQuietly(Figure::Girl);
    pick(11, 7);
    const CharacterRecord worn = record();
    const File file = files().resolve(Place::ApplicationStorage, "saveFile.svf");
    drive->tap("btnLoad");
    // A whole record has 17 fields and begins with 15. These texts are empty, too short, led by 14
    // and too long, and none may change what the figure wears.
    for (const char* text : {"", "15,1,2", "14,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1",
                             "15,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}) {
        file.writeText(text);
        drive->tap("btnLoad");
        EXPECT_EQ(record(), worn) << text;
    }

    const auto dropped = droppedFailures();
    // The right length and the right first field are enough to be loaded. Fields count from 0 with
    // the 15 included, so 999 lands in record()[2], and the unusable values beside it must raise
    // no failure.
    file.writeText("15,-5,999,x,1,1,1,1,1,2147483647,1,-1,1,1,99,2147483647,-9");
    drive->tap("btnLoad");
    EXPECT_EQ(record()[2], 999);
    EXPECT_EQ(droppedFailures(), dropped);
    EXPECT_THAT(noticesInSight(), IsEmpty());
}

}  // namespace
}  // namespace qf
