#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/core/files.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/svg_rasteriser.h"
#include "engine/ui/text.h"
#include "engine/ui/text_rasteriser.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

#include <numeric>

namespace quayvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    void Show(std::string_view content) { canvas = &Build(fmt::format("<Canvas>{}</Canvas>", content)); }

    template <class T = RectTransform>
    T& Named(std::string_view name) const {
        return Found(canvas->FindDescendant(name), name).template RequireComponent<T>();
    }

    /// Left, bottom, width and height in pixels.
    std::string Place(std::string_view name) const {
        const Rect area = Named(name).ScreenRect();
        return fmt::format("{:g} {:g} {:g} {:g}", area.min.x, area.min.y, area.Size().x, area.Size().y);
    }

    static std::vector<DrawList::Quad> Painted() {
        DrawList list;
        DrawList::Painting().Raise(list);
        return {list.Quads().begin(), list.Quads().end()};
    }

    SceneObject* canvas = nullptr;
};

TEST_F(UiTest, ElementsLieWhereTheirAnchorsAndParentsPutThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Node name='x'/>", "0 0 540 960"},
        {"<Node name='x' width='100'/>", "220 0 100 960"},
        {"<Node name='x' anchor='top-right' size='40' margin='10' at='-5 0'/>", "485 910 40 40"},
        {"<Node name='x' anchor='fill-bottom' height='50' margin='20 5'/>", "20 5 500 50"},
        {"<Row name='x' anchor='bottom-left' padding='4' gap='2'><Node size='10'/><Node size='20'/></Row>",
         "0 0 40 28"},
        {"<Row><Node width='40'/><Node grow='1'/><Node name='x' grow='3' height='10'/></Row>", "165 475 375 10"},
        {"<Column gap='5'><Node height='10'/><Node height='99' active='false'/><Node anchor='top' size='99'/>"
         "<Node name='x' height='10'/></Column>",
         "0 935 540 10"},
        {"<Column height='100'><Node height='30'/><ScrollView name='x'><Node height='500'/></ScrollView></Column>",
         "0 430 540 70"},
        {"<Grid columns='2' cell='100 50' gap='10' align='Start'><Node/><Node/><Node name='x'/></Grid>",
         "0 850 100 50"},
        {"<Node name='x' anchor='bottom-left' size='10'><LayoutElement width='20'/>"
         "<LayoutElement width='30' priority='2'/></Node>",
         "0 0 30 10"},
    };
    for (const auto& [content, place] : cases) {
        Show(content);
        EXPECT_EQ(Place("x"), place) << content;
    }
}

TEST_F(UiTest, TheLayoutFollowsItsContentAndTheWindow) {
    Show("<Column anchor='bottom-left' width='100'><Node name='a' height='10'/><Node name='b' height='20'/></Column>");
    EXPECT_EQ(Place("a"), "0 20 100 10");
    Named("b").Object().SetActive(false);
    EXPECT_EQ(Place("a"), "0 0 100 10");
    host.screenSize = {2000, 1920};
    EXPECT_EQ(Place("a"), "0 0 200 20");
}

// Boxes on screen, parents and layouts are kept between askings: each change here must be seen at the next one.
TEST_F(UiTest, ABoxOnScreenFollowsWhatMovesItAfterItWasAskedFor) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] {
             Named("outer").SetAnchoredPosition({20, 0});
         },
         "25 5 10 10"},
        {[this] { Named("inner").Object().SetLocalScale(Vec3(2)); }, "10 10 20 20"},
        {[this] { Named("x").SetWidth(30); }, "5 5 30 10"},
        {[this] {
             Named("x").Object().SetParent(&Named("other").Object());
             Named("x").InvalidateLayout();
         },
         "495 915 10 10"},
    };
    for (const auto& [change, place] : cases) {
        Show("<Node name='outer' anchor='bottom-left' size='200'><Node name='inner' anchor='bottom-left' size='100'>"
             "<Node name='x' anchor='bottom-left' size='10' at='5 5'/></Node></Node>"
             "<Node name='other' anchor='top-right' size='50'/>");
        ASSERT_EQ(Place("x"), "5 5 10 10");
        change();
        EXPECT_EQ(Place("x"), place);
    }
}

