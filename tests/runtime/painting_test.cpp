/*
 * Draws display trees and checks the pixels by two routes. present() lets the renderer patch the
 * window image where something changed, while colorAt() reads a screenshot from the drive. Tests
 * of the first route compare a patched window with a full repaint, or look at the damage region
 * itself; those of the second probe single pixels against the white stage. The window must be kept
 * between calls of present(), because pixels outside the damage are left over from the previous
 * one.
 */
#include <fstream>
#include <random>

#include "runtime/core/components.h"
#include "runtime/display/shape.h"
#include "runtime/io/files.h"
#include "runtime/qt/raster_cache.h"
#include "runtime/qt/renderer.h"
#include "runtime/text/text_field.h"
#include "support/game_test.h"

namespace qf {
namespace {

constexpr Rgb kRed = 0xff0000;
constexpr Rgb kBlue = 0x0000ff;
constexpr Rgb kWhite = 0xffffff;

// The circle with its stroke reaches 55.5 from the centre, inside the 60 that the bounds allow, so
// nothing is cut off.
Drawing disc(Rgb color) {
    return Drawing::markup({-60, -60, 120, 120},
                           R"(<circle r="55" stroke="#000" fill=")" + svgColor(color) + "\"/>");
}

/// The most that any channel of any pixel differs.
int differenceOf(const QImage& a, const QImage& b) {
    // Both images must have the same size and format: the loop runs over the bytes of the first
    // and reads the second at the same offsets.
    int most = 0;
    if (a == b) return most;
    const uchar* left = a.constBits();
    const uchar* right = b.constBits();
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
        most = std::max(most, std::abs(left[i] - right[i]));
    }
    return most;
}

class Painting : public RuntimeTest {
protected:
    // This fill is the white that the probes expect wherever nothing else is drawn.
    Painting() { stage().add<Fill>("", kStageRect, kWhite, 1); }

    /// Brings the window up to date as the host does, and gives what had to be painted.
    QRegion present() {
        QRegion damage = renderer.prepare(window.size());
        if (damage.isEmpty()) return damage;
        renderer.paint(window, damage);
        return damage;
    }

    // The square covers 100 to 200 of the stage both ways, which the probes and damage rectangles
    // below build on.
    Sprite& addSquare() {
        auto& square = stage().add<Sprite>("square");
        square.add<Fill>("", Rect{0, 0, 100, 100}, kRed, 1);
        square.setPosition(100, 100);
        return square;
    }

    Rgb colorAt(int x, int y) const { return drive->screenshot().pixel(x, y); }

