#pragma once

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quayvale::test {

/// What a search found: `Found(Scene::Current().Find("Roof"), "the roof")`. Where it found nothing, the test fails
/// there with what it missed, as it would not if it went on to crash on nothing.
template <class T>
T& Found(T* found, std::string_view what) {
    if (found == nullptr) {
        throw std::logic_error(fmt::format("Nothing is found of {}", what));
    }
    return *found;
}

/// Whether `a` covers part of `b` as the driver's `covered` counts it, by more than a pixel's rounding either way: for
/// what `covered` does not judge, such as an element on its way, the hand or a card, `EXPECT_FALSE(Covers(guide,
/// notice))`.
bool Covers(const Rect& a, const Rect& b);

/// A running engine with the shipped assets, an empty scene, an empty data folder and a virtual clock.
/// The test fails if an error or exception is logged that it does not take, as `ExpectErrors` and `AllowErrors` do.
class EngineTest : public testing::Test, public virtual Trackable {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits the application and starts another on the same data folder, with the present `options`.
    void Relaunch();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Adds a file, or hides a shipped one: `WriteAsset("Test/Crate.xml", "<Object/>")`.
    void WriteAsset(const std::string& file, std::string_view content);

    /// Builds a copy of a template given as text.
    SceneObject& Build(std::string_view xml, SceneObject* parent = nullptr);

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Takes them, failing unless one at least was logged and each is one that `expected` describes:
    /// `ExpectErrors(testing::HasSubstr("cannot be read"))`.
    void ExpectErrors(const testing::Matcher<const std::string&>& expected);
    /// The same for a step that may log such errors or none, as one of a table of cases.
    void AllowErrors(const testing::Matcher<const std::string&>& expected);

    TemporaryFolder dataFolder;
    TemporaryFolder extraAssets;
    VirtualHost host;
    ApplicationOptions options;
    std::vector<LogEntry> logged;
    std::unique_ptr<Application> application;

private:
    std::vector<std::string> _errors;
    int _builtTemplates = 0;
};

} // namespace quayvale::test