// A layout passes over what has not changed since it was placed in the same rectangle: whatever it lies in or on
// changes, it is placed anew, and what lies beside it is not carried along.
TEST_F(UiTest, AnElementIsPlacedAnewWhenItOrWhatItLiesInChanges) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] { Named("beside").SetWidth(30); }, "190 190 10 10"},
        {[this] { Named("outer").SetWidth(100); }, "90 190 10 10"},
        {[this] {
             Named("outer").SetPivot({0.5f, 0.5f});
         },
         "90 90 10 10"},
        {[this] {
             Named("x").SetMargin({5, 5, 5, 5});
         },
         "185 185 10 10"},
        {[this] {
             Named("x").Object().SetActive(false);
             RunFrames();
             Named("x").SetHeight(20);
             Named("beside").SetWidth(30);
             RunFrames();
             Named("x").Object().SetActive(true);
         },
         "190 180 10 20"},
        {[this] {
             Named("x").SetAnchors({0, 0}, {0, 0});
         },
         "-10 -10 10 10"},
    };
    for (const auto& [change, place] : cases) {
        Show("<Node name='outer' anchor='bottom-left' size='200'><Node name='x' anchor='top-right' size='10'/>"
             "<Node name='beside' anchor='bottom-left' size='10'/></Node>");
        ASSERT_EQ(Place("x"), "190 190 10 10");
        change();
        EXPECT_EQ(Place("x"), place);
    }
}

// Each canvas keeps its own layout: a change deep below one places anew all that it moves there, such as what follows
// in the same row, however long ago that was asked for, and nothing below another canvas moves.
TEST_F(UiTest, AChangeBelowOneCanvasMovesWhatItShouldThereAndNothingBelowAnother) {
    Show("<Row anchor='bottom-left'><Node><Node name='grows' size='10'/></Node><Node name='after' size='10'/></Row>");
    SceneObject& first = *canvas;
    SceneObject& second = Build("<Canvas><Row anchor='top-left'><Node name='wide' size='20'/>"
                                "<Node name='beside' size='10'/></Row></Canvas>");
    const auto place = [](SceneObject& on, std::string_view name) {
        const Rect area = Found(on.FindDescendant(name), name).RequireComponent<RectTransform>().ScreenRect();
        return fmt::format("{:g} {:g} {:g} {:g}", area.min.x, area.min.y, area.Size().x, area.Size().y);
    };
    ASSERT_EQ(place(first, "after"), "10 0 10 10");
    ASSERT_EQ(place(second, "beside"), "20 945 10 10");
    Found(first.FindDescendant("grows"), "grows").RequireComponent<RectTransform>().SetWidth(30);
    EXPECT_EQ(place(second, "beside"), "20 945 10 10");
    EXPECT_EQ(place(first, "after"), "30 0 10 10");
    Found(second.FindDescendant("wide"), "wide").RequireComponent<RectTransform>().SetWidth(5);
    EXPECT_EQ(place(first, "after"), "30 0 10 10");
    EXPECT_EQ(place(second, "beside"), "5 945 10 10");
}

// A marker over the playfield stands at the point of the screen that it is given, and is asked where it is before it
// is drawn: when the window changes, it is there all the same.
TEST_F(UiTest, AnElementAtAPointOfTheScreenStaysThereWhenTheWindowChanges) {
    Show("<Node name='x' size='20' screenAt='100 200'/>");
    RunFrames();
    EXPECT_EQ(Place("x"), "90 190 20 20");
    host.screenSize = {1080, 1920};
    RunFrames();
    EXPECT_EQ(Place("x"), "80 180 40 40");
    host.screenSize = {1280, 720};
    RunFrames();
    EXPECT_EQ(Place("x"), "92.5 192.5 15 15");
}

