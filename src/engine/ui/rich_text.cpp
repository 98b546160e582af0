/*
 * Turns marked-up text into a flat list of runs, each carrying its complete look. The reader goes
 * through the text once from the front and keeps a stack of the tags that are open; plain text,
 * line breaks and pictures become runs that merge the whole stack. Names on that stack can be
 * views into the caller's text, which must outlive the reading, while the runs own their strings.
 */
#include "engine/ui/rich_text.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace quayvale::inline engine {
namespace {

constexpr std::string_view InlinePicturePrefix = "GUI/Icons/Icon_";
constexpr std::string_view PairedTags[] = {"color", "link", "size", "b", "i", "u"};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class RichTextReader {
public:
    std::vector<TextRun> Read(std::string_view text) {
        while (!text.empty()) {
            // Stopping at either bracket lets a second "<" end the attempt: in "<<b>" the first is
            // plain text and the next one opens the tag.
            const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && text[end] == '>' && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
            // The search skips the first character, so a "<" that began no tag is taken as text
            // and each round consumes something. From 0 it would find that bracket again and never
            // end.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            AddRun().text = plain;
            text.remove_prefix(plain.size());
        }
        return std::move(_runs);
    }

private:
    struct OpenTag {
        std::string_view name;
        /// Has only what this tag sets.
        TextRun look;
    };

    bool ReadTag(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        if (tag.starts_with('#')) {
            // Stored as "color", so "<#ff0000>" is ended by "</color>".
            return Open("color", tag);
        }
        const std::size_t equals = tag.find('=');
        const std::string_view name = Trim(tag.substr(0, equals));
        const std::string_view value = equals != std::string_view::npos ? Unquoted(Trim(tag.substr(equals + 1))) : "";
        if (name == "br") {
            AddRun().text = "\n";
        } else if (name == "sprite name") {
            AddPicture(value);
        } else {
            return Open(name, value);
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        TextRun look{.bold = name == "b", .italic = name == "i", .underlined = name == "u"};
        if (name == "color") {
            look.color = Color::Parse(value);
        } else if (name == "link") {
            look.link = value;
        } else if (name == "size" && value.ends_with('%')) {
            // "150%" gives 1.5, "900%" is held to 4, and an unreadable number counts as 100. A
            // size without a percent sign keeps the scale at 1 but still opens, so that its end
            // tag has a partner.
            look.scale = static_cast<float>(
                Clamp(ParseReal(value.substr(0, value.size() - 1)).value_or(100), 10.0, 400.0) / 100);
        }
        if (std::ranges::count(PairedTags, name) == 0 || (name == "color" && !look.color)) {
            return false;
        }
        _open.push_back({name, std::move(look)});
        return true;
    }

    bool Close(std::string_view name) {
        const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (latest != _open.rend()) {
            // The tag need not be the innermost: "<b><i></b>" leaves italics on. A reverse
            // iterator's base lies one element further on, hence the step before it.
            _open.erase(std::next(latest).base());
        }
        return std::ranges::count(PairedTags, name) > 0;
    }

    void AddPicture(std::string_view name) {
        if (const Sprite* picture = Resources::LoadSprite(std::string(InlinePicturePrefix).append(name))) {
            AddRun().picture = picture;
        } else {
            Log::Error("RichText: there is no picture {}{}.", InlinePicturePrefix, name);
        }
    }

    TextRun& AddRun() {
        TextRun& run = _runs.emplace_back();
        // From the outermost tag inwards, so an inner colour or link replaces the outer one. Sizes
        // multiply: 50% within 200% gives 1.
        for (const auto& [name, look] : _open) {
            run.color = look.color ? look.color : run.color;
            run.link = look.link ? look.link : run.link;
            run.scale *= look.scale;
            run.bold |= look.bold;
            run.italic |= look.italic;
            run.underlined |= look.underlined;
        }
        return run;
    }

    std::vector<OpenTag> _open;
    std::vector<TextRun> _runs;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    return RichTextReader().Read(text);
}

} // namespace quayvale::inline engine
