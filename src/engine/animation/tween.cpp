/*
 * Keeps running tweens in a scene system that advances them after each frame and then drops those
 * that are over. The system's list owns the states, while handles hold weak pointers and edit a
 * state in place. A sequence is a state too: it takes shared ownership of its steps and advances
 * them itself, handing the time one leaves over to the next. Most moves here are a function of
 * progress given to Run.
 */
#include "engine/animation/tween.h"

#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "engine/scene/scene.h"

namespace quayvale::inline engine {

struct Tween::State {
    Trackable::Token target;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<std::shared_ptr<State>> steps;
    float duration = 0;
    float delay = 0;
    EaseType ease = EaseType::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    float waited = 0;
    float elapsed = 0;
    int loopsDone = 0;
    std::size_t step = 0;
    bool finished = false;
    bool killed = false;
    bool inSequence = false;

    // A dead target stops the tween just as a kill does, without a completion call.
    bool IsPlaying() const { return !finished && !killed && *target; }

    /// Answers the time that is left over once the tween has finished.
    float Advance(float seconds) {
        // What the delay leaves of a frame goes into the movement. With 0.05 still to wait and a
        // frame of 0.1, the tween moves on by 0.05.
        const float wait = std::min(seconds, delay - waited);
        waited += wait;
        seconds -= wait;
        // Without the test of `wait`, a step that begins with no time left could not finish in the
        // same frame, even if it takes no time.
        if (wait > 0 && seconds <= 0) {
            return 0;
        }
        // One frame may cover several loops: an endless tween of 0.25 given 0.6 ends two loops and
        // stands at 0.1 in the third.
        while (IsPlaying()) {
            const std::optional<float> left = steps.empty() ? AdvanceValue(seconds) : AdvanceSteps(seconds);
            if (!left) {
                return 0;
            }
            // An endless loop that takes no time would never hand the frame back.
            const bool tookTime = *left < seconds;
            seconds = *left;
            EndLoop();
            if (!tookTime && loops == Endless) {
                return 0;
            }
        }
        return seconds;
    }

    std::optional<float> AdvanceValue(float seconds) {
        elapsed += seconds;
        // A duration of 0 goes straight to 1 and is never divided by.
        const float progress = elapsed < duration ? elapsed / duration : 1;
        // Progress is mirrored before easing, so the way back retraces the same curve: a quarter
        // into it, the ease is taken at 0.75.
        const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
        if (apply) {
            apply(Easing::Ease(ease, backwards ? 1 - progress : progress));
        }
        return elapsed < duration ? std::nullopt : std::optional(elapsed - duration);
    }

    std::optional<float> AdvanceSteps(float seconds) {
        // Steps of 0.1 and 0.3 given a frame of 0.15 leave the second at 0.05. A killed step
        // counts as over, while an endless one holds back all that follow. The sequence's own
        // state is tested too, because a step's callback may kill it.
        for (; step < steps.size() && IsPlaying(); ++step) {
            seconds = steps[step]->Advance(seconds);
            if (steps[step]->IsPlaying()) {
                return std::nullopt;
            }
        }
        return seconds;
    }

    // The count is compared after the loop has run, so a count of 0 still runs once.
    void EndLoop() {
        ++loopsDone;
        if (loops == Endless || loopsDone < loops) {
            RewindLoop();
            return;
        }
        // Must be read before `finished` is set, which would make IsPlaying false. `finished` in
        // turn is set before the call, so the callback already sees this tween as over.
        const bool reportsCompletion = onComplete && IsPlaying();
        finished = true;
        if (reportsCompletion) {
            onComplete();
        }
    }

    // Leaves this tween's own `waited` and `loopsDone` alone: its delay is waited once and its
    // loops go on counting. Steps are reset in full, so their delays and loops happen again in
    // each round. A killed step stays killed.
    void RewindLoop() {
        elapsed = 0;
        step = 0;
        for (const auto& part : steps) {
            part->waited = 0;
            part->loopsDone = 0;
            part->finished = false;
            part->RewindLoop();
        }
    }
};

class Tween::System final : public SceneSystem {
public:
    void AfterFrame() override {
        // Tweens that a callback starts join in the next frame.
        const std::size_t count = running.size();
        // Goes by index because a callback may add a tween and so move the list's storage. The
        // states themselves stay where they are.
        for (std::size_t i = 0; i < count; ++i) {
            Advance(*running[i]);
        }
        // A step leaves the list here but lives on, owned by its sequence.
        std::erase_if(running, [](const auto& state) { return state->inSequence || !state->IsPlaying(); });
    }