TEST_F(UiTest, AnElementThatCodeHasJustMadeStaysOnThePixelItIsGiven) {
    host.screenSize = {1080, 1920};
    Show("");
    RunFrames();
    SceneObject& marker = Build("<Node anchor='top-left' size='30'/>", canvas);
    marker.SetPosition({100, 200, 0});
    RunFrames();
    EXPECT_EQ(marker.Position(), Vec3(100, 200, 0));
}

TEST_F(UiTest, OnlyControlsAreHitAndOnlyWhereTheyShow) {
    Show("<Button name='back' size='400'/><Image color='#FFF'/>"
         "<Node size='100' clip='true'><Button name='front' size='200'/></Node>"
         "<Node><CanvasGroup blocksRaycasts='false'/><HitArea/></Node>");
    EXPECT_EQ(ElementAt({270, 480}), &Named("front"));
    EXPECT_EQ(ElementAt({350, 480}), &Named("back"));
    EXPECT_EQ(ElementAt({10, 10}), nullptr);
}

TEST_F(UiTest, ATextShrinksToFitAndSaysSoWhenItCannot) {
    Show("<Text name='x' size='150 30' font='24' text='Deliver twenty crates'/>");
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    Named<Text>("x").SetText("Deliver twenty crates to the waiting train");
    EXPECT_THAT(OverflowingTexts(), ElementsAre(HasSubstr("waiting train")));
}

TEST_F(UiTest, AWrappedTextIsAsHighAsItsLines) {
    Show("<Column width='60'><Text name='x' wrap='true' font='20' text='one two three'/></Column>");
    EXPECT_EQ(Named("x").Size().y, 75);
    Named<Text>("x").SetText("a\r\nb");
    EXPECT_EQ(Named("x").Size().y, 50);
}

// Texts made the same share their shaping: each keeps its own size, one that shrinks to fit shrinks alone, and one that
// wraps breaks its own lines.
TEST_F(UiTest, TextsMadeTheSameKeepTheirOwnSizesAndLines) {
    Show("<Text name='small' anchor='bottom-left' font='20' text='one two three'/>"
         "<Text name='large' anchor='bottom-left' font='40' text='one two three'/>"
         "<Text name='squeezed' size='60 30' font='20' text='one two three'/>"
         "<Column width='60'><Text name='wrapped' wrap='true' font='20' text='one two three'/></Column>");
    const float width = Named("small").Size().x;
    EXPECT_NEAR(Named("large").Size().x, 2 * width, 2);
    EXPECT_LT(Named<Text>("squeezed").ShownFontSize(), 20);
    EXPECT_THAT(Named<Text>("wrapped").ShownLines(), testing::SizeIs(3));
    for (const char* name : {"small", "large"}) {
        EXPECT_THAT(Named<Text>(name).ShownLines(), ElementsAre("one two three")) << name;
        EXPECT_EQ(Named<Text>(name).ShownFontSize(), std::string_view(name) == "small" ? 20 : 40) << name;
    }
    EXPECT_EQ(Named("small").Size().x, width);
}

