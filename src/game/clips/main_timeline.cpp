/*
 * Describes the game's screens as one timeline by registering, for ranges of the main clip's
 * frames, functions that make the clips shown there. A clip is built when its range is entered,
 * and one that spans several frames keeps its state while the timeline stays inside that range.
 * Clips placed later lie in front, so the scenes come before the editor's panels and the dialogs
 * come last. The names given here are how other code finds the clips.
 */
#include "game/clips/main_timeline.h"

#include "game/clips/button_bars.h"
#include "game/clips/captions.h"
#include "game/clips/category_panel.h"
#include "game/clips/corner_clips.h"
#include "game/clips/figure_clip.h"
#include "game/clips/input_blocker.h"
#include "game/clips/portraits.h"
#include "game/clips/preloader_content.h"
#include "game/clips/reset_dialog.h"
#include "game/clips/slot_dialog.h"
#include "game/clips/title_intro.h"
#include "game/dialogs/save_result_box.h"
#include "game/main_clip.h"
#include "game/rating/rate_us_btn.h"
#include "runtime/display/stage.h"
#include "sdk/banner/banner_slot.h"

namespace qf {
namespace {

/// Makes a `T` from these arguments whenever its frames are entered. References go by `std::ref`.
template <class T, class... Args>
MovieClip::Maker making(Args... args) {
    // The arguments are captured by copy, so they are still there when the clip is made long after
    // this call, and again on a later entry.
    return [=] { return std::make_shared<T>(args...); };
}

std::shared_ptr<Shape> patternBackdrop() {
    return std::make_shared<Shape>(Drawing::file("screens/choice.svg"));
}

void layOutStartUp(MainClip& main) {
    main.place(kStartUp, kStartUp, "", patternBackdrop);
    main.place(kStartUp, kStartUp, "bar_content", making<PreloaderContent>());
}

void layOutMenu(MainClip& main) {
    const auto place = [&](std::string_view name, MovieClip::Maker make) {
        main.place(kMenu, kMenu, name, std::move(make));
    };
    place("bg_mc", making<MenuBackdrop>());
    place("bt_mc", [&main] {
        auto title = std::make_shared<Sprite>();
        title->add<Shape>("", Drawing::file("screens/title.svg"));
        title->add<TitleIntroClip>("intro", main);
        title->setPosition(kStageWidth / 2.0, Menu::kTitleStartY);
        return title;
    });
    place("btn_mc", [&main] {
        auto buttons = std::make_shared<TitleButtonBar>(main);
        buttons->setPosition(kStageWidth / 2.0, 596);
        // The bar starts out transparent and stays unseen until its alpha is raised.
        buttons->setAlpha(0);
        return buttons;
    });
    // An empty clip that has only a name and a lifetime: it exists while the menu is on.
    place("detectMcC", making<Sprite>());
}

void layOutChoice(MainClip& main) {
    main.place(kChoice, kChoice, "", patternBackdrop);
    main.place(kChoice, kChoice, "heading", [] {
        constexpr Rect kBanner{300, 26, 680, 88};
        auto heading = std::make_shared<Sprite>();
        heading->add<Shape>("", ui::plate(kBanner, ui::kCream, 44));
        heading->add<CaptionClip>("", captions::kChooseLevel, Rect{330, 34, 620, 72}, 40);
        return heading;
    });
    main.place(kChoice, kChoice, "char1", making<CharacterButton>(Figure::Girl));
    main.place(kChoice, kChoice, "char2", making<CharacterButton>(Figure::Boy));
}

/// `save_mc`, the backdrop with the live figure, which lasts from the face page to the result.
void layOutScene(MainClip& main, Figure figure) {
    const FigureScreens& screens = screensOf(figure);
    // The maker runs after this function has returned, so it holds the figure by value, while main
    // and the screens must outlive the timeline.
    main.place(screens.facePage, screens.result, "save_mc", [&main, &screens, figure] {
        auto scene = std::make_shared<Sprite>();
        scene->setPosition(screens.origin);
        // Cancels the scene's offset: with an origin of (100, 50) the backdrop sits at (-100,
        // -50), so its corner falls on the stage's corner.
        scene->add<BackdropClip>("p14").setPosition(-screens.origin.x, -screens.origin.y);
        // The ear holder calls this function whenever it enters a frame, so it gets the current
        // ear_frame and not the value from when the scene was built.
        auto& person =
            scene->add<FigureClip>("person_mc", figure, [&main] { return main.ear_frame; });
        // The figure starts at the clothes page's placement, although the scene first appears on
        // the face page.
        const Placement& start = editorPageAt(screens.clothesPage)->placement;
        person.setPosition(start.x, start.y);
        return scene;
    });
}

void layOutEditorPage(MainClip& main, const EditorPage& page) {
    main.place(page.frame, page.frame, page.panel,
               making<CategoryPanel>(std::ref(main), std::ref(page)));
    main.place(page.frame, page.frame, "bar_mc",
               making<EditorActionBar>(std::ref(main), std::ref(page)));
    main.place(page.frame, page.frame, page.marker, making<Sprite>());
}

void layOutQuickSave(MainClip& main) {
    main.place(kGirlFacePage, kGirlFacePage, "btnSave",
               making<ui::IconButton>(Rect{100, 16, 72, 74}, ui::kWhite, "quick-save"));
    main.place(kGirlFacePage, kGirlFacePage, "btnLoad",
               making<ui::IconButton>(Rect{184, 16, 72, 74}, ui::kWhite, "quick-load"));
}

void layOutResult(MainClip& main, Figure figure) {
    const Screen frame = screensOf(figure).result;
    main.place(frame, frame, "btn_mc", making<ResultButtonBar>(std::ref(main)));
    main.place(frame, frame, "vorkeltMc", [] {
        auto slot = std::make_shared<Vorkelt>(300, 240);
        slot->setPosition(968, 14);
        return slot;
    });
    main.place(frame, frame, "pic_btn",
               making<ui::IconButton>(Rect{1080, 590, 184, 164}, ui::kPink, "camera"));
    // Only the girl's result has these two buttons, so code that looks them up must allow for
    // their absence on the boy's.
    if (figure == Figure::Girl) {
        main.place(frame, frame, "btnSave",
                   making<ui::IconButton>(Rect{1176, 492, 88, 88}, ui::kSky, "gallery"));
        main.place(frame, frame, "btnWall",
                   making<ui::IconButton>(Rect{1080, 492, 88, 88}, ui::kSky, "wallpaper"));
    }
    main.place(frame, frame, "detect2Mc", making<Sprite>());
}

void layOutCorners(MainClip& main) {
    // One button lasts from the menu onwards, so its frame, and with it the icon, survives a
    // change of screen.
    main.place(kMenu, kRouter, "music_mc", making<MusicButton>());
    for (const Screen frame : {kMenu, kGirlResult, kBoyResult}) {
        main.place(frame, frame, "rateus_btn", [&main] {
            return std::make_shared<RateUsBtn>(Rect{16, 100, 72, 74}, main.rating.rateBox());
        });
    }
    // The two screens have separate hosts, and the language host fetches the shared chooser when
    // its own screen appears.
    for (const Screen frame : {kMenu, kChoice}) {
        main.place(frame, frame, "privacy_mc", making<PrivacyButtonHost>());
        main.place(frame, frame, "language_mc", making<LanguageChooserHost>());
    }
}

void layOutDialogs(MainClip& main) {
    for (const EditorPage& page : editorPages()) {
        main.place(page.frame, page.frame, "zc_mc",
                   making<ResetDialogHolder>(std::ref(main), std::ref(page)));
    }
    for (const Screen frame : {kGirlResult, kBoyResult}) {
        main.place(frame, frame, "wallpaper01", making<SaveResultBox>());
    }
    // The thumbnails are drawn at the menu and shown in the editor, so these last for the run.
    for (const Figure figure : kFigures) {
        main.place(kMenu, kRouter, screensOf(figure).slotDialog, making<SlotDialog>(figure));
    }
    main.place(kMenu, kRouter, "over_btn", making<OverwritePrompt>());
    main.place(kMenu, kRouter, "save_play", making<InputBlockerClip>(std::ref(main)));
    // Placed last, the blocker covers the whole stage in front of everything else, so presses do
    // not reach the clips below while it is visible. InputBlockerClip looks it up by this name.
    main.place(kMenu, kRouter, "hide_mc", [] {
        auto blocker = std::make_shared<Sprite>();
        blocker->add<Fill>("", kStageRect);
        return blocker;
    });
}

}  // namespace

void layOutMainTimeline(MainClip& main) {
    layOutStartUp(main);
    layOutMenu(main);
    layOutChoice(main);
    for (const Figure figure : kFigures) layOutScene(main, figure);
    for (const EditorPage& page : editorPages()) layOutEditorPage(main, page);
    layOutQuickSave(main);
    for (const Figure figure : kFigures) layOutResult(main, figure);
    // The corners follow the screens so that their buttons lie on top, and the dialogs follow the
    // corners so that they can cover those as well.
    layOutCorners(main);
    layOutDialogs(main);
}

}  // namespace qf
