#pragma once

#include "driver/autoplay/hands.h"
#include "driver/autoplay/survey.h"
#include "state/model/enumerations.h"

#include <map>

namespace quayvale::economy {
struct UpgradeMenuContext;
}

namespace quayvale::driver {

/// Plays as a keen player would who watches no videos: it follows the tutorial, collects, opens, buys, and otherwise
/// moves cargo. It reads the game to decide, and acts only through its `Hands`.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : _driver(driver), _hands(driver) {}

    void Play(double seconds);
    /// False if the time runs out first.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

private:
    // Each of these answers whether it has used the turn.
    void TakeTurn();
    void UseScreen(const SceneObject& screen);
    bool UseUpgradeScreen(const SceneObject& screen, const economy::UpgradeMenuContext& context);
    bool UseReputationScreen(const SceneObject& screen);
    bool UseDroneScreen(const SceneObject& screen);
    bool FollowTutorial();
    bool Collect(const Survey& here);
    bool OpenPadlock(const Survey& here);
    bool Shop(const Survey& here);
    bool Buy(const Survey& here, const Want& want);
    bool TapEntity(const SceneObject& entity);
    bool TravelTo(int location);
    bool MoveCargo(const Survey& here);

    std::vector<Survey> OpenLocations() const;
    std::vector<Want> Wants() const;
    bool IsWorthBuyingNow(const Want& want, const std::vector<Want>& wants) const;
    state::TutorialState TutorialStep() const;
    /// Counts an attempt at something, and has it left alone for a while once too many have come to nothing.
    void Attempt(const void* aim);
    bool IsPutOff(const void* aim) const;

    Driver& _driver;
    Hands _hands;
    /// The hand points at the station's belt before the player can pay for it.
    std::shared_ptr<state::IOffer> _hintedUpgrade;
    /// The hand shows a drag from a crate that the interface covers, and the player makes one like it.
    bool _makesShownDragItself = false;
    int _destination = 0;
    int _workingSegment = 0;
    int _movesInSegment = 0;
    int _turnsOnScreen = 0;
    const void* _aim = nullptr;
    int _attempts = 0;
    std::map<const void*, int> _putOffUntilFrame;
};

} // namespace quayvale::driver