// A text made as one shaped before takes that one's shaping, and reads as it does: in capitals where it is, and with
// its links where it has them.
TEST_F(UiTest, ATextMadeAsOneShapedBeforeReadsAsThatOne) {
    Show("<Text name='first' anchor='bottom-left' align='Left' font='20' caps='true' text='one two'/>"
         "<Text name='plain' anchor='bottom-left' align='Left' font='20' text='one two'/>");
    EXPECT_EQ(Named<Text>("first").PlainText(), "ONE TWO");
    EXPECT_EQ(Named<Text>("plain").PlainText(), "one two");
    Show("<Text name='again' anchor='bottom-left' align='Left' font='20' caps='true' text='one two'/>");
    EXPECT_EQ(Named<Text>("again").PlainText(), "ONE TWO");
    const char* linked = "plain words<br><link=\"https://example.test/?a=b\">terms</link>";
    for (const char* name : {"x", "y"}) {
        Show(fmt::format("<Text name='{}' anchor='bottom-left' align='Left' font='20'/>", name));
        auto& text = Named<Text>(name);
        text.SetText(linked);
        EXPECT_EQ(text.PlainText(), "plain words\nterms") << name;
        EXPECT_EQ(text.LinkAt({15, 12}), "https://example.test/?a=b") << name;
    }
}

TEST_F(UiTest, TagsAreHiddenButWhatOnlyLooksLikeOneIsNot) {
    Show("<Text name='x'/>");
    auto& text = Named<Text>("x");
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#E2BA36>a</color><#00ff00>b</color><color=white>c", "abc"},
        {"<sprite name=SC>5<br><b>x</b></b>", "5\nx"},
        {"1 < 2 <b>> <odd> <color=nonsense> <", "1 < 2 > <odd> <color=nonsense> <"},
        {"cut \xD0", "cut \uFFFD"},
    };
    for (const auto& [written, read] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.PlainText(), read);
    }
}

TEST_F(UiTest, ALinkIsFoundOnlyUnderItsOwnWords) {
    Show("<Text name='x' anchor='bottom-left' align='Left' font='20'/>");
    auto& text = Named<Text>("x");
    text.SetText("plain words<br><link=\"https://example.test/?a=b\">terms</link>");
    EXPECT_EQ(text.LinkAt({15, 12}), "https://example.test/?a=b");
    EXPECT_EQ(text.LinkAt({15, 37}), std::nullopt);
    EXPECT_EQ(text.LinkAt({90, 12}), std::nullopt);
}

TEST_F(UiTest, AJapaneseLineBreaksAfterAWordsParticleAndNeverWithinAWordInKatakana) {
    // The widths are those at which a line would start with the particle, or a name be cut in two.
    const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
        {"アンバーベイがオープン！", 6, {"アンバーベイが", "オープン！"}},
        {"アンバーベイがオープン！", 9.5f, {"アンバーベイが", "オープン！"}},
        {"マップをタップしてね", 3, {"マップを", "タップし", "てね"}},
        // Elsewhere a line breaks as before: between two kanji, or within the hiragana after a word.
        {"建設を進めると開きます", 2.5f, {"建", "設を", "進め", "ると", "開き", "ます"}},
    };
    for (const auto& [text, ems, lines] : cases) {
        TextLayout layout(text, {});
        layout.Reflow(1, ems);
        EXPECT_EQ(layout.LineTexts(), lines) << ems << " wide";
    }
}

TEST_F(UiTest, ATextShapedBeforeIsSharedOnlyWithTextsThatShowTheSame) {
    // Each pair has the same words, shaped first one way and then the other.
    TextStyle capitals;
    capitals.capitals = true;
    TextStyle asWritten;
    asWritten.rich = false;
    const std::tuple<const char*, TextStyle, TextStyle, std::string, std::string> cases[] = {
        {"cargo", {}, capitals, "cargo", "CARGO"},
        {"<b>+12</b>", {}, asWritten, "+12", "<b>+12</b>"},
        {"<b>+12</b>", asWritten, {}, "<b>+12</b>", "+12"},
    };
    for (const auto& [text, first, second, firstShows, secondShows] : cases) {
        for (int time = 0; time < 2; ++time) {
            TextLayout one(text, first, false);
            TextLayout other(text, second, false);
            one.Reflow(20, std::nullopt);
            other.Reflow(20, std::nullopt);
            EXPECT_THAT(one.LineTexts(), ElementsAre(firstShows)) << text << ", time " << time;
            EXPECT_THAT(other.LineTexts(), ElementsAre(secondShows)) << text << ", time " << time;
        }
    }
}

