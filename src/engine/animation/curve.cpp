/*
 * Turns the text of curves and gradients into sorted keys and finds the value at a time between
 * them. Both kinds share one search for the surrounding keys and differ in the blend: cubic for
 * numbers, straight for colours. Parsing goes through a store kept with the open resources, so a
 * text seen before is copied from there instead of being read again.
 */
#include "engine/animation/curve.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"

#include <algorithm>
#include <unordered_map>

namespace quayvale::inline engine {
namespace {

/// The value at `time`: an end key's own outside the keys, or else a blend of the two around it.
template <class Key, class Value, class Blend>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Blend blend) {
    // Written as a negation so that a NaN time also ends here. Past both tests the time lies
    // strictly between the first and last key, so the search below finds a key with another before
    // it. The keys must not be empty.
    if (!(time > keys.front().time)) {
        return keys.front().*value;
    }
    if (time >= keys.back().time) {
        return keys.back().*value;
    }
    // Takes the first key later than `time`, so the division below is by more than zero even where
    // keys share a time. With keys at 0, 1, 1 and 2, time 1 starts from the second key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& previous = *std::prev(next);
    return blend(previous, *next, (time - previous.time) / (next->time - previous.time));
}

// Tangents are slopes in value per unit of time, so `span` scales them to `u`. From 0:0 to 1:1 at
// u = 0.25, flat tangents give 0.156; slopes of 1 add a bend of 0.094, which makes the straight
// line's 0.25.
float Hermite(const Keyframe& from, const Keyframe& to, float u) {
    const float span = to.time - from.time;
    const float rest = 1 - u;
    const float bend = u * rest * (rest * from.outTangent - u * to.inTangent) * span;
    return from.value + (to.value - from.value) * u * u * (3 - 2 * u) + bend;
}

float SlopeBetween(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// For 0:0 1:1 2:0, linear gives the middle key slopes 1 and -1, and smooth gives it 0 on both
// sides, the slope from first to last. An end key stands in for its missing neighbour; paired with
// itself it gets slope 0.
void JoinKeys(std::vector<Keyframe>& keys, bool smooth) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        Keyframe& key = keys[index];
        const Keyframe& previous = keys[index > 0 ? index - 1 : index];
        const Keyframe& next = keys[std::min(index + 1, keys.size() - 1)];
        key.inTangent = SlopeBetween(previous, smooth ? next : key);
        key.outTangent = SlopeBetween(smooth ? previous : key, next);
    }
}

std::optional<Keyframe> ParseKeyframe(std::string_view text) {
    const auto pieces = Split(text, ':');
    float numbers[4] = {};
    if (pieces.size() < 2 || pieces.size() > std::size(numbers)) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!ParseField(pieces[index], numbers[index])) {
            return std::nullopt;
        }
    }
    // Two pieces leave both tangents 0. With three, the third serves as both: "1:2:3" arrives with
    // slope 3 and leaves with slope 3.
    return Keyframe{numbers[0], numbers[1], numbers[2], numbers[pieces.size() == 4 ? 3 : 2]};
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their written order and a jump goes from the first of
    // them to the last.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

float AnimationCurve::Evaluate(float time) const {
    return _keys.empty() ? 0 : Sample(_keys, &Keyframe::value, time, Hermite);
}

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    const auto blend = [](const Key& from, const Key& to, float u) { return Lerp(from.color, to.color, u); };
    return _keys.empty() ? Color::White() : Sample(_keys, &Key::color, time, blend);
}

namespace {

bool ReadCurve(std::string_view text, AnimationCurve& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    const bool smooth = !words.empty() && words.front() == "smooth";
    const bool joined = smooth || (!words.empty() && words.front() == "linear");

    std::vector<Keyframe> keys;
    // Slopes written in a key are still parsed after a leading word, but JoinKeys then overwrites
    // them. A text without keys is valid and gives an empty curve.
    for (const std::string_view word : std::span(words).subspan(joined ? 1 : 0)) {
        const std::optional<Keyframe> key = ParseKeyframe(word);
        if (!key) {
            return false;
        }
        keys.push_back(*key);
    }
    if (joined) {
        JoinKeys(keys, smooth);
    }
    value = AnimationCurve(std::move(keys));
    return true;
}

bool ReadGradient(std::string_view text, Gradient& value) {
    std::vector<Gradient::Key> keys;
    for (const std::string_view word : SplitWords(text)) {
        const auto pieces = Split(word, ':');
        Gradient::Key& key = keys.emplace_back();
        if (pieces.size() != 2 || !ParseField(pieces[0], key.time) || !ParseField(pieces[1], key.color)) {
            return false;
        }
    }
    value = Gradient(std::move(keys));
    return true;
}

// Together with `std::equal_to<>` this lets the maps be searched by a view, without building a
// string for each lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Value>
using ReadTexts = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// Every copy of a template writes the same curves, and reading them cost more than the rest of a copy: each text is
/// read once, for as long as the files are there.
struct ReadCurves final : ResourceLibrary {
    ReadTexts<AnimationCurve> curves;
    ReadTexts<Gradient> gradients;
};

template <class Value>
bool ReadOnce(std::string_view text, Value& value, ReadTexts<Value> ReadCurves::*kept,
              bool (*read)(std::string_view, Value&)) {
    // With no resources open there is no library to keep the result in, so the text is simply
    // read.
    if (!Resources::Open()) {
        return read(text, value);
    }
    ReadTexts<Value>& known = Resources::Library<ReadCurves>().*kept;
    if (const auto found = known.find(text); found != known.end()) {
        value = found->second;
        return true;
    }
    // A text that fails is not kept, and `value` stays as it was, since both readers assign it
    // last.
    if (!read(text, value)) {
        return false;
    }
    known.emplace(text, value);
    return true;
}

} // namespace

bool ParseField(std::string_view text, AnimationCurve& value) {
    return ReadOnce(text, value, &ReadCurves::curves, ReadCurve);
}

bool ParseField(std::string_view text, Gradient& value) {
    return ReadOnce(text, value, &ReadCurves::gradients, ReadGradient);
}

} // namespace quayvale::inline engine