    Renderer renderer;
    // The odd size gives a fractional scale, different across and down, so edges fall between
    // pixels.
    QImage window{501, 333, QImage::Format_RGB32};
};

// Applies 600 random changes to six clips and demands after each that the patched window equals
// one painted from nothing. The seed is fixed and mt19937 is fully specified, so a failing step
// number comes back on the next run.
TEST_F(Painting, PaintingOnlyTheChangesEqualsAFullRepaint) {
    std::mt19937 dice(1);
    const auto upTo = [&](int bound) { return static_cast<int>(dice() % bound); };
    const auto color = [&] { return static_cast<Rgb>(upTo(0x1000000)); };
    // The list shares ownership, so a clip that "remove" took off its parent lives on and a later
    // "reset" or "nest" can bring it back.
    std::vector<std::shared_ptr<Sprite>> clips;
    for (int i = 0; i < 6; ++i) {
        auto& clip = *clips.emplace_back(std::make_shared<Sprite>());
        // Fractional edges and 0.8 alpha make pixels depend on what lies beneath, so a missed or
        // doubled repaint shows.
        clip.add<Fill>("fill", Rect{-30.3, -80, 150, 70.6}, color(), 0.8);
        clip.add<Shape>("shape", disc(color()));
        clip.add<Bitmap>("bitmap", Image(40, 30, color()));
        clip.add<TextField>("text", Rect{0, 20, 200, 60}, TextFormat{.size = 40}).setText("Hej");
    }
    const auto scatter = [&](Sprite& c) {
        // A clip without a parent counts as nested too. Nested clips stay within 67 units of their
        // host's origin, while those on the stage spread over 1333 by 800 and may hang over its
        // edge.
        const bool nested = c.parent() != &stage();
        c.setPosition(upTo(nested ? 200 : 4000) / 3.0, upTo(nested ? 200 : 2400) / 3.0);
    };
    // Undoes the changes that could leave a clip unseen for good, such as zero alpha or a lost
    // parent. Scale, rotation, mask and flattening are kept, so they pile up with later changes.
    // It is listed twice below to come up twice as often. The clip must join the stage before
    // scatter() looks at its parent.
    const auto reset = [&](Sprite& c) {
        stage().addChild(c.shared_from_this());
        c.setVisible(true);
        c.setAlpha(1);
        c.setFilters({});
        c.setColorTransform({});
        c.setRestingScale({});
        scatter(c);
    };
    const auto nest = [&](Sprite& c) {
        Sprite& host = *clips[upTo(6)];
        // Putting a clip inside its own descendant would close the tree into a loop.
        if (c.contains(host)) return;
        // Index 0 to 4 always exists, because a host keeps its own four children; the nested clip
        // may land between them.
        host.addChildAt(c.shared_from_this(), upTo(5));
        scatter(c);
    };
    const std::vector<std::pair<const char*, std::function<void(Sprite&)>>> changes{
        {"reset", reset},
        {"reset", reset},
        {"move", scatter},
        {"nest", nest},
        {"nudge", [&](Sprite& c) { c.setX(c.x() + 1.3); }},
        {"scale", [&](Sprite& c) { c.setScaleX(upTo(9) / 2.0 - 2); }},
        {"turn", [&](Sprite& c) { c.setRotation(upTo(3) * 33); }},
        {"stretch",
         [&](Sprite& c) {
             // A resting scale that differs from the clip's real scale makes the renderer stretch
             // a raster, which is why the comparison below allows a small difference.
             c.setRestingScale(Point{1.2, 1.2});
         }},
        {"fade", [&](Sprite& c) { c.setAlpha(upTo(4) / 3.0); }},
        {"hide", [&](Sprite& c) { c.setVisible(!c.visible()); }},
        {"remove", [&](Sprite& c) { c.removeFromParent(); }},
        {"reorder", [&](Sprite& c) { c.addChild(c.children().front()); }},
        {"mask",
         [&](Sprite& c) {
             // The mask is 90 to 289 wide, with square corners or corners of radius 20.
             c.setMask({{-50, -70, 90.0 + upTo(200), 150}, 20.0 * upTo(2)});
         }},
        {"tint", [&](Sprite& c) { c.setColorTransform(ColorTransform::solid(color())); }},
        {"filter",
         [&](Sprite& c) { c.setFilters({{.color = color(), .distance = 9.0 * upTo(3)}}); }},
        {"flatten", [&](Sprite& c) { c.setFlattened(!c.flattened()); }},
        {"fill", [&](Sprite& c) { c.child<Fill>("fill").setColor(color(), upTo(3) / 2.0); }},
        {"drawing", [&](Sprite& c) { c.child<Shape>("shape").setDrawing(disc(color())); }},
        {"picture",
         [&](Sprite& c) {
             c.child<Bitmap>("bitmap").setImage({40, 30, color()});
         }},
        {"text", [&](Sprite& c) { c.child<TextField>("text").setText(std::to_string(dice())); }},
        {"format", [&](Sprite& c) { c.child<TextField>("text").setFormat({.color = color()}); }},
    };
    for (const auto& clip : clips) reset(*clip);
    for (int step = 0; step < 600; ++step) {
        const auto& [what, change] = changes[upTo(static_cast<int>(changes.size()))];
        change(*clips[upTo(6)]);
        present();
        // The patched result is copied first, since the full repaint goes into the same window.
        // That repaint is also the base for the next step, so errors cannot add up unseen.
        const QImage patched = window.copy();
        // Forgetting alone would repaint from the cached rasters, and a wrong raster would then
        // look the same in both images.
        components().remove(RasterCache::kComponentName);
        renderer.forget();
        present();
        // Stretched rasters are sampled a hair differently from one clip to another.
        const bool stretched =
            std::ranges::any_of(clips, [](auto& c) { return c->restingScale().has_value(); });
        ASSERT_LE(differenceOf(patched, window), stretched ? 8 : 0)
            << "step " << step << ": " << what;
    }
}

TEST_F(Painting, TidyingUpAtRestChangesNoPixelAndMakesWhatWillBeRevealed) {
    // Large enough to be painted in bands, and to free whole pages.
    window = QImage(1920, 1080, QImage::Format_RGB32);
    std::vector<Shape*> discs;
    for (const Rgb color : {kRed, kBlue, Rgb{0x00ff00}, Rgb{0xffff00}}) {
        const auto place = static_cast<double>(discs.size());
        discs.push_back(&stage().add<Shape>("", disc(color), Point{300 + 200 * place, 400}));
        // Scales 3 to 6 give every disc a raster of its own size.
        discs.back()->setScale(3 + place);
    }
    discs[3]->setVisible(false);
    // Tells the renderer in advance that the hidden disc is going to be shown, so its raster can
    // be made while the screen rests.
    addSquare().setRevealed(*discs[3]);
    present();
    // Leaves a raster behind that nothing on the stage uses any more.
    discs[0]->removeFromParent();
    present();
    // Two idle seconds give the tidying its time; the empty damage afterwards shows that it asked
    // for no repaint.
    drive->wait(2000);
    EXPECT_TRUE(present().isEmpty());

    discs[3]->setVisible(true);
    // The scale must be that of the 1920 by 1080 window, or the scene would ask for rasters of
    // another size than those kept.
    const Scene scene(stage(), Matrix::placing({}, 1.5, 1080.0 / kStageHeight), window.rect());
    for (const Layer& layer : scene.layers()) {
        // A layer without a recipe needs no raster. The others, the disc just revealed among them,
        // must be in the cache before anything is painted.
        EXPECT_TRUE(!layer.recipe || sharedComponent<RasterCache>().find(layer.picture.value()));
    }
    // Paints the whole window twice, first from the rasters that survived the tidying and then
    // from new ones, to show that the kept ones are still intact.
    renderer.forget();
    present();
    const QImage fromKeptRasters = window.copy();
    components().remove(RasterCache::kComponentName);
    renderer.forget();
    present();
    EXPECT_EQ(differenceOf(fromKeptRasters, window), 0);
}

TEST_F(Painting, AStillScreenPaintsNothingAndAMoveOnlyItsSurroundings) {
    Sprite& square = addSquare();
    Sprite& hidden = addSquare();
    hidden.setVisible(false);
    EXPECT_EQ(present(), QRegion(window.rect()));

    drive->wait(500);
    hidden.setX(300);
    // Damage is worked out from what was last presented, not from the setter calls, so a move
    // there and back cancels out, as does moving a hidden sprite.
    square.setX(500);
    square.setX(100);
    EXPECT_TRUE(present().isEmpty());

    square.setX(110);
    // The old and new places together span 100 to 210 across. At 501 / 1280 that is 39.1 to 82.2,
    // rounded outwards to 39 and 83, hence 44 wide.
    EXPECT_EQ(present().boundingRect(), QRect(39, 43, 44, 44));

    window = window.scaled(640, 384);
    EXPECT_EQ(present(), QRegion(window.rect()));
}

// A black cover lies over an equal white fill, and each change lets a little white through. If the
// white fill were skipped as hidden, the probed pixel would stay at the black that the picture
// starts with.
TEST_F(Painting, OnlyAWhollyOpaqueCoverHidesWhatLiesBehindIt) {
    const std::vector<std::function<void(Fill&)>> waysToShowThrough{
        [](Fill& cover) { cover.setColor(0, 0.5); }, [](Fill& cover) { cover.setAlpha(0.5); },
        [](Fill& cover) { cover.setX(0.75); }, [](Fill& cover) { cover.setRotation(-1); },
        [](Fill& cover) {
            cover.setMask({{1, 0, 99, 99}});
        }};
    for (const auto& change : waysToShowThrough) {
        Sprite scene;
        scene.add<Fill>("", Rect{0, 0, 99, 99}, 0xffffff, 1.0);
        change(scene.add<Fill>("", Rect{0, 0, 99, 99}, 0, 1.0));
        Image picture(50, 50, 0);
        picture.draw(scene);
        EXPECT_NE(picture.pixel(0, 49), 0);
    }
}

TEST_F(Painting, MasksTintsAndFiltersGiveTheirColours) {
    struct Case {
        const char* what;
        void (*apply)(Sprite&);
        QPoint probe;
        Rgb expected;
    };
    // The huge strength turns the soft blur into a solid band, so a probe near the edge gives pure
    // blue.
    static constexpr Filter kGlow{.color = kBlue, .blurX = 20, .blurY = 20, .strength = 255};
    // Takes a pointer to the flag, so that one helper serves both the inner and the knockout glow.
    static constexpr auto kGlowWith = [](Sprite& s, bool Filter::*flag) {
        Filter filter = kGlow;
        filter.*flag = true;
        s.setFilters({filter});
    };
    const Case cases[] = {
        {"in the mask",
         [](Sprite& s) {
             // The mask is in the square's own coordinates and ends at 150 on the stage: pixel 149
             // is the last one inside and 150 the first outside.
             s.setMask({{0, 0, 50, 50}});
         },
         {149, 149},
         kRed},
        {"past the mask",
         [](Sprite& s) {
             s.setMask({{0, 0, 50, 50}});
         },
         {150, 149},
         kWhite},
        {"round corner",
         [](Sprite& s) {
             // The probe is 3 units in from the corner, about 38 from the centre of the arc and so
             // outside its radius of 30.
             s.setMask({{0, 0, 99, 99}, 30});
         },
         {103, 103},
         kWhite},
        {"tint",
         [](Sprite& s) { s.setColorTransform(ColorTransform::solid(0x123456)); },
         {150, 150},
         0x123456},
        {"alpha", [](Sprite& s) { s.setAlpha(0.5); }, {150, 150}, 0xff8080},
        {"glow", [](Sprite& s) { s.setFilters({kGlow}); }, {95, 150}, kBlue},
        {"past the glow", [](Sprite& s) { s.setFilters({kGlow}); }, {88, 150}, kWhite},
        {"under the glow", [](Sprite& s) { s.setFilters({kGlow}); }, {102, 150}, kRed},
        {"inner glow", [](Sprite& s) { kGlowWith(s, &Filter::inner); }, {102, 150}, kBlue},
        {"knockout", [](Sprite& s) { kGlowWith(s, &Filter::knockout); }, {150, 150}, kWhite},
        {"shadow", [](Sprite& s) { s.setFilters({{.distance = 40, .angle = 90}}); }, {150, 230}, 0},
        {"absurd scale",
         [](Sprite& s) { s.setFilters({kGlow}), s.setScale(1e12); },
         {900, 700},
         kRed},
    };
    for (const auto& [what, apply, probe, expected] : cases) {
        Sprite& square = addSquare();
        apply(square);
        // Comparing the colours as text makes a failure print them in readable form.
        EXPECT_EQ(svgColor(colorAt(probe.x(), probe.y())), svgColor(expected)) << what;
        square.removeFromParent();
    }
}

TEST_F(Painting, ALayerShowsAloneAndOnlyItsColourGroupIsTinted) {
    std::ofstream(dataDir / "art.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 30">
        <g id="other"><rect x="60" width="30" height="30"/></g>
        <g id="hat"><g class="c1"><rect width="60" height="30" fill="#00ff00"/></g>
                    <rect x="30" width="30" height="30" fill="#ff0000"/></g></svg>)";
    // Drawings are looked up from the art folder, so a file in the data directory needs a relative
    // path.
    const std::string path = relative(dataDir / "art.svg", assetsDir() / "art");
    auto& hat = stage().add<Shape>("hat", Drawing::layer(path, "hat"));
    Sprite colorLayer;
    // The colour layer is not on the stage; only its colour transform matters, and it reaches the
    // "c1" group alone.
    hat.setColorLayer(colorLayer);
    EXPECT_EQ(hat.bounds(), Rect(0, 0, 60, 30));
    EXPECT_EQ(colorAt(15, 15), 0x00ff00U);
    colorLayer.setColorTransform(ColorTransform::solid(kBlue));
    // The probes hit the tinted group, the red part of the same layer beside it, and the place of
    // the "other" layer, which must stay empty.
    EXPECT_THAT((std::array{colorAt(15, 15), colorAt(45, 15), colorAt(75, 15)}),
                testing::ElementsAre(kBlue, kRed, kWhite));
}

TEST_F(Painting, AMissingDrawingIsLoggedAndShowsNothing) {
    const Image before = drive->screenshot();
    stage().add<Shape>("", Drawing::file("no/such.svg"));
    EXPECT_TRUE(drive->screenshot() == before);
    EXPECT_TRUE(logged("no/such.svg"));
}

TEST_F(Painting, PicturesSurviveEncodingAndBadOnesAreRefused) {
    const Image blank(64, 32, kBlue);
    Image picture = blank;
    // The square's own position of 100, 100 plays no part here: the matrix alone puts its left
    // edge at 32. The copy must also leave the blank picture untouched.
    picture.draw(addSquare(), Matrix::placing({32, 0}, 1, 1));
    EXPECT_EQ(blank.pixel(48, 16), kBlue);
    EXPECT_EQ(picture.pixel(48, 16), kRed);
    EXPECT_TRUE(Image::decode(picture.encodePng()) == picture);
    EXPECT_EQ(Image::decode(picture.encodePng()).value().packed().pixel(48, 16), kRed);
    // JPEG is lossy, so this only asks for a red of at least 0xf0, well away from the border at
    // 32.
    EXPECT_GT(Image::decode(picture.encodeJpeg(90)).value().pixel(56, 16), 0xf00000U);

    // Nothing at all, another format, a PNG cut short, and a well-formed one that is too wide at
    // 4097 pixels.
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), picture.encodePng().substr(0, 70),
          Image(4097, 1, 0).encodePng()}) {
        EXPECT_FALSE(Image::decode(bytes));
    }
}

}  // namespace
}  // namespace qf