/// What a text shows: its lines and its size.
using Broken = std::pair<std::vector<std::string>, Vec2>;

/// Made as a text that never wraps, it shares no lines with the text that it is compared with.
Broken BrokenAt(std::string_view text, const TextStyle& style, float fontSize, float ems) {
    TextLayout layout(text, style, false);
    layout.Reflow(fontSize, ems * fontSize);
    return {layout.LineTexts(), layout.Size()};
}

/// Balanced by halving the range of widths down to an em, breaking a text of its own at each.
Broken BalancedAt(std::string_view text, const TextStyle& style, float ems) {
    // Widths in 1/65536 of an em, which a text of one unit takes as they are.
    constexpr int Em = 1 << 16;
    const auto lineCount = [&](int width) {
        return BrokenAt(text, style, 1, static_cast<float>(width) / Em).first.size();
    };
    int enough = static_cast<int>(ems * Em);
    const std::size_t lines = lineCount(enough);
    for (int tooNarrow = enough / 2; lines > 1 && enough - tooNarrow > Em;) {
        const int tried = std::midpoint(tooNarrow, enough);
        (lineCount(tried) > lines ? tooNarrow : enough) = tried;
    }
    return BrokenAt(text, style, 1, static_cast<float>(enough) / Em);
}

const std::pair<const char*, TextStyle> brokenTexts[] = {
    {"Deliver twenty crates to the waiting train before it leaves", {}},
    {"Your crew kept working while you were away. Come and collect!", {.weight = FontWeight::Bold}},
    {"Two lines<br>of which the second is the longer one by far", {.align = TextAlign::Left}},
    {"建設を進めると新しいレーンが開きます。アンバーベイがオープン！", {}},
    {"Unbreakablewordthatoverflows and then a few words", {}},
    {"Smooth as butter!", {.weight = FontWeight::Bold, .align = TextAlign::Left}},
    {"<b>Fresh</b> cargo!<br><color=#E2BA36>Drag</color> a crate", {.weight = FontWeight::Regular}},
};

// A text is broken again only at widths it has not met, and shows at each what a text broken there alone shows: after
// other widths and font sizes, at a width between two it has met, and once balanced.
TEST_F(UiTest, ATextBrokenAtManyWidthsShowsAtEachWhatItWouldAlone) {
    for (const auto& [text, style] : brokenTexts) {
        TextLayout layout(text, style);
        layout.Reflow(20, std::nullopt);
        EXPECT_EQ(Broken(layout.LineTexts(), layout.Size()), BrokenAt(text, style, 20, 1e6f)) << text;
        for (const float ems : {14.0f, 4.0f, 9.0f, 6.5f, 4.0f, 11.0f, 7.25f, 2.5f, 20.0f}) {
            for (const float fontSize : {20.0f, 13.0f}) {
                layout.Reflow(fontSize, ems * fontSize);
                EXPECT_EQ(Broken(layout.LineTexts(), layout.Size()), BrokenAt(text, style, fontSize, ems))
                    << text << " at " << ems << " ems";
            }
            layout.Reflow(1, ems);
            layout.Balance();
            EXPECT_EQ(Broken(layout.LineTexts(), layout.Size()), BalancedAt(text, style, ems))
                << text << " balanced at " << ems << " ems";
        }
    }
}

