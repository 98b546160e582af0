#include "engine/ui/text_rasteriser.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/cairo_surface.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/svg_rasteriser.h"

#include <boost/container/small_vector.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace quayvale::inline engine {
namespace {

/// Every text is shaped at this one size, without hinting, and scaled. So shrinking costs next to nothing, and each
/// font is loaded once.
constexpr float ShapingSize = 64;
constexpr const char* FontFamilies = "Lato,Noto Sans";
constexpr const char* PicturePlaceholder = "\uFFFC";
/// How many shaped layouts are kept for texts made the same; all are let go when there would be more.
constexpr std::size_t MostShared = 128;
/// How many ways of breaking its lines a text remembers; the oldest is forgotten first.
constexpr std::size_t MostBreakings = 8;
/// A width at which nothing wraps.
constexpr int Unbounded = std::numeric_limits<int>::max();

// In multiples of the font size.
constexpr float PictureHeight = 1.15f;
constexpr float PictureRise = 0.93f;
constexpr float PictureMargin = 0.1f;
constexpr float InkOverhang = 0.22f;

int ToPango(float length) {
    return Saturate<int>(length * PANGO_SCALE);
}

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

PangoWeight ToPango(FontWeight weight) {
    constexpr std::array weights{PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_HEAVY};
    return weights.at(static_cast<std::size_t>(weight));
}

guint16 ToChannel(float value) {
    return static_cast<guint16>(Clamp01(value) * G_MAXUINT16);
}

std::string Adopt(char* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

void DrawPicture(cairo_t* pen, PangoAttrShape* shape, gboolean outlineOnly, gpointer /*data*/) {
    if (outlineOnly != FALSE) {
        return;
    }
    double x = 0;
    double y = 0;
    cairo_get_current_point(pen, &x, &y);
    const PangoRectangle& ink = shape->ink_rect;
    const Vec2 corner = Vec2(x, y) + Vec2(FromPango(ink.x), FromPango(ink.y));
    DrawSprite(pen, *static_cast<const Sprite*>(shape->data),
               {corner, corner + Vec2(FromPango(ink.width), FromPango(ink.height))});
}

PangoAttribute* PictureAttribute(const Sprite& picture, float scale) {
    const float em = ShapingSize * scale;
    const Vec2 size = SpriteSize(picture) / SpriteSize(picture).y * PictureHeight * em;
    const PangoRectangle ink{ToPango(PictureMargin * em), ToPango(-PictureRise * em), ToPango(size.x), ToPango(size.y)};
    const PangoRectangle logical{0, ink.y, ink.width + 2 * ink.x, ink.height};
    return pango_attr_shape_new_with_data(&ink, &logical, const_cast<Sprite*>(&picture), nullptr, nullptr);
}

/// A text that does not wrap, as shaped for all that are made the same, and as it reads.
struct SharedShaping {
    Referenced<PangoLayout> layout;
    std::string plainText;
};

class Typesetter final : public SceneSystem {
public:
    Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(_context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(_context.get(), FALSE);
        pango_cairo_context_set_shape_renderer(_context.get(), DrawPicture, nullptr, nullptr);
    }

    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    ~Typesetter() override { ForgetBroken(); }

    Referenced<PangoLayout> NewLayout(const TextStyle& style) const {
        Referenced<PangoLayout> layout(pango_layout_new(_context.get()));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, FontFamilies);
        pango_font_description_set_weight(font, ToPango(style.weight));
        pango_font_description_set_absolute_size(font, ToPango(ShapingSize));
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        constexpr std::array alignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(layout.get(), alignments.at(static_cast<std::size_t>(style.align)));
        return layout;
    }

    void SetLanguage(std::string_view tag, std::span<const std::string> measureSymbols) {
        casing = tag;
        keptInCapitals.assign(measureSymbols.begin(), measureSymbols.end());
        const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
        // Only these choose between fonts that hold the same characters; any other tag may make the font library
        // pick other fonts for letters that look right as they are.
        const bool choosesFonts = primary == "zh" || primary == "ja" || primary == "ko";
        language = pango_language_from_string(choosesFonts ? casing.c_str() : "en");
        // Texts shaped before keep what they have, and share it no more.
        shaped.clear();
        ForgetBroken();
    }

    /// Given to each text and not to the context, where a change would free the lines of every text on screen.
    PangoLanguage* language = pango_language_from_string("en");
    /// Layouts of texts that do not wrap, by what they were shaped from, shared by every text made the same: a payout's
    /// amount or a price comes again and again, and shaping is most of what a new text costs. None is changed once
    /// shared.
    std::unordered_map<std::string, SharedShaping> shaped;
    /// The language whose rules put a text in capitals.
    std::string casing = "en";
    /// The symbols of measures that keep their case after a number in a text in capitals.
    std::vector<std::string> keptInCapitals;

    /// A layout of a text that wraps, made as `key` says and broken at `pangoWidth`, if one is in use. The bubbles of
    /// a guide, say, show one text twice at one width, and shaping it is most of what breaking it costs.
    PangoLayout* FindBroken(const std::string& key, int pangoWidth) const {
        const auto found = _broken.find(BrokenKey(key, pangoWidth));
        return found != _broken.end() ? found->second : nullptr;
    }

    /// Offers `layout`, laid out at its width, to other texts made the same until it is let go. It is not changed
    /// from now on.
    void ShareBroken(const std::string& key, PangoLayout* layout) {
        std::string broken = BrokenKey(key, pango_layout_get_width(layout));
        if (_broken.contains(broken) || _brokenKeys.contains(layout)) {
            return;
        }
        _broken.emplace(broken, layout);
        _brokenKeys.emplace(layout, std::move(broken));
        g_object_weak_ref(G_OBJECT(layout), Forget, this);
    }

private:
    static std::string BrokenKey(const std::string& key, int pangoWidth) {
        return std::to_string(pangoWidth) + ' ' + key;
    }

    void ForgetBroken() {
        for (const auto& [layout, key] : _brokenKeys) {
            g_object_weak_unref(G_OBJECT(layout), Forget, this);
        }
        _brokenKeys.clear();
        _broken.clear();
    }

    static void Forget(gpointer self, GObject* layout) {
        auto& typesetter = *static_cast<Typesetter*>(self);
        const auto found = typesetter._brokenKeys.find(reinterpret_cast<PangoLayout*>(layout));
        if (found != typesetter._brokenKeys.end()) {
            typesetter._broken.erase(found->second);
            typesetter._brokenKeys.erase(found);
        }
    }

    Referenced<PangoContext> _context;
    /// Not held: each is forgotten as the last text that shows it lets it go.
    std::unordered_map<std::string, PangoLayout*> _broken;
    std::unordered_map<PangoLayout*, std::string> _brokenKeys;
};

void AddLook(PangoAttrList* attributes, const TextRun& run, std::size_t start, std::size_t end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, attribute);
    };
    if (run.picture != nullptr) {
        add(PictureAttribute(*run.picture, run.scale));
    }
    if (run.color) {
        add(pango_attr_foreground_new(ToChannel(run.color->r), ToChannel(run.color->g), ToChannel(run.color->b)));
    }
    if (run.scale != 1) {
        add(pango_attr_scale_new(run.scale));
    }
    if (run.bold) {
        add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
    }
    if (run.italic) {
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    if (run.underlined || run.link) {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
}

bool IsHiragana(gunichar code) {
    return (code >= 0x3041 && code <= 0x3096) || (code >= 0x309D && code <= 0x309F);
}

/// Katakana letters and the long vowel mark, without the dot that stands between two words.
bool IsKatakana(gunichar code) {
    return (code >= 0x30A1 && code <= 0x30FA) || (code >= 0x30FC && code <= 0x30FF);
}

/// Japanese puts no space between words, and the library may break a line between any two of its characters. Three
/// breaks read badly: before the particle or ending in hiragana that follows its word ("アンバーベイ / がオープン",
/// "マップ / をタップ"), before the last letter of a run of hiragana, which would stand alone ("降ろ / す"), and within
/// a word in katakana, such as a name. They are kept out here.
bool KeepsTogether(gunichar before, gunichar after, gunichar next) {
    const bool endsAWord = IsHiragana(after) && !IsHiragana(before) && g_unichar_isalnum(before) != FALSE;
    const bool endsARun = IsHiragana(before) && IsHiragana(after) && !IsHiragana(next);
    return endsAWord || endsARun || (IsKatakana(before) && IsKatakana(after));
}

void KeepJapaneseWordsWhole(PangoAttrList* attributes, std::string_view text) {
    std::vector<std::pair<guint, guint>> together;
    gunichar before = 0;
    guint beforeAt = 0;
    const char* end = text.data() + text.size();
    for (const char* letter = text.data(); letter < end; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        const char* following = g_utf8_next_char(letter);
        const gunichar next = following < end ? g_utf8_get_char(following) : 0;
        const auto at = static_cast<guint>(letter - text.data());
        const auto nextAt = static_cast<guint>(following - text.data());
        if (KeepsTogether(before, code, next)) {
            if (together.empty() || together.back().second != at) {
                together.emplace_back(beforeAt, nextAt);
            }
            together.back().second = nextAt;
        }
        before = code;
        beforeAt = at;
    }
    for (const auto& [start, stop] : together) {
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
        unbroken->start_index = start;
        unbroken->end_index = stop;
        pango_attr_list_insert(attributes, unbroken);
    }
}

/// What a text is laid out from, as it is shown: `spans` says where each of `runs` lies in `shown`.
struct Source {
    std::string shown;
    std::vector<TextRun> runs;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    /// As it was when the text was made.
    PangoLanguage* language = nullptr;
};

Referenced<PangoLayout> MakeLayout(const Typesetter& typesetter, const TextStyle& style, const Source& source) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(source.language));
    // Joined letters turn into blots in heavy, outlined type. Scripts that need them use other features.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    for (std::size_t index = 0; index < source.runs.size(); ++index) {
        AddLook(attributes, source.runs[index], source.spans[index].first, source.spans[index].second);
    }
    KeepJapaneseWordsWhole(attributes, source.shown);
    Referenced<PangoLayout> layout = typesetter.NewLayout(style);
    pango_layout_set_text(layout.get(), source.shown.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

/// What a text that shows no picture is shaped from, to tell texts made the same.
std::string ShapingKey(std::string_view casing, const TextStyle& style, std::string_view text) {
    std::string key;
    key.reserve(casing.size() + 16 + text.size());
    key.append(casing).append(" ");
    key.append(std::to_string(static_cast<int>(style.weight))).append(" ");
    key.append(std::to_string(static_cast<int>(style.align))).append(" ");
    key.push_back(style.rich ? 'r' : '-');
    key.push_back(style.capitals ? 'c' : '-');
    key.push_back('\n');
    return key.append(text);
}

} // namespace

