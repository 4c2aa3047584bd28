/*
 * Prepares an editor page when its frame is entered, and shows a character's record on the figure,
 * the backdrop and the thumbnails. Entry hides buttons at once but leaves the panel's set-up to a
 * deferred call. Actions that change a character write the record first and then call a display
 * method, which reads everything from it.
 */
#include "game/editor/editor.h"

#include "game/clips/figure_clip.h"
#include "game/main_clip.h"

namespace qf {
namespace {

/// Long enough for the face page's set-up to have applied a loaded slot.
constexpr double kHopDelayMs = 100;
constexpr double kBoyBlockerMs = 1000;

}  // namespace

void Editor::enterGame(const EditorPage& page) {
    Navigation& navigation = main_.navigation;
    main_.strips.enterPage(page);
    if (!page.isFacePage()) {
        if (page.figure == Figure::Boy) navigation.hide({"saveMC1", "over_btn", "hide_mc"});
        // The deferred call keeps a reference to the page, so the page must outlive this method.
        navigation.doLater(page.marker, {this, [this, &page] { initB(page); }});
        return;
    }
    navigation.hide({"saveMC1", "saveMC2", "over_btn", "hide_mc"});
    if (page.figure == Figure::Boy) {
        // Hidden with the others just above, the clip is brought back for the boy alone, until
        // hide_func takes it away after 1000 ms.
        main_.child("hide_mc").setVisible(true);
        setTimeout(kBoyBlockerMs, {this, &Editor::hide_func});
    } else {
        main_.quickSave.enterPage();
    }
    navigation.doLater(page.marker, {this, [this, &page] { initA(page); }});
    setTimeout(kHopDelayMs, {&navigation, &Navigation::allfor});
}

void Editor::initA(const EditorPage& page) {
    initB(page);
    if (!main_.slots.applyChosenSlot(page.figure)) displayPerson(page.figure);
    main_.rating.restartTimer();
}

void Editor::initB(const EditorPage& page) {
    main_.navigation.sfFun(page.placement);
    main_.panel().gotoAndStop(page.openingTab);
}

void Editor::hide_func() {
    main_.navigation.hide({"hide_mc"});
}

void Editor::displayPerson(Figure figure) const {
    main_.sounds.play(Tan1_snd);
    display2Person2(figure);
}

void Editor::display2Person2(Figure figure) const {
    const CharacterRecord& record = main_.character(figure).personArray;
    main_.liveFigure().show(record);
    main_.backdrop().gotoAndStop(record[kBackdropEntry]);
    main_.picking.markWornItems();
}

void Editor::wallGame() {
    const Figure figure = main_.page().figure;
    const MovieClip& backdrop = main_.backdrop();
    // Taking the remainder before adding 1 keeps the frame in range: of 5 frames, 3 leads to 4 and
    // 5 leads to 1.
    main_.character(figure).personArray[kBackdropEntry] =
        backdrop.currentFrame() % backdrop.totalFrames() + 1;
    displayPerson(figure);
}

void Editor::resetGame() {
    main_.sounds.play(click1_snd);
    auto& holder = main_.child<MovieClip>("zc_mc");
    // Starts only from rest on frame 1, so a further press while the holder is on a later frame
    // does not restart it.
    if (holder.currentFrame() == 1) holder.gotoAndPlay(2);
}

void Editor::clear_part(const EditorPage& page) {
    Character& character = main_.character(page.figure);
    for (const int entry : page.resetEntries) {
        // 0 stands for no item, the same value that picking writes when a worn item is taken off.
        character.personArray[entry] = 0;
        // Looks the colour up with find so that a part without an entry does not gain one; an
        // existing entry stays and loses only its colour.
        if (const auto colour = character.colours.find(entry); colour != character.colours.end()) {
            colour->second.get_color.reset();
        }
    }
    // Undoes turning and scaling; the position is not touched here.
    for (const std::string_view name : page.straightened) {
        Sprite& part = main_.liveFigure().child(name);
        part.setRotation(0);
        part.setScale(1);
    }
    main_.slots.clearLoadedColours(page.figure, page.resetEntries);
    displayPerson(page.figure);
}

}  // namespace qf
