/*
 * Exports pictures of a small scene as gallery files and wallpapers and checks the files, the
 * notices and the state of the buttons. open() starts the program for a device, lets the test
 * change that device, builds the scene and hands it to the exporter, whose start() comes last,
 * when its title, lists and buttons are set. tapAndWait() then presses a button and gives the
 * export time to finish. The last test leaves the exporter out and calls drawPrintList() directly.
 */
#include "device/image_extension.h"
#include "game/export/gallery_wallpaper.h"
#include "runtime/core/components.h"
#include "runtime/display/shape.h"
#include "runtime/sound/mixer.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Green differs from the red buttons and the black band, so a button left in a picture shows up.
constexpr Rgb kScene = 0x00ff00;

/// A green scene with two red buttons on it.
class Exporter : public GameTest {
protected:
    void open(
        const std::string& device, const std::function<void()>& prepare = [] {}) {
        launch({"--device", device});
        findComponent<FolderImageExtension>()->setAuthorisationStatus(PhotoPermission::Authorised);
        // Runs after the permission is granted, so a test can withdraw it, and before start(), so
        // the exporter meets the changed device.
        prepare();
        auto& scene = stage().add<Sprite>("root");
        scene.add<Fill>("", kStageRect, kScene, 1);
        auto& gallery = scene.add<Sprite>("gallery");
        gallery.add<Fill>("", Rect{0, 0, 100, 100}, 0xff0000, 1);
        auto& wall = scene.add<Sprite>("wall");
        wall.add<Fill>("", Rect{100, 0, 100, 100}, 0xff0000, 1);

        auto& exporter = GalleryWallpaper::instance();
        exporter.e_gameTitle("Quillfen");
        exporter.e_printMcArr({&scene});
        exporter.e_hideMcArr({&gallery, &wall});
        exporter.e_btnGallary(gallery);
        exporter.e_btnWallpaper(wall);
        exporter.start(findComponent<WallpaperManager>());
    }

    void tapAndWait(const std::string& button) {
        drive->tap("root." + button);
        drive->waitTicks(6);
    }
};

TEST_F(Exporter, DesktopFilesAreNumberedAcrossRuns) {
    for (int run = 0; run < 2; ++run) {
        open("desktop");
        tapAndWait("gallery");
    }
    // The second run must take account of the first run's file and use the next number.
    EXPECT_THAT(pictureNames(), ElementsAre("Quillfen_1.jpg", "Quillfen_2.jpg"));
    EXPECT_TRUE(pictureBytes("Quillfen_2.jpg").starts_with("\xff\xd8"));
    EXPECT_THAT(noticesInSight(), IsEmpty());
    EXPECT_TRUE(drive->canTap("root.gallery"));
    EXPECT_FALSE(drive->get("root.wall").visible());
}

TEST_F(Exporter, AWideScreenGetsTheSceneAndABlackBand) {
    world.system.screenWidth = 800;
    world.system.screenHeight = 384;
    open("android");
    // The scene fills 640 of the 800 columns and the 160 on the right stay black.
    Image expected(800, 384, 0);
    expected.draw(*std::make_shared<Fill>(Rect{0, 0, 640, 384}, kScene, 1));

    tapAndWait("gallery");
    ASSERT_EQ(pictureNames().size(), 1U);
    EXPECT_TRUE(samePixels(pictureBytes(pictureNames()[0]), expected));
    EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextAlb"));

    tapAndWait("wall");
    EXPECT_TRUE(samePixels(*files().resolve(Place::User, "wallpaper.png").read(), expected));
    // The gallery's notice must be gone by now, since exactly one may be in sight.
    EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextWp"));
    EXPECT_EQ(mixer().timesStarted("Sfx_alarm"), 2);

    drive->wait(2000);
    EXPECT_THAT(noticesInSight(), IsEmpty());
}

TEST_F(Exporter, EveryFailureEndsWithTheErrorNotice) {
    const auto fillDisk = [] { files().mayWrite = [](const auto&) { return false; }; };
    const auto refuse = [] {
        findComponent<FolderImageExtension>()->setAuthorisationStatus(PhotoPermission::Denied);
    };
    const auto uninstall = [] { components().remove(ApplicationDescriptor::kComponentName); };
    const std::vector<std::tuple<std::string, std::string, std::function<void()>>> cases{
        {"desktop", "gallery", fillDisk}, {"ios", "gallery", fillDisk},
        {"ios", "gallery", refuse},       {"android", "wall", fillDisk},
        {"android", "wall", uninstall},
    };
    for (const auto& [device, button, prepare] : cases) {
        SCOPED_TRACE(device + " " + button);
        open(device, prepare);
        tapAndWait(button);
        EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextErr"));
        EXPECT_THAT(pictureNames(), IsEmpty());
        EXPECT_FALSE(files().resolve(Place::User, "wallpaper.png").exists());
        EXPECT_TRUE(drive->canTap("root." + button));
    }
}

TEST_F(Exporter, GivesUpOnASilentCameraRoll) {
    struct SilentRoll : CameraRoll {
        // Takes the picture and never answers, so only the exporter's own time limit can end the
        // wait.
        void addBitmapData(const Image&) override {}
    };
    open("ios", [] { provideComponent(std::make_shared<SilentRoll>()); });
    drive->tap("root.gallery");
    // The button is still blocked after 103 ticks and free after the next.
    drive->waitTicks(4 + 99);
    EXPECT_FALSE(drive->canTap("root.gallery"));
    drive->waitTicks(1);
    EXPECT_TRUE(drive->canTap("root.gallery"));

    // An answer that comes after the limit must not replace the error notice.
    findComponent<CameraRoll>()->dispatchEvent(CameraRoll::COMPLETE);
    EXPECT_THAT(noticesInSight(), ElementsAre("mcAnimTextErr"));
}

TEST_F(Exporter, HidesButtonsThatTheDeviceCannotServe) {
    open("ios", [] { components().remove(CameraRoll::kComponentName); });
    EXPECT_FALSE(drive->get("root.gallery").visible());
    EXPECT_FALSE(drive->get("root.wall").visible());
}

TEST_F(Exporter, ParametersHoldForTheNextObjectAndMostlyForWallpapers) {
    launch();
    const auto red = std::make_shared<Fill>(Rect{0, 0, 10, 10}, 0xff0000, 1);
    const auto blue = std::make_shared<Fill>(Rect{0, 0, 10, 10}, 0x0000ff, 1);
    const auto shoot = [&](bool alsoInGallery, ShotMode mode) {
        // Doubled and moved to (100, 50), the red square of 10 ends at (120, 70), so (118, 68) is
        // red only when both the scale and the place apply. Blue comes after it and stays at the
        // origin, which makes (5, 5) blue.
        return drawPrintList({PrintParameters{200, 100, 50, alsoInGallery}, red.get(), blue.get()},
                             mode, kStageWidth, kStageHeight);
    };
    EXPECT_EQ(shoot(false, ShotMode::Wallpaper).pixel(118, 68), 0xff0000U);
    EXPECT_EQ(shoot(true, ShotMode::Gallery).pixel(118, 68), 0xff0000U);
    EXPECT_EQ(shoot(true, ShotMode::Gallery).pixel(5, 5), 0x0000ffU);
    // Without the flag the gallery ignores the parameters, and red stays at the origin as well.
    EXPECT_EQ(shoot(false, ShotMode::Gallery).pixel(118, 68), 0U);
}

}  // namespace
}  // namespace qf