/// Lines are placed here and not by the library, whose fonts for other scripts ask for far more height.
struct TextLayout::Shaped {
    struct Link {
        std::size_t start = 0;
        std::size_t end = 0;
        std::string id;
    };

    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        /// Its left end on the baseline, and its width, at the shaping size.
        Vec2 origin{};
        float width = 0;
    };

    /// The lines that some widths give, as where each starts and how wide it is. Lines are taken greedily, each as
    /// long as the width lets it be, so two widths that give the same lines give them at every width between. Lines
    /// that only the text's own line breaks end stay so at any width as wide as the widest of them.
    struct Breaking {
        boost::container::small_vector<std::pair<int, int>, 2> lines;
        /// Of the widest line.
        int width = 0;
        /// The widths known to give these lines, all those from one to the other.
        int from = 0;
        int to = 0;
    };

    static constexpr float Pitch = ShapingSize * LineHeight;
    /// Puts capitals and digits in the middle of the line.
    static constexpr float Baseline = Pitch / 2 + ShapingSize * 0.35f;

    static int Bound(int pangoWidth) { return pangoWidth < 0 ? Unbounded : pangoWidth; }

    const Breaking* Known(int pangoWidth) const {
        const int bound = Bound(pangoWidth);
        const auto found = std::ranges::find_if(
            breakings, [&](const Breaking& breaking) { return breaking.from <= bound && bound <= breaking.to; });
        return found != breakings.end() ? &*found : nullptr;
    }

    /// How the lines break at a width. A measure needs only their count and size, so the text is broken anew only
    /// at a width of which neither is known.
    const Breaking& Measure(int pangoWidth) {
        const Breaking* known = Known(pangoWidth);
        return known != nullptr ? *known : BreakLines(pangoWidth);
    }

    void Show(int pangoWidth) {
        const Breaking& breaking = Measure(pangoWidth);
        wrapWidth = pangoWidth;
        lineCount = breaking.lines.size();
        width = FromPango(breaking.width);
    }

    /// The lines as they are shown: those last broken, if they are the same.
    const std::vector<Line>& Lines() {
        if (wrapWidth && wrapWidth != brokenAt) {
            const Breaking* shown = Known(*wrapWidth);
            if (shown == nullptr || shown != Known(brokenAt.value_or(-1))) {
                BreakLines(*wrapWidth);
            }
        }
        return lines;
    }

    /// The library shapes a text that it breaks again and again: whole, to measure it, then each place near the width
    /// where a line might end, and what is left after each line, so that a guide's two lines cost two and a half times
    /// their letters. It shapes one that it does not break once. Runs that ended where lines may break would not spare
    /// that: it shapes twice each run that it takes whole, and a space shaped apart from the word after it loses its
    /// kerning, as before a "T" or a "V". So a text that wraps, broken for the first time at a width that it is likely
    /// to fit, is first laid out unbroken: where it fits, its lines are those that the width would give. A letter is
    /// taken as half an em wide, and one of the wide scripts as an em, about what the shipped texts take.
    bool LikelyFitsUnbroken(int pangoWidth) const {
        if (!wraps || pangoWidth < 0 || brokenAt || !breakings.empty()) {
            return false;
        }
        const std::string_view text = Text();
        const char* const end = text.data() + text.size();
        const float mostHalfEms = FromPango(pangoWidth) / ShapingSize * 2;
        float halfEms = 0;
        for (const char* letter = text.data(); letter < end; letter = g_utf8_next_char(letter)) {
            const auto byte = static_cast<unsigned char>(*letter);
            const bool isWide = byte >= 0x80 && g_unichar_iswide(g_utf8_get_char(letter)) != FALSE;
            halfEms = byte == '\n' ? 0 : halfEms + (isWide ? 2 : 1);
            if (halfEms > mostHalfEms) {
                return false;
            }
        }
        return true;
    }

    const Breaking& BreakLines(int pangoWidth) {
        if (LikelyFitsUnbroken(pangoWidth)) {
            if (const Breaking& unbroken = BreakLines(-1); unbroken.from <= pangoWidth) {
                return unbroken;
            }
        }
        if (!key.empty() && brokenAt != pangoWidth) {
            if (PangoLayout* broken = Scene::Current().System<Typesetter>().FindBroken(key, pangoWidth)) {
                layout.reset(static_cast<PangoLayout*>(g_object_ref(broken)));
                isShared = true;
                source.reset();
            }
        }
        Layout();
        // Others read the lines of a shared layout: one that is to be broken otherwise is copied first.
        if (isShared && pango_layout_get_width(layout.get()) != pangoWidth) {
            layout.reset(pango_layout_copy(layout.get()));
            isShared = false;
        }
        pango_layout_set_width(layout.get(), pangoWidth);
        brokenAt = pangoWidth;
        lines.clear();
        Breaking breaking;
        bool wrapped = false;
        for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item != nullptr; item = item->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle logical{};
            pango_layout_line_get_extents(glyphs, nullptr, &logical);
            wrapped = wrapped || (!lines.empty() && glyphs->is_paragraph_start == 0U);
            lines.push_back(
                {glyphs, {0, Baseline + Pitch * static_cast<float>(lines.size())}, FromPango(logical.width)});
            breaking.lines.emplace_back(glyphs->start_index, logical.width);
            breaking.width = std::max(breaking.width, logical.width);
        }
        const float widest = FromPango(breaking.width);
        for (Line& line : lines) {
            line.origin.x = (widest - line.width) * static_cast<float>(style.align) / 2;
        }
        if (!key.empty() && !isShared) {
            Scene::Current().System<Typesetter>().ShareBroken(key, layout.get());
            isShared = true;
        }
        const bool fitsUnbroken = !wrapped && breaking.width <= Bound(pangoWidth);
        breaking.from = fitsUnbroken ? breaking.width : Bound(pangoWidth);
        breaking.to = fitsUnbroken ? Unbounded : Bound(pangoWidth);
        return Remember(std::move(breaking));
    }

    const Breaking& Remember(Breaking&& breaking) {
        const auto same = std::ranges::find(breakings, breaking.lines, &Breaking::lines);
        if (same != breakings.end()) {
            same->from = std::min(same->from, breaking.from);
            same->to = std::max(same->to, breaking.to);
            return *same;
        }
        if (breakings.size() >= MostBreakings) {
            breakings.erase(breakings.begin());
        }
        return breakings.emplace_back(std::move(breaking));
    }

    /// A text that wraps makes its own only if none made the same is shared at the width that it is broken at.
    PangoLayout* Layout() {
        if (!layout) {
            layout = MakeLayout(Scene::Current().System<Typesetter>(), style, *source);
            source.reset();
        }
        return layout.get();
    }

    /// As it is shown, a picture as U+FFFC.
    std::string_view Text() const {
        return layout ? std::string_view(pango_layout_get_text(layout.get())) : std::string_view(source->shown);
    }

    void DrawLines(cairo_t* pen, void (*draw)(cairo_t*, PangoLayoutLine*)) {
        for (const Line& line : Lines()) {
            cairo_move_to(pen, line.origin.x, line.origin.y);
            draw(pen, line.glyphs);
        }
    }

    /// None until it is needed, for a text that wraps.
    Referenced<PangoLayout> layout;
    /// What a text that wraps makes its layout from, until it has one.
    std::unique_ptr<Source> source;
    TextStyle style;
    std::string plainText;
    std::vector<Link> links;
    /// For a text that wraps, what it is made of: others made the same and broken at the same width share its layout.
    std::string key;
    /// As last broken, at `brokenAt`.
    std::vector<Line> lines;
    std::optional<int> brokenAt;
    /// Most texts are measured and shown at one width.
    boost::container::small_vector<Breaking, 1> breakings;
    /// As shown, at `wrapWidth`.
    std::optional<int> wrapWidth;
    std::size_t lineCount = 0;
    float width = 0;
    float scale = 1;
    /// Its layout is kept for other texts made the same.
    bool isShared = false;
    bool wraps = true;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, bool wraps)
    : _shaped(std::make_unique<Shaped>()) {
    auto& typesetter = Scene::Current().System<Typesetter>();
    _shaped->style = style;
    _shaped->wraps = wraps;
    const auto share = [&](const SharedShaping& shaping) {
        _shaped->layout.reset(static_cast<PangoLayout*>(g_object_ref(shaping.layout.get())));
        _shaped->isShared = true;
    };

    // What a text is shaped from follows from its words as written, its weight, alignment and switches and the
    // language alone: one that does not wrap, made as one shaped before, is found by these before anything is made for
    // it, such as a payout's amount. Its words are as written where they are whole letters; one with tags, which may
    // hold links or name a picture that is not there, which is told each time, is read first.
    const bool isWhole = text.find('\0') == std::string_view::npos &&
                         g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) != FALSE;
    if (!wraps && isWhole && (!style.rich || text.find('<') == std::string_view::npos)) {
        if (const auto found = typesetter.shaped.find(ShapingKey(typesetter.casing, style, text));
            found != typesetter.shaped.end()) {
            share(found->second);
            _shaped->plainText = found->second.plainText;
            return;
        }
    }
    const std::string valid = isWhole ? std::string(text) : Adopt(g_utf8_make_valid(std::string(text).c_str(), -1));
    Source source{.runs = style.rich ? ParseRichText(valid) : std::vector<TextRun>{{valid}},
                  .language = typesetter.language};
    std::string& shown = source.shown;
    const std::vector<TextRun>& runs = source.runs;
    std::vector<std::pair<std::size_t, std::size_t>>& spans = source.spans;
    spans.reserve(runs.size());
    bool hasPictures = false;
    for (const TextRun& run : runs) {
        hasPictures = hasPictures || run.picture != nullptr;
        const std::size_t start = shown.size();
        const std::string letters =
            style.capitals ? ToUpperInLanguage(run.text, typesetter.casing, typesetter.keptInCapitals) : run.text;
        shown += run.picture != nullptr ? PicturePlaceholder : letters;
        _shaped->plainText += letters;
        spans.emplace_back(start, shown.size());
        if (run.link) {
            _shaped->links.push_back({start, shown.size(), *run.link});
        }
    }
    // A picture is drawn from what it points to, which the key does not say.
    std::string key = hasPictures ? std::string() : ShapingKey(typesetter.casing, style, valid);
    // A text that wraps is shared only with those broken at the same width, as it is broken: it is laid out once it is
    // known that none is.
    if (wraps) {
        _shaped->key = std::move(key);
        _shaped->source = std::make_unique<Source>(std::move(source));
        return;
    }
    if (const auto found = typesetter.shaped.find(key); found != typesetter.shaped.end()) {
        share(found->second);
        return;
    }
    _shaped->layout = MakeLayout(typesetter, style, source);
    if (!key.empty()) {
        if (typesetter.shaped.size() >= MostShared) {
            typesetter.shaped.clear();
        }
        typesetter.shaped.emplace(
            std::move(key),
            SharedShaping{Referenced<PangoLayout>(static_cast<PangoLayout*>(g_object_ref(_shaped->layout.get()))),
                          _shaped->plainText});
        _shaped->isShared = true;
    }
}