// A text that wraps, broken first at a width that it may fit unbroken, is drawn there as one broken there alone.
TEST_F(UiTest, ATextBrokenFirstAtAWidthIsDrawnAsOneBrokenThereAlone) {
    const auto drawn = [](const TextLayout& layout) { return layout.Rasterise(2, Color::White())->pixels; };
    for (const auto& [text, style] : brokenTexts) {
        for (const float ems : {40.0f, 20.0f, 12.0f, 9.0f, 6.5f}) {
            TextLayout alone(text, style, false);
            alone.Reflow(20, ems * 20);
            TextLayout layout(text, style);
            layout.Reflow(20, ems * 20);
            EXPECT_EQ(Broken(layout.LineTexts(), layout.Size()), Broken(alone.LineTexts(), alone.Size()))
                << text << " at " << ems << " ems";
            EXPECT_EQ(drawn(layout), drawn(alone)) << text << " at " << ems << " ems";
        }
    }
}

// Two texts that wrap, made the same and broken at one width, share their lines until one is broken otherwise.
TEST_F(UiTest, TextsMadeTheSameThatWrapKeepTheirOwnLines) {
    constexpr const char* Said = "Drag a crate onto the conveyor, and the cranes do the rest";
    const Broken wide = BrokenAt(Said, {}, 1, 12);
    const Broken narrow = BrokenAt(Said, {}, 1, 6);
    const Broken bold = BrokenAt(Said, {.weight = FontWeight::Bold}, 1, 12);
    ASSERT_NE(wide, narrow);
    ASSERT_NE(wide.second, bold.second);
    TextLayout first(Said, {});
    TextLayout second(Said, {});
    TextLayout bolder(Said, {.weight = FontWeight::Bold});
    for (TextLayout* layout : {&first, &second, &bolder}) {
        layout->Reflow(1, 12);
    }
    first.Reflow(1, 6);
    EXPECT_EQ(Broken(second.LineTexts(), second.Size()), wide);
    EXPECT_EQ(Broken(first.LineTexts(), first.Size()), narrow);
    EXPECT_EQ(Broken(bolder.LineTexts(), bolder.Size()), bold);
    second.Reflow(1, 6);
    first.Reflow(1, 12);
    EXPECT_EQ(Broken(second.LineTexts(), second.Size()), narrow);
    EXPECT_EQ(Broken(first.LineTexts(), first.Size()), wide);
}

// Chinese and Japanese draw some characters differently: a text shaped for one is not shown for the other.
TEST_F(UiTest, AWrappedTextSharesNoLinesWithOneShapedInAnotherLanguage) {
    constexpr const char* Said = "骨直角 今日 这个 写";
    const auto drawn = [](const TextLayout& layout) { return layout.Rasterise(2, Color::White())->pixels; };
    SetTextLanguage("ja", {});
    TextLayout alone(Said, {}, false);
    alone.Reflow(20, 120);
    const auto japanese = drawn(alone);
    SetTextLanguage("zh", {});
    TextLayout chinese(Said, {});
    chinese.Reflow(20, 120);
    ASSERT_NE(drawn(chinese), japanese);
    SetTextLanguage("ja", {});
    TextLayout layout(Said, {});
    layout.Reflow(20, 120);
    EXPECT_EQ(drawn(layout), japanese);
    // One made in a language keeps it, though it is first laid out in another.
    TextLayout early(Said, {});
    SetTextLanguage("zh", {});
    early.Reflow(20, 120);
    EXPECT_EQ(drawn(early), japanese);
}

// A text in capitals leaves the symbols of measures that the language names as they are written.
TEST_F(UiTest, AWrappedTextInCapitalsSharesNoLinesWithOneShapedForOtherMeasures) {
    constexpr const char* Said = "walk 5 km and then 2 kg";
    const TextStyle capitals{.capitals = true};
    SetTextLanguage("en", {});
    TextLayout before(Said, capitals);
    before.Reflow(20, 1000);
    ASSERT_THAT(before.LineTexts(), ElementsAre("WALK 5 KM AND THEN 2 KG"));
    const std::string measures[] = {"km"};
    SetTextLanguage("en", measures);
    TextLayout after(Said, capitals);
    after.Reflow(20, 1000);
    EXPECT_THAT(after.LineTexts(), ElementsAre("WALK 5 km AND THEN 2 KG"));
}