    std::vector<std::shared_ptr<State>> running;

private:
    static void Advance(State& state) {
        // A step is still listed when its sequence is made, and must not be advanced from both
        // places.
        if (state.inSequence) {
            return;
        }
        try {
            state.Advance(Time::Delta());
        } catch (const std::exception& exception) {
            // Kills the tween that threw, so it does not throw again next frame, and lets the
            // others run.
            state.killed = true;
            Log::Exception(exception);
        }
    }
};

namespace {

/// A tween that reads its starting point only when it begins to move.
template <class Read, class Apply>
Tween RunFromCurrent(SceneObject& object, float seconds, Read read, Apply apply) {
    // The lambda keeps `start` across loops, so each loop sets out from the first starting point,
    // not from where the last one ended.
    return Tween::Run(object, seconds, [=, start = std::optional<decltype(read())>()](float progress) mutable {
        if (!start) {
            start = read();
        }
        apply(*start, progress);
    });
}

// Gives `from` at t = 0 and `to` at t = 1. The outer two points shape only the tangents.
Vec3 CatmullRom(const Vec3& before, const Vec3& from, const Vec3& to, const Vec3& after, float t) {
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    const Vec3 quadratic = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * ((cubic * t + quadratic) * t + to - before);
}

struct Waypoint {
    Vec3 position{};
    float distance = 0;
};

// Notes at each sample the distance covered so far, which PointAlong needs. Three points with 10
// samples a segment make 21. At an end of the path, the end point doubles as its missing
// neighbour. Needs at least one point.
std::vector<Waypoint> SampleSpline(std::span<const Vec3> points, int pointsPerSegment) {
    std::vector<Waypoint> samples{{points.front()}};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3& after = points[std::min(i + 2, points.size() - 1)];
        for (int step = 1; step <= pointsPerSegment; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(pointsPerSegment);
            const Vec3 position = CatmullRom(before, points[i], points[i + 1], after, t);
            samples.push_back({position, samples.back().distance + glm::distance(samples.back().position, position)});
        }
    }
    return samples;
}

// Looks up by distance, not by sample number, which makes the pace even. With samples at 0, 1 and
// 4, progress 0.5 means distance 2, a third of the way from the second to the third. Clamping
// keeps the search inside the list, so an overshooting ease rests at the ends.
Vec3 PointAlong(const std::vector<Waypoint>& samples, float progress) {
    const float distance = Clamp01(progress) * samples.back().distance;
    const auto next = std::ranges::lower_bound(samples, distance, {}, &Waypoint::distance);
    if (next == samples.begin()) {
        return next->position;
    }
    const Waypoint& previous = *(next - 1);
    return Lerp(previous.position, next->position, InverseLerp(previous.distance, next->distance, distance));
}

/// How far a punch has swung out: it turns round `vibrations` times, each time nearer to rest.
float Swing(float progress, int vibrations, float elasticity) {
    // Below 2 the division in `turningPoint` would be by zero. Three turns swing from 0 to 1, then
    // to -0.5 * elasticity, then back to 0.
    const int turns = std::max(vibrations, 2);
    const auto turningPoint = [=](int turn) {
        const float strength = turn == 0 ? 0 : 1 - static_cast<float>(turn - 1) / static_cast<float>(turns - 1);
        return turn % 2 == 1 ? strength : -strength * elasticity;
    };
    const float position = Clamp01(progress) * static_cast<float>(turns);
    // At progress 1 the position equals `turns`; the limit keeps it in the last stretch, at its
    // very end.
    const int turn = std::min(static_cast<int>(position), turns - 1);
    const float eased = Easing::Ease(EaseType::QuadraticOut, position - static_cast<float>(turn));
    return Lerp(turningPoint(turn), turningPoint(turn + 1), eased);
}

} // namespace

Tween Tween::Run(const Trackable& target, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<State>();
    state->target = target.LifeToken();
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    Scene::Current().System<System>().running.push_back(state);
    return Tween(state);
}

Tween Tween::Wait(const Trackable& target, float seconds) {
    return Run(target, seconds, nullptr);
}

Tween Tween::MoveX(SceneObject& object, float worldX, float seconds) {
    // Holding the object by reference relies on it being the target: its life is checked before
    // each call. The position is read afresh each time, so other code may move y and z meanwhile.
    const auto move = [&object, worldX](float start, float progress) {
        Vec3 position = object.Position();
        position.x = LerpUnclamped(start, worldX, progress);
        object.SetPosition(position);
    };
    return RunFromCurrent(
        object, seconds, [&object] { return object.Position().x; }, move);
}

Tween Tween::Scale(SceneObject& object, const Vec3& to, float seconds) {
    return RunFromCurrent(
        object, seconds, [&object] { return object.LocalScale(); },
        [&object, to](const Vec3& start, float progress) { object.SetLocalScale(LerpUnclamped(start, to, progress)); });
}

Tween Tween::PunchRotation(SceneObject& object, const Vec3& degrees, float seconds, int vibrations, float elasticity) {
    const auto turn = [=, &object](const Quat& start, float progress) {
        object.SetLocalRotation(start * FromEuler(degrees * Swing(progress, vibrations, elasticity)));
    };
    return RunFromCurrent(
        object, seconds, [&object] { return object.LocalRotation(); }, turn);
}

Tween Tween::Path(SceneObject& object, std::span<const Vec3> points, float seconds, int pointsPerSegment) {
    if (points.empty()) {
        throw std::invalid_argument("Tween: a path needs at least one point");
    }
    return Run(object, seconds, [&object, samples = SampleSpline(points, pointsPerSegment)](float progress) {
        object.SetPosition(PointAlong(samples, progress));
    });
}

Tween Tween::Sequence(const Trackable& target, std::initializer_list<Tween> steps) {
    // An empty wait serves as the sequence's state; once it has steps, its own duration and ease
    // are not used. Handles whose state is gone are left out.
    return Wait(target, 0).Edit([&](State& sequence) {
        for (const Tween& step : steps) {
            if (const auto state = step._state.lock()) {
                state->inSequence = true;
                sequence.steps.push_back(state);
            }
        }
    });
}

// Changes the shared state, so all handles to it see the change, and does nothing for an empty
// handle or a state already freed.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto state = _state.lock()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(EaseType ease) const {
    return Edit([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](State& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](State& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    // Sets a flag only; the system drops the state after its next round. Killing a sequence also
    // halts its steps, which nothing else advances.
    Edit([](State& state) { state.killed = true; });
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

} // namespace quayvale::inline engine