TextLayout::~TextLayout() = default;

void TextLayout::Reflow(float fontSize, std::optional<float> wrapWidth) {
    _shaped->scale = fontSize / ShapingSize;
    _shaped->Show(wrapWidth ? std::max(1, ToPango(*wrapWidth / _shaped->scale)) : -1);
}

void TextLayout::Balance() {
    const std::size_t lineCount = _shaped->lineCount;
    if (lineCount < 2) {
        return;
    }
    int enough = _shaped->wrapWidth.value();
    int tooNarrow = enough / 2;
    while (enough - tooNarrow > ToPango(ShapingSize)) {
        const int tried = std::midpoint(tooNarrow, enough);
        (_shaped->Measure(tried).lines.size() > lineCount ? tooNarrow : enough) = tried;
    }
    _shaped->Show(enough);
}

Vec2 TextLayout::Size() const {
    return Vec2(_shaped->width, Shaped::Pitch * static_cast<float>(_shaped->lineCount)) * _shaped->scale;
}

const std::string& TextLayout::PlainText() const {
    return _shaped->plainText;
}

std::vector<std::string> TextLayout::LineTexts() const {
    // Breaking the lines may put another layout in place of this one.
    const std::vector<Shaped::Line>& lines = _shaped->Lines();
    const std::string_view text = _shaped->Text();
    std::vector<std::string> texts;
    for (const Shaped::Line& line : lines) {
        const auto start = static_cast<std::size_t>(line.glyphs->start_index);
        texts.emplace_back(text.substr(start, static_cast<std::size_t>(line.glyphs->length)));
    }
    return texts;
}