TEST_F(UiTest, TheGalleryShowsEveryScriptWithinItsRoom) {
    Resources::RequireTemplate("GUI/Kit/Gallery").Instantiate();
    RunSeconds(1);
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr("안녕하세요")));
    EXPECT_THAT(TextsWithMissingGlyphs(), IsEmpty());
    EXPECT_THAT(OverflowingTexts(), IsEmpty());

    Show("<Text text='\U0010FFFD'/>");
    EXPECT_EQ(TextsWithMissingGlyphs().size(), 1);
}

TEST_F(UiTest, CanvasesArePaintedInTheirOrderAndABarAsFarAsItIsFilled) {
    Build("<Canvas order='5'><Image name='bar' anchor='bottom-left' size='200 10' fill='0.25' color='#F00'/></Canvas>");
    Show("<Image color='#00F'/><Image color='#0F0' opacity='0'/>");
    const std::vector<DrawList::Quad> quads = Painted();
    ASSERT_EQ(quads.size(), 2);
    EXPECT_EQ(quads[1].corners[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[1].corners[2].position, Vec2(50, 10));

    auto& bar = Found(Scene::Current().Find("bar"), "the bar").RequireComponent<Image>();
    bar.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.FillAmount(), 0);
}

TEST_F(UiTest, APictureIsMeasuredFromItsOutermostElementAsParsingItsDrawingWould) {
    std::vector<const Sprite*> sprites = Resources::LoadSprites("GUI");
    std::ranges::copy(Resources::LoadSprites("LoadingScreen"), std::back_inserter(sprites));
    ASSERT_GT(sprites.size(), 100);
    const std::vector<std::pair<std::string, std::string>> written{
        {"Pixels", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32.5' viewBox='0 0 8 8'/>"},
        {"WithUnit", "<svg xmlns='http://www.w3.org/2000/svg' width='64px' height='32px'/>"},
        {"ViewBox", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-2 -2.5 24,12'/>"},
        {"HeightMissing", "<svg xmlns='http://www.w3.org/2000/svg' width='4' viewBox='0 0 8 6'/>"},
    };
    for (const auto& [name, document] : written) {
        WriteAsset("Test/" + name + ".svg", document);
        sprites.push_back(&Found(Resources::LoadSprite("Test/" + name), name));
    }
    for (const Sprite* sprite : sprites) {
        // Measured without the drawing being parsed, and the same once it is drawn.
        const std::optional<Vec2> read = ReadSvgSize(ReadFile(sprite->File()).value());
        const Vec2 measured = SpriteSize(*sprite);
        RasteriseSprite(*sprite, 8, 8);
        EXPECT_TRUE(read) << sprite->File();
        EXPECT_EQ(measured, SpriteSize(*sprite)) << sprite->File();
    }

    // What only the drawing's parser can tell is left to it.
    for (const std::string_view document :
         {"<svg width='50%' height='10' viewBox='0 0 4 4'/>", "<svg width='2mm' height='2mm'/>", "<svg width='4'/>",
          "<svg viewBox='0 0 4'/>", "<g width='4' height='4'/>", "<svg"}) {
        EXPECT_EQ(ReadSvgSize(document), std::nullopt) << document;
    }
}

TEST_F(UiTest, EveryShippedPictureCanBeDrawnAndABrokenOneIsReportedOnce) {
    const std::vector<const Sprite*> sprites = Resources::LoadSprites("GUI");
    ASSERT_FALSE(sprites.empty());
    for (const Sprite* sprite : sprites) {
        EXPECT_GT(std::ranges::max(RasteriseSprite(*sprite, 24, 24)->pixels), 0) << sprite->File();
    }

    WriteAsset("Test/Broken.svg", "<svg");
    Show("<Image sprite='Test/Broken'/>");
    Painted();
    Painted();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.svg")));
}

} // namespace
} // namespace quayvale::test