bool TextLayout::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_shaped->Layout()) > 0;
}

std::optional<std::string> TextLayout::LinkAt(const Vec2& point) const {
    const Vec2 shapedPoint = point / _shaped->scale;
    const int row = Saturate<int>(std::floor(shapedPoint.y / Shaped::Pitch));
    const std::vector<Shaped::Line>& lines = _shaped->Lines();
    if (row < 0 || row >= std::ssize(lines)) {
        return std::nullopt;
    }
    const Shaped::Line& line = lines[row];
    int index = 0;
    if (pango_layout_line_x_to_index(line.glyphs, ToPango(shapedPoint.x - line.origin.x), &index, nullptr) == FALSE) {
        return std::nullopt;
    }
    for (const auto& [start, end, id] : _shaped->links) {
        if (std::cmp_greater_equal(index, start) && std::cmp_less(index, end)) {
            return id;
        }
    }
    return std::nullopt;
}

float TextLayout::Bleed() const {
    return std::ceil(_shaped->style.outlineWidth + InkOverhang * ShapingSize * _shaped->scale);
}

SharedBitmap TextLayout::Rasterise(float pixelsPerUnit, const Color& color) const {
    const Vec2 pixels = glm::ceil((Size() + 2 * Bleed()) * pixelsPerUnit);
    const CairoSurface surface(Saturate<int>(pixels.x), Saturate<int>(pixels.y));
    cairo_t* pen = surface.Pen();
    cairo_scale(pen, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(pen, Bleed(), Bleed());
    cairo_scale(pen, _shaped->scale, _shaped->scale);

    if (const TextStyle& style = _shaped->style; style.outlineWidth > 0) {
        // The outline shrinks with the text, and lies a little low, where it doubles as a shadow.
        const float width = style.outlineWidth / style.fontSize * ShapingSize;
        cairo_save(pen);
        cairo_translate(pen, 0, width * 0.3f);
        _shaped->DrawLines(pen, pango_cairo_layout_line_path);
        cairo_set_source_rgba(pen, style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                              style.outlineColor.a);
        cairo_set_line_width(pen, 2 * width);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
        cairo_restore(pen);
    }
    cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
    _shaped->DrawLines(pen, pango_cairo_show_layout_line);
    return surface.ToBitmap();
}

void SetTextLanguage(std::string_view tag, std::span<const std::string> measureSymbols) {
    Scene::Current().System<Typesetter>().SetLanguage(tag, measureSymbols);
}

SharedBitmap RasteriseText(std::string_view text, const TextStyle& style) {
    TextLayout layout(text, style);
    layout.Reflow(style.fontSize, std::nullopt);
    return layout.Rasterise(1, style.color);
}

} // namespace quayvale::inline engine
